#pragma once

#include "platform/report/form.h"
#include "platform/table/cursor.h"

namespace qn {

class Runtime;
class ScriptEngine;

/// A report form and what it is run over.
struct ReportJob {
    QString name; ///< of a form in `rpt`; for those that we ship see output/shipped_files.h
    Cursor& rows; ///< all that its filter lets through, in its order
    /// What the form's expressions see by exactly these names, beside the public variables in lower case.
    Changes variables;
};

/// The stored path of a form's table: a bare name lies in `rpt`.
QString reportTable(const QString& name);
/// Writes a form that we ship into `rpt`, unless one of its name is there.
Result<> supplyReportForm(Runtime& runtime, const QString& name);
/// Supplies it first. `Missing` when there is none.
Result<report::Form> openReportForm(Runtime& runtime, const QString& name);

// These leave the rows on the first. A form that names no paper takes the current printer's.
Result<int> countPages(Runtime& runtime, const ReportJob& job);
Result<report::Document> layOutReport(Runtime& runtime, const ReportJob& job);
/// On the current printer, without a dialog.
Result<> printReport(Runtime& runtime, const ReportJob& job, report::PageRange pages = {});

/// Gives a script the runtime's functions, the public variables and the job's own.
void offerJob(ScriptEngine& script, Runtime& runtime, const ReportJob& job);

/// Keeps the wait text of a report up, and the windows painted, for as long as it lives.
class ReportWait {
public:
    explicit ReportWait(Runtime& runtime);
    ReportWait(const ReportWait&) = delete;
    ReportWait& operator=(const ReportWait&) = delete;
    ~ReportWait();

    report::Progress progress() const;

private:
    Runtime& runtime_;
};

} // namespace qn
