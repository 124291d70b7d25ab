#include "platform/desktop/ui/windowed_desktop.h"

#include "platform/base/tr.h"
#include "platform/desktop/print_server.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScopeGuard>

#include <algorithm>

namespace qn {
namespace {

struct SystemDesktopTexts {
    Q_DECLARE_TR_FUNCTIONS(SystemDesktopTexts)
};

constexpr int customSize = 256;

struct Source {
    int code;
    QPrinter::PaperSource tray;
};
constexpr Source sources[] = {
    {1, QPrinter::OnlyOne},     {2, QPrinter::Lower},          {3, QPrinter::Middle},         {4, QPrinter::Manual},
    {5, QPrinter::Envelope},    {6, QPrinter::EnvelopeManual}, {7, QPrinter::Auto},           {8, QPrinter::Tractor},
    {9, QPrinter::SmallFormat}, {10, QPrinter::LargeFormat},   {11, QPrinter::LargeCapacity}, {14, QPrinter::Cassette},
    {15, QPrinter::FormSource},
};

/// With the job's paper, source and copies; the printer has its own again afterwards.
Result<> printOn(QPrinter& printer, const PrintJob& job, const std::function<bool(QPagedPaintDevice&)>& paint) {
    // On a machine without printers Qt gives one that writes PDF, to no file.
    const QString name = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    if (name.isEmpty())
        return fail(Error::Missing,
                    SystemDesktopTexts::tr("%1: no printer is installed on this computer").arg(job.title));

    const auto restore = qScopeGuard([&printer, layout = printer.pageLayout(), fullPage = printer.fullPage(),
                                      copies = printer.copyCount(), tray = printer.paperSource()] {
        printer.setFullPage(fullPage);
        printer.setPageLayout(layout);
        printer.setCopyCount(copies);
        printer.setPaperSource(tray);
    });
    printer.setPageSize(job.sheet.pageSize());
    printer.setPageOrientation(job.sheet.orientation());
    printer.setFullPage(true);
    printer.setDocName(job.title);
    if (job.copies > 1)
        printer.setCopyCount(job.copies);
    if (const auto* source = std::ranges::find(sources, job.source, &Source::code); source != std::end(sources))
        printer.setPaperSource(source->tray);

    if (!paint(printer) || printer.printerState() == QPrinter::Error)
        return fail(Error::Failed, SystemDesktopTexts::tr("%1: cannot print %2").arg(name, job.title));
    return {};
}

/// The system's print dialog serves as the printer chooser, which prints nothing: its button confirms the choice.
class PrinterChooser final : public QPrintDialog {
public:
    explicit PrinterChooser(QPrinter* printer) : QPrintDialog{printer, QApplication::activeWindow()} {}

protected:
    void showEvent(QShowEvent* event) override {
        // Qt's own word for the button, from Qt's catalogue; held in a variable so that ours does not gather it.
        static constexpr const char* stockButtons = "QPlatformTheme";
        QPrintDialog::showEvent(event);
        setWindowTitle(SystemDesktopTexts::tr("Choose a printer"));
        if (const auto* buttons = findChild<QDialogButtonBox*>())
            if (QPushButton* confirm = buttons->button(QDialogButtonBox::Ok))
                confirm->setText(QCoreApplication::translate(stockButtons, "OK"));
    }
};

} // namespace

WindowedDesktop::WindowedDesktop() = default;
WindowedDesktop::~WindowedDesktop() = default;

QPrinter& WindowedDesktop::printer() {
    // A printer installed after the first use would otherwise not be seen until the program starts again; without a
    // default the server's first printer serves.
    const bool none = printer_ && printer_->printerName().isEmpty() && printer_->outputFileName().isEmpty();
    if (!printer_ || none) {
        if (!print_server::defaultPrinter().isEmpty()) {
            printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        } else if (const QStringList found = print_server::printers(); !found.isEmpty()) {
            if (const QPrinterInfo first = QPrinterInfo::printerInfo(found.front()); !first.isNull())
                printer_ = std::make_unique<QPrinter>(first, QPrinter::HighResolution);
        }
        if (!printer_)
            printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    return *printer_;
}

PrinterPaper WindowedDesktop::printerPaper() {
    return paperOf(printer());
}

// The system's printing hands the pages to the print server and says nothing of what became of them: the server is
// asked before whether the printer is there, and after whether it took the job.
Result<> WindowedDesktop::print(const PrintJob& job, const std::function<bool(QPagedPaintDevice&)>& paint) {
    QPrinter& current = printer();
    const QString name = current.printerName();
    if (current.outputFileName().isEmpty() && name.isEmpty() && !print_server::answers())
        return print_server::unreachable();
    if (!current.outputFileName().isEmpty() || name.isEmpty())
        return printOn(current, job, paint);
    TRY(print_server::checkPrinter(name));
    const int before = TRY(print_server::latestJob(name));
    TRY(printOn(current, job, paint));
    if (TRY(print_server::latestJob(name)) <= before)
        return fail(Error::Failed,
                    SystemDesktopTexts::tr("The printer %1 did not take the job; nothing was printed.").arg(name));
    return {};
}

Result<> WindowedDesktop::usePrinter(const QString& name) {
    const QString wanted = name.trimmed();
    if (wanted.isEmpty()) {
        printer_.reset();
        return {};
    }
    const QPrinterInfo found = QPrinterInfo::printerInfo(wanted);
    if (found.isNull())
        return fail(Error::Missing,
                    SystemDesktopTexts::tr("%1: there is no such printer on this computer").arg(wanted));
    printer_ = std::make_unique<QPrinter>(found, QPrinter::HighResolution);
    return {};
}

void WindowedDesktop::setUpPage() {
    QPageSetupDialog{&printer(), QApplication::activeWindow()}.exec();
}

void WindowedDesktop::choosePrinter() {
    PrinterChooser{&printer()}.exec();
}

QString WindowedDesktop::askPrinterName() {
    QPrinter chosen;
    const bool accepted = PrinterChooser{&chosen}.exec() == QDialog::Accepted;
    return accepted ? chosen.printerName() : QString{};
}

PrinterPaper paperOf(const QPrinter& printer) {
    const QPageLayout layout = printer.pageLayout();
    const int code = layout.pageSize().windowsId();
    const QSize tenths = (layout.pageSize().size(QPageSize::Millimeter) * 10).toSize();
    const auto* source = std::ranges::find(sources, printer.paperSource(), &Source::tray);
    return {code > 0 ? code : customSize,
            tenths.width(),
            tenths.height(),
            source == std::end(sources) ? 0 : source->code,
            std::max(printer.copyCount(), 1),
            layout.orientation() == QPageLayout::Landscape};
}

} // namespace qn
