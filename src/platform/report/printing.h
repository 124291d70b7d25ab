#pragma once

#include "platform/report/document.h"

class QPrinter;

namespace qn::report {

/// With the document's paper, source and copies; the printer has its own again afterwards.
Result<> print(QPrinter& printer, const Document& document, const Progress& progress);

/// A printer's settings, as a form's header names them.
struct PrinterPaper {
    int size = 0;   ///< the code; 256 for a size without one
    int width = 0;  ///< in tenths of a millimetre, upright
    int length = 0; ///< likewise
    int source = 0;
    int copies = 1;
    bool turned = false;
};
PrinterPaper paperOf(const QPrinter& printer);

} // namespace qn::report
