#pragma once

#include "output/reports/ui/runners.h"
#include "platform/report/form_table.h"
#include "platform/report/form_text.h"
#include "support/forms/test_forms.h"
#include "support/processes.h"
#include "support/reports/sample_report.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>

namespace qn {

/// The seven-page report "list", and a printer whose paper is a PDF file.
class ReportFormTest : public FormTest {
protected:
    ReportFormTest() {
        saveForm("list", sampleForm());
        desktop.paperFile = folder.path("paper.pdf");
    }
    ~ReportFormTest() override {
        for (const QTimer& watch : watches_)
            EXPECT_FALSE(watch.isActive()) << "a dialog never opened";
    }

    void saveForm(const QString& name, const QString& text) {
        must(report::saveForm(runtime.tables(), reportTable(name), must(report::parseForm(text))));
    }

    QString pdfText(const QString& name) const { return runProgram("pdftotext", {folder.path(name), "-"}).output; }

    /// The numbers on the pages of a PDF file, as "234". The file is taken away.
    QString takePages(const QString& name = "paper.pdf") const {
        QString numbers;
        for (const auto& match : QRegularExpression{"第(\\d+)頁"}.globalMatch(pdfText(name).remove(u' ')))
            numbers += match.captured(1);
        QFile::remove(folder.path(name));
        return numbers;
    }

    /// As `whenOpen`, for a dialog that is not one of our forms.
    template <typename Dialog>
    void whenShown(std::function<void(Dialog&)> script) {
        QTimer& watch = watches_.emplace_back();
        watch.callOnTimeout([&watch, script = std::move(script)] {
            auto* dialog = dynamic_cast<Dialog*>(QApplication::activeWindow());
            if (!dialog || !dialog->isVisible())
                return;
            watch.stop();
            EXPECT_NO_THROW(script(*dialog));
            EXPECT_FALSE(dialog->isVisible()) << "a dialog was left open";
            QWidget* behind = dialog->parentWidget();
            dialog->hide();
            if (behind)
                behind->activateWindow();
        });
        watch.start(1);
    }

    Cursor rows = sampleRows();
    ReportJob job{"list", rows};
    int nTotpage = 0;

private:
    std::list<QTimer> watches_;
};

/// Plays the user of the page chooser.
inline std::function<void(StdForms&)> choosingPages(const QString& range) {
    return [range](StdForms& chooser) {
        user::click(chooser.control("Optiongroup1")->findChildren<QAbstractButton*>().at(1));
        user::type(range);
        user::press(Qt::Key_Return);
    };
}

} // namespace qn
