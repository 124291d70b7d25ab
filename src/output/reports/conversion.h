#pragma once

#include "platform/report/document.h"

namespace qn {

class Runtime;

/// What the export dialog is given, and answers in.
struct CusOptions {
    QString cPagescope;             ///< empty for all pages
    QString cTarget;                ///< the format's code, such as "PDF"
    QString cOutputFile = "output"; ///< a stored path; empty when the user cancelled
};

/// The previewer's reading of "from-to": without a dash all pages, from 0 the first, to 0 that page alone, and a
/// reversed range turned round.
report::PageRange pagesOf(const QString& scope);

/// What the export dialog says about a format; empty for one that needs no word.
QString conversionHint(const Runtime& runtime, const QString& code);
/// Writes the document as the options say. "JPG" writes a file for every page, whatever the range, and says so.
Result<> convert(Runtime& runtime, report::Document document, const CusOptions& options);

} // namespace qn
