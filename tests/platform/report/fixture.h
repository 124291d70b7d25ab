/*
 * Lays out a form given as text over a cursor's rows, handing parse and layout failures back
 * alike, and reads the texts of a page in item order, leaving out items that are not text.
 */
#pragma once

#include "platform/base/paths.h"
#include "platform/report/form_text.h"
#include "platform/report/layout.h"
#include "platform/script/script_engine.h"
#include "support/checks.h"
#include "support/folder.h"
#include "support/reports/sample_report.h"

namespace qn::report {

class ReportTest : public testing::Test {
protected:
    Result<Document> laidOut(const QString& form, const Cursor& rows) {
        return layOut(TRY(parseForm(form)), must(rows.rows()), Row{rows.structure()}, {script, paths});
    }

    TestFolder folder;
    // Built from folder, so folder has to be declared first.
    Paths paths{folder.path()};
    ScriptEngine script;
};

inline QStringList textsOf(const Page& page) {
    QStringList texts;
    for (const Item& item : page)
        if (item.isText())
            texts << item.text;
    return texts;
}

} // namespace qn::report
