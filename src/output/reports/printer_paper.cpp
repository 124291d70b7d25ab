/*
 * Copies the printer's current paper settings into the header row of a report's form table.
 * `set92pzno` reads the header under shared access and opens the table again, exclusively, only
 * when the setting is on and the header has text.
 */
#include "output/reports/printer_paper.h"

#include "core/runtime.h"
#include "output/reports/positions.h"
#include "output/reports/report_job.h"
#include "platform/base/text.h"
#include "platform/report/form_table.h"

#include <QRegularExpression>

namespace qn {
namespace {

/// On the header row, or else the first.
Result<Cursor> headerOf(Runtime& runtime, const QString& table, Access access) {
    Cursor rows = TRY(cursorOver(TRY(runtime.tables().open(table, access))));
    TRY(rows.structure().require({"objtype", "objcode", "expr", "tag", "tag2"}));
    if (!TRY(rows.locate(report::isHeaderRow)))
        TRY(rows.first());
    return rows;
}

// Changes only lines that are already there: with size 9, "PAPERSIZE=1" becomes "PAPERSIZE=9",
// while a header without a "COPIES=" line does not gain one.
QString withPaper(const QString& header, const PrinterPaper& paper) {
    const std::pair<const char*, int> keys[] = {{"PAPERSIZE=", paper.size},
                                                {"PAPERWIDTH=", paper.width},
                                                {"PAPERLENGTH=", paper.length},
                                                {"DEFAULTSOURCE=", paper.source},
                                                {"COPIES=", paper.copies}};
    static const QRegularExpression lineEnd{R"(\r\n|\r|\n)"};
    QStringList lines = header.split(lineEnd);
    // A final line end leaves an empty last part. Kept, it would add a blank line at each rewrite,
    // since the loop ends every line itself.
    if (lines.back().isEmpty())
        lines.removeLast();
    QString rebuilt;
    for (QString& line : lines) {
        line = trim(line);
        for (const auto& [key, number] : keys)
            if (line.startsWith(key))
                line = key + QString::number(number);
        // Whatever line ends came in, a lone carriage return goes out.
        rebuilt += line + u'\r';
    }
    return rebuilt;
}

} // namespace

Result<> set92pzno(Runtime& runtime, const QString& reportFile) {
    if (runtime.settings().is(setting::paperIntoForms, '0'))
        return {};
    TRY(supplyReportForm(runtime, reportFile));
    const QString table = reportTable(reportFile);
    // This cursor lasts only for the statement, ahead of the exclusive opening below.
    const QString header = TRY(headerOf(runtime, table, Access::Shared))["expr"].text();
    if (header.trimmed().isEmpty())
        return {};
    const QString rebuilt = withPaper(header, runtime.desktop().printerPaper());
    return TRY(headerOf(runtime, table, Access::Exclusive)).set({{"tag", ""}, {"tag2", ""}, {"expr", rebuilt}});
}

} // namespace qn
