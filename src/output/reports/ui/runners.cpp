/*
 * Runs a report by a numeric code, or straight to a PDF file. xReport2 settles the page count
 * first and hands it to the report as the variable nTotpage, then prints, previews or opens the
 * previewer; xReport follows the older codes and export types. bz_rpt2pdf decides on a path,
 * writes the file, resets the printer and only then tells the user or opens the file. A choice to
 * write nothing comes back as success.
 */
#include "output/reports/ui/runners.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "output/choosers/ui/page_choosers.h"
#include "output/reports/data_export.h"
#include "output/reports/positions.h"
#include "output/reports/ui/dialogs.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"
#include "platform/report/export.h"

namespace qn {
namespace {

struct RunnersTexts {
    Q_DECLARE_TR_FUNCTIONS(RunnersTexts)
};

// The same number as run_code::toFile, but in xReport it exports by type and opens no previewer.
constexpr int oldExportCode = 3;
constexpr int listType = 1;
constexpr int textType = 3;

// A count of 0, -1 or -2 asks for counting; another one, such as 12, is kept unless the setting
// holds 1 or 2.
bool countsPages(const Settings& settings, int nTotpage) {
    return settings.is(setting::alwaysCountPages, '1') || settings.is(setting::alwaysCountPages, '2') ||
           (nTotpage <= 0 && nTotpage >= -2);
}

Result<> printChosenPages(Runtime& runtime, const ReportJob& job) {
    if (!runtime.settings().isOn(setting::askPageRange))
        return printReport(runtime, job);
    return printReport(runtime, job, getpageno(runtime));
}

Result<> writeTextFile(Runtime& runtime, const ReportJob& job) {
    const QString path = TRY(workFile(runtime, ".txt"));
    const report::Document document = TRY(layOutReport(runtime, job));
    const QString name = runtime.text("檔案名稱:", "Filename:") + path;
    msgbox(runtime, u'C' + name);
    TRY(exportDocument(document, report::Format::Text, path, {.progress = [&] { msgbox(runtime, u'C' + name); }}));
    msgbox(runtime, u'S' + name + runtime.text("  轉檔完成", "  Conversion to complete"));
    return {};
}

// Ignores case and surrounding blanks, so " YES " passes for "yes".
bool says(const QString& option, const char* word) {
    return trim(option).compare(QLatin1String{word}, Qt::CaseInsensitive) == 0;
}

/// Empty when the user wants none written.
Result<QString> pdfPath(Runtime& runtime, const QString& output, const PdfOptions& options) {
    // With "nofile", a blank output makes the user choose a name, while a given one stands
    // unasked. A blank output with "never" ends in the failure below.
    const bool asks = says(options.showSaveAs, "always") || (says(options.showSaveAs, "nofile") && isBlank(output));
    if (isBlank(output) && !asks)
        return fail(Error::Invalid, RunnersTexts::tr("The PDF file has no name; give one"));
    QString path = runtime.paths().real(trim(output));
    if (asks)
        path = askPdfName(path);
    // The question is put only when confirmOverwrite says "yes" and the file exists. An answer
    // other than Yes gives an empty path, which bz_rpt2pdf takes as nothing to write.
    if (path.isEmpty() || !says(options.confirmOverwrite, "yes") || !runtime.paths().exists(path))
        return path;
    const Answer answer = msgbox(runtime, "Y檔案已存在,是否覆蓋?\r" + path, "YThe file exists. Replace it?\r" + path);
    return answer == Answer::Yes ? path : QString{};
}

Result<> writePdf(Runtime& runtime, const ReportJob& job, const QString& path, const PdfOptions& options) {
    // A password of blanks becomes an empty one; any other is passed on as given, outer blanks
    // included.
    const auto password = [](const QString& given) { return isBlank(given) ? QString{} : given; };
    const report::Document document = TRY(layOutReport(runtime, job));
    const ReportWait wait{runtime};
    return exportDocument(document, report::Format::Pdf, path,
                          {{}, password(options.userPassword), password(options.ownerPassword), wait.progress()});
}

} // namespace

Result<> xReport2(Runtime& runtime, int code, const ReportJob& job, int first, int last, const QString& exportProgram,
                  int& nTotpage) {
    if (code == run_code::exportData)
        return exportData(runtime, job, exportProgram);
    // Codes that do nothing leave here, before the pages are counted and nTotpage changes.
    if (code != run_code::print && code != run_code::preview && code != run_code::toFile)
        return {};
    if (countsPages(runtime.settings(), nTotpage))
        nTotpage = TRY(countPages(runtime, job));
    // The caller's job stays as it is; the copy carries the count, also when that was given and
    // not worked out here.
    ReportJob counted = job;
    counted.variables.push_back({"nTotpage", nTotpage});
    if (code == run_code::print)
        return printReport(runtime, counted, {first, last});
    return code == run_code::preview ? previewReport(runtime, counted) : qnpreview(runtime, counted);
}

Result<> xReport(Runtime& runtime, int code, const ReportJob& job, int type, const std::function<Result<>()>& eprint) {
    if (code == run_code::print)
        return printChosenPages(runtime, job);
    if (code == run_code::preview)
        return previewReport(runtime, job);
    if (code != oldExportCode)
        return {};
    // When the settings give 0 as well, the last line writes a text file.
    if (type == 0)
        type = runtime.settings().number(setting::exportType);
    if (type == listType)
        return eprint ? eprint()
                      : fail(Error::Invalid, RunnersTexts::tr("%1: this report has no list to write").arg(job.name));
    return type == 0 || type == textType ? writeTextFile(runtime, job) : Result<>{};
}

Result<> bz_rpt2pdf(Runtime& runtime, const ReportJob& job, const QString& output, const PdfOptions& options) {
    const QString path = TRY(pdfPath(runtime, output, options));
    Result<> written = path.isEmpty() ? Result<>{} : writePdf(runtime, job, path, options);
    // Runs whether or not the PDF was written, so it stands before the returns below. Its own
    // failure is ignored, which leaves the export's result as the one returned.
    ignore(runtime.desktop().usePrinter({}));
    if (!written || path.isEmpty())
        return written;
    if (says(options.showProgressFinished, "yes"))
        msgbox(runtime, "S檔案名稱:" + path + "  轉檔完成", "SFilename:" + path + "  Conversion to complete");
    const bool shows = says(options.showPdf, "yes") ||
                       (says(options.showPdf, "ask") &&
                        msgbox(runtime, "Y是否開啟檔案?\r" + path, "YOpen the file?\r" + path) == Answer::Yes);
    return shows ? runtime.desktop().open(path) : Result<>{};
}

} // namespace qn
