/*
 * Writes a report document to disk in the format the export options name, and supplies the words
 * the dialog shows about each format. Both look up the same format codes, in separate tables.
 * `convert` sends JPG down its own way, one file for each page; for the other codes it first cuts
 * the document to the chosen pages and then calls the exporter once.
 */
#include "output/reports/conversion.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "output/choosers/page_scope.h"
#include "output/reports/data_export.h"
#include "output/reports/report_job.h"
#include "platform/base/tr.h"
#include "platform/report/export.h"

#include <algorithm>

namespace qn {
namespace {

struct ConversionTexts {
    Q_DECLARE_TR_FUNCTIONS(ConversionTexts)
};

using report::Format;

// Pairs a code with the exporter's format. JPG has no row, as `convert` deals with it before the
// look-up.
struct Target {
    const char* code;
    Format format;
};
constexpr Target targets[] = {
    {"XLS", Format::Workbook}, {"DOC", Format::RichText},    {"PDF", Format::Pdf}, {"HTML", Format::Html},
    {"TXT", Format::Text},     {"XFF", Format::OwnDocument}, {"XML", Format::Xml},
};

constexpr const char* inexact = "轉檔會因資料或系統電腦環境不同如記憶體大小或報表排版方式,產生一些不正確性,"
                                "可以減少頁數或資料量減少發生,或以資料匯出方式進行";
constexpr const char* inexactEnglish =
    " Conversion information or system computer environment, such as the size of the memory or statements typesetting, "
    "some inaccuracies, you can reduce the number of pages or the amount of data to reduce the occurrence or export "
    "data";

// The hint is `subject` followed by the text in the user's language, so "Excel" and "WORD" can
// share one text. The subject is empty where the text stands by itself.
struct Hint {
    const char* code;
    const char* subject;
    const char* chinese;
    const char* english;
};
constexpr Hint hints[] = {
    {"XLS", "Excel", inexact, inexactEnglish},
    {"DOC", "WORD", inexact, inexactEnglish},
    {"HTML", "HTML", inexact, inexactEnglish},
    {"PDF", "", "本功能為簡易版,PDF僅支援英文字及英文版文件",
     "This function is a simplified version of PDF supports only English words and English versions of files"},
    {"TXT", "", "轉文字檔之表頭為欄位排列順序說明,與內容資料非對位,資料內容為對齊",
     "Turn text file header description field order, and content information of non-aligned bit, data content"},
    {"XFF", "", "XFF為行動報表檔,大幅提高報表可攜及保密性",
     "XFF Action report file, a substantial increase in the statements of portability and confidentiality"},
    {"JPG", "", "本功能為簡易版,JPG轉檔因電腦環境有雜訊干擾或記憶體不足,會造成轉檔雜訊,可利用小畫家等圖形編輯軟體去除",
     "This function is a simple version, JPG file conversion computer environment noise interference or lack of "
     "memory, will cause the transcoding noise, can be used to the Paint graphics editing software to remove"},
};

Result<> savePictures(Runtime& runtime, const report::Document& document, QString stem) {
    // The name may come with its extension: "out.JPG" becomes "out", and the pages go to
    // "out1.JPG", "out2.JPG" and so on.
    stem.remove(".JPG");
    {
        // The inner block ends the wait before the closing message opens.
        const ReportWait wait{runtime};
        int number = 0;
        for (const report::Page& page : document.pages) {
            wait.progress()();
            // The first page that fails ends the export; files already written for earlier pages
            // stay.
            TRY(exportJpeg(page, document.paper, runtime.paths().real(stem + QString::number(++number) + ".JPG")));
        }
    }
    // The 5 is a field width, so 12 pages appear as "   12". The stem is added after `arg`, so a
    // percent sign in it is not taken for a place marker.
    msgbox(runtime, runtime.text("S轉檔完成,共轉%1張,主檔名為:", "SConverted %1 pages; the first file is ")
                            .arg(document.pageCount(), 5) +
                        stem + "1.JPG....");
    return {};
}

} // namespace

report::PageRange pagesOf(const QString& scope) {
    if (!scope.contains(u'-'))
        return {};
    const report::PageRange typed = *pagesOfScope(scope);
    // First 0 and last 4 give pages 1 to 4, 5 and 0 give page 5 alone, 6 and 2 give pages 2 to 6.
    const int from = std::max(typed.first, 1);
    const int to = typed.last == 0 ? from : typed.last;
    return {std::min(from, to), std::max(from, to)};
}

QString conversionHint(const Runtime& runtime, const QString& code) {
    // Codes match exactly, capitals included. XML has no row, and so gets the empty hint.
    const auto* hint = std::ranges::find_if(hints, [&](const Hint& row) { return code == row.code; });
    return hint == std::end(hints) ? QString{} : hint->subject + runtime.text(hint->chinese, hint->english);
}

// The document comes by value because `keepOnly` removes pages from it; the caller's own copy
// keeps them all.
Result<> convert(Runtime& runtime, report::Document document, const CusOptions& options) {
    if (options.cTarget == "JPG")
        return savePictures(runtime, document, options.cOutputFile);
    const auto* target = std::ranges::find_if(targets, [&](const Target& row) { return options.cTarget == row.code; });
    if (target == std::end(targets))
        return fail(Error::Invalid,
                    ConversionTexts::tr("%1: reports cannot be written in this format").arg(options.cTarget));
    if (!options.cPagescope.isEmpty() && target->format != Format::Html)
        msgbox(runtime, u'D' + options.cPagescope);

    const ReportWait wait{runtime};
    TRY(document.keepOnly(pagesOf(options.cPagescope)));
    // Only the folder is wanted here; `workFile` also makes it when it is missing.
    const QString workFolder = folderOf(TRY(workFile(runtime, {})));
    return exportDocument(document, target->format, runtime.paths().real(options.cOutputFile),
                          {.workFolder = workFolder, .progress = wait.progress()});
}

} // namespace qn
