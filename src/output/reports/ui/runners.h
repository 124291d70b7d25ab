#pragma once

#include "output/reports/report_job.h"

namespace qn {

/// The run codes of the print bar.
namespace run_code {
inline constexpr int print = 1;
inline constexpr int preview = 2;
inline constexpr int toFile = 3; ///< the previewer with its exports
inline constexpr int exportData = 6;
} // namespace run_code

// None of these shows its failure: pass it to `succeeded`.

/// The runner behind the print bar; a code that is none of the above does nothing. When `first` or `last` is 0, all
/// pages are printed. `exportProgram` is a script of `prg`, for `exportData` only.
///
/// `nTotpage` becomes the number of pages when it is 0, -1 or -2, or the settings always count. The form sees it.
Result<> xReport2(Runtime& runtime, int code, const ReportJob& job, int first, int last, const QString& exportProgram,
                  int& nTotpage);

/// The older runner: code 1 prints, 2 previews, 3 exports by type. Type 1 runs `eprint`, the caller's call of the list
/// writer, 3 writes a text file, and 0 takes the type from the settings.
Result<> xReport(Runtime& runtime, int code, const ReportJob& job, int type = 0,
                 const std::function<Result<>()>& eprint = {});

/// Blank passwords are not set. The other options keep the words that callers give a PDF printer.
struct PdfOptions {
    QString userPassword;
    QString ownerPassword;
    QString confirmOverwrite = "no";
    QString showSaveAs = "never"; ///< or "always", or "nofile" for when `output` is blank
    QString showPdf = "no";       ///< or "yes", or "ask"
    QString showProgressFinished = "no";
};

/// Writes the report as a PDF file at a stored path. The system's default printer is current afterwards.
Result<> bz_rpt2pdf(Runtime& runtime, const ReportJob& job, const QString& output, const PdfOptions& options = {});

} // namespace qn
