/*
 * Turns a stored report form and a cursor of rows into a page count, a laid-out document or
 * printed pages. Counting and layout both open the form, fill in the printer's paper where the
 * header names none, and copy the rows into memory before a page is worked out. Printing starts
 * from the finished document, cuts it to the wanted pages and hands the desktop a callback that
 * paints them. A wait object accompanies each stage, and its progress callback keeps renewing the
 * wait text.
 */
#include "output/reports/report_job.h"

#include "core/runtime.h"
#include "core/scripts.h"
#include "output/shipped_files.h"
#include "platform/base/text.h"
#include "platform/report/form_table.h"
#include "platform/report/form_text.h"
#include "platform/report/layout.h"
#include "platform/report/pagination.h"
#include "platform/report/painting.h"
#include "platform/script/script_engine.h"

namespace qn {
namespace {

constexpr std::size_t rowsBetweenProgress = 500;

// Passes a good result through and gives a failed one the report's name, so that the user can tell
// which form the error came from.
template <typename T>
Result<T> naming(const QString& name, Result<T> result) {
    if (!result)
        return fail(name, result.error());
    return result;
}

Result<report::Form> formOnPaper(Runtime& runtime, const QString& name) {
    report::Form form = TRY(openReportForm(runtime, name));
    // Either key counts as naming a paper. The four lines go in front of the header, each ended by
    // a carriage return, and only in this copy of the form; the stored table keeps its header.
    if (!form.header.contains("PAPERSIZE=") && !form.header.contains("PAPERWIDTH=")) {
        const PrinterPaper paper = runtime.desktop().printerPaper();
        form.header.prepend(QString{"PAPERSIZE=%1\rPAPERWIDTH=%2\rPAPERLENGTH=%3\rORIENTATION=%4\r"}
                                .arg(paper.size)
                                .arg(paper.width)
                                .arg(paper.length)
                                .arg(paper.turned ? 1 : 0));
    }
    return form;
}

/// Read once, so that the count of pages holds even while others add rows.
Result<std::vector<Row>> readRows(Cursor& cursor, const report::Progress& progress) {
    TRY(cursor.first());
    std::vector<Row> rows;
    TRY(cursor.forEach([&](const Row& row) {
        // True for row 0 as well: 1200 rows call progress at 0, 500 and 1000, and an empty cursor
        // never calls it.
        if (rows.size() % rowsBetweenProgress == 0)
            progress();
        rows.push_back(row);
    }));
    return rows;
}

} // namespace

QString reportTable(const QString& name) {
    const QString table = trim(name);
    return isPlainName(table) ? "rpt\\" + table : table;
}

Result<> supplyReportForm(Runtime& runtime, const QString& name) {
    const QString table = reportTable(name);
    const std::optional<QByteArray> shipped = shippedFile("rpt/" + trim(name).toLower() + ".txt");
    // Having nothing to ship and finding a table already there both count as success, so a form
    // that was edited is never overwritten. That a form exists nowhere shows only when it is
    // loaded.
    if (!shipped || runtime.tables().locate(table))
        return {};
    return report::saveForm(runtime.tables(), table, TRY(naming(name, report::parseForm(QString::fromUtf8(*shipped)))));
}

Result<report::Form> openReportForm(Runtime& runtime, const QString& name) {
    TRY(supplyReportForm(runtime, name));
    return report::loadForm(runtime.tables(), reportTable(name));
}

Result<int> countPages(Runtime& runtime, const ReportJob& job) {
    const ReportWait wait{runtime};
    const report::Form form = TRY(formOnPaper(runtime, job.name));
    const report::Paper paper = TRY(naming(job.name, report::Paper::parse(form.header)));
    const std::size_t rows = TRY(readRows(job.rows, wait.progress())).size();
    // Pagination gets just the number of rows, so counting needs no script engine.
    return static_cast<int>(TRY(naming(job.name, report::paginate(form, paper, rows))).size());
}

Result<report::Document> layOutReport(Runtime& runtime, const ReportJob& job) {
    const ReportWait wait{runtime};
    const report::Form form = TRY(formOnPaper(runtime, job.name));
    const std::vector<Row> rows = TRY(readRows(job.rows, wait.progress()));
    ScriptEngine script;
    offerJob(script, runtime, job);
    const report::Setting setting{script, runtime.paths(), runtime.dateForm(), runtime.environment().nullText,
                                  wait.progress()};
    // The row made from the structure alone carries the fields even when there are no rows.
    report::Document document = TRY(naming(job.name, report::layOut(form, rows, Row{job.rows.structure()}, setting)));
    document.title = trim(job.name);
    return document;
}

Result<> printReport(Runtime& runtime, const ReportJob& job, report::PageRange pages) {
    report::Document document = TRY(layOutReport(runtime, job));
    TRY(document.keepOnly(pages));
    // The wait inside layOutReport ended with that call and cleared its text, so painting needs
    // one of its own.
    const ReportWait wait{runtime};
    const PrintJob print{document.title, report::pageLayoutOf(document), document.copies, document.paperSource};
    return runtime.desktop().print(
        print, [&](QPagedPaintDevice& device) { return report::paintPages(device, document, wait.progress()); });
}

void offerJob(ScriptEngine& script, Runtime& runtime, const ReportJob& job) {
    offerRuntime(script, runtime);
    // The job's variables are set after the public ones, so where both use a name the job's value
    // is the last one given.
    for (const auto& [name, value] : runtime.settings().variables())
        script.setVariable(name, value);
    for (const auto& [name, value] : job.variables)
        script.setVariable(name, value);
}

ReportWait::ReportWait(Runtime& runtime) : runtime_(runtime) {
    // The first pair of brackets makes the callback and the second runs it, so the text is up
    // before any row is read.
    progress()();
}

ReportWait::~ReportWait() {
    runtime_.prompts().clearWait();
}

report::Progress ReportWait::progress() const {
    // Holds the prompts by reference and its own copy of the text, but not this object. Run after
    // the destructor, it would put the wait text up again with nothing left to clear it.
    return [&prompts = runtime_.prompts(),
            text = runtime_.text("報表資料整理中,請稍後!....", "Report data compilation, please wait!....")] {
        prompts.showWait(text);
    };
}

} // namespace qn
