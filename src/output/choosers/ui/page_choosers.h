#pragma once

#include "platform/report/document.h"

namespace qn {

class Runtime;

/// Asks which pages to print, and gives `lcPagescope`, which `pagesOfScope` reads. That is empty when the window was
/// closed by its close box.
QString getppage(Runtime& runtime, const QString& englishCaption = "Print pages to select");

/// Asks for the first and the last page. A reversed range is turned round, with a message.
report::PageRange getpageno(Runtime& runtime, int nTotpage = 100);

} // namespace qn
