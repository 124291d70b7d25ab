/*
 * Prints a document on the caller's printer, and reads a printer's settings back as the codes that
 * a form's header uses. `print` sets paper, tray and copies, has `paintPages` draw the pages, and
 * puts the caller's settings back on success and failure alike. `paperOf` goes the other way. Both
 * translate trays through the one table `sources`, so a tray added there is known in both
 * directions.
 */
#include "platform/report/printing.h"

#include "platform/base/tr.h"
#include "platform/report/painting.h"

#include <QPrinter>
#include <QScopeGuard>

#include <algorithm>

namespace qn::report {
namespace {

struct PrintingTexts {
    Q_DECLARE_TR_FUNCTIONS(PrintingTexts)
};

constexpr int customSize = 256;

struct Source {
    int code;
    QPrinter::PaperSource tray;
};
// A code that is not here, such as 12, leaves the printer's tray as it is in `print`; a tray that
// is not here becomes 0 in `paperOf`.
constexpr Source sources[] = {
    {1, QPrinter::OnlyOne},     {2, QPrinter::Lower},          {3, QPrinter::Middle},         {4, QPrinter::Manual},
    {5, QPrinter::Envelope},    {6, QPrinter::EnvelopeManual}, {7, QPrinter::Auto},           {8, QPrinter::Tractor},
    {9, QPrinter::SmallFormat}, {10, QPrinter::LargeFormat},   {11, QPrinter::LargeCapacity}, {14, QPrinter::Cassette},
    {15, QPrinter::FormSource},
};

} // namespace

Result<> print(QPrinter& printer, const Document& document, const Progress& progress) {
    // On a machine without printers Qt gives one that writes PDF, to no file.
    const QString name = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    if (name.isEmpty())
        return fail(Error::Missing,
                    PrintingTexts::tr("%1: no printer is installed on this computer").arg(document.title));

    const auto restore = qScopeGuard([&printer, layout = printer.pageLayout(), fullPage = printer.fullPage(),
                                      copies = printer.copyCount(), tray = printer.paperSource()] {
        printer.setFullPage(fullPage);
        printer.setPageLayout(layout);
        printer.setCopyCount(copies);
        printer.setPaperSource(tray);
    });
    const QPageLayout layout = pageLayoutOf(document);
    printer.setPageSize(layout.pageSize());
    printer.setPageOrientation(layout.orientation());
    // Pages are painted from the corner of the sheet, so the origin must be the paper's and not
    // that of the printable area.
    printer.setFullPage(true);
    printer.setDocName(document.title);
    // A document that asks for one copy leaves the printer's own count standing.
    if (document.copies > 1)
        printer.setCopyCount(document.copies);
    if (const auto* source = std::ranges::find(sources, document.paperSource, &Source::code);
        source != std::end(sources))
        printer.setPaperSource(source->tray);

    if (!paintPages(printer, document, progress) || printer.printerState() == QPrinter::Error)
        return fail(Error::Failed, PrintingTexts::tr("%1: cannot print %2").arg(name, document.title));
    return {};
}

PrinterPaper paperOf(const QPrinter& printer) {
    const QPageLayout layout = printer.pageLayout();
    const int code = layout.pageSize().windowsId();
    // The page size takes no notice of the orientation: A4 on its side still gives 2100 by 2970,
    // and only `turned` tells the two apart.
    const QSize tenths = (layout.pageSize().size(QPageSize::Millimeter) * 10).toSize();
    const auto* source = std::ranges::find(sources, printer.paperSource(), &Source::tray);
    return {code > 0 ? code : customSize,
            tenths.width(),
            tenths.height(),
            source == std::end(sources) ? 0 : source->code,
            std::max(printer.copyCount(), 1),
            layout.orientation() == QPageLayout::Landscape};
}

} // namespace qn::report
