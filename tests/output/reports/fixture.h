#pragma once

#include "output/reports/report_job.h"
#include "platform/report/form_table.h"
#include "platform/report/form_text.h"
#include "support/checks.h"
#include "support/processes.h"
#include "support/reports/sample_report.h"
#include "support/runtime/test_runtime.h"

#include <QFile>
#include <QRegularExpression>

namespace qn {

/// The seven-page report "list", and a printer whose paper is a PDF file, over the runtime of `Fixture`, a test's
/// fixture that is a TestRuntime: plain for the rules, one that drives forms for the windows (ui/fixture.h).
template <typename Fixture>
class ReportFixture : public Fixture {
protected:
    ReportFixture() {
        saveForm("list", sampleForm());
        this->desktop.paperFile = this->folder.path("paper.pdf");
    }

    void saveForm(const QString& name, const QString& text) {
        must(report::saveForm(this->runtime.tables(), reportTable(name), must(report::parseForm(text))));
    }

    QString pdfText(const QString& name) const {
        return runProgram("pdftotext", {this->folder.path(name), "-"}).output;
    }

    /// The numbers on the pages of a PDF file, as "234". The file is taken away.
    QString takePages(const QString& name = "paper.pdf") const {
        QString numbers;
        for (const auto& match : QRegularExpression{"第(\\d+)頁"}.globalMatch(pdfText(name).remove(u' ')))
            numbers += match.captured(1);
        QFile::remove(this->folder.path(name));
        return numbers;
    }

    Cursor rows = sampleRows();
    ReportJob job{"list", rows};
    int nTotpage = 0;
};

struct ReportRuntime : testing::Test, TestRuntime {};

/// The sample report over a runtime that opens no window.
using ReportTest = ReportFixture<ReportRuntime>;

} // namespace qn
