#include "platform/desktop/ui/windowed_desktop.h"

#include "platform/base/tr.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace qn {
namespace {

struct SystemDesktopTexts {
    Q_DECLARE_TR_FUNCTIONS(SystemDesktopTexts)
};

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

} // namespace qn
