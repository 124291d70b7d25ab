#pragma once

#include "platform/desktop/desktop.h"

#include <memory>

namespace qn {

/// The real desktop, through the small programs that Linux desktops have for each job. It opens no window: its page
/// set-up and printer choice change nothing, and `WindowedDesktop` (ui/windowed_desktop.h) adds the system's dialogs.
class SystemDesktop : public Desktop {
public:
    SystemDesktop();
    ~SystemDesktop() override;

    Result<> open(const QString& document) override;
    Result<> start(const QString& program, const QStringList& arguments) override;
    Result<> playSound(const QString& file) override;
    Result<> startCalculator() override;
    Result<> startTouchKeyboard() override;
    void closeTouchKeyboards() override;
    /// Chinese is typed through an input method here, so this switches that on and off.
    Result<> activateKeyboardLayout(KeyboardLayout layout) override;
    /// Looks for the default printer again while there was none.
    QPrinter& printer() override;
    Result<> print(const std::function<Result<>(QPrinter&)>& paint) override;
    Result<> usePrinter(const QString& name) override;
    void setUpPage() override;
    void choosePrinter() override;
    QString askPrinterName() override;

private:
    std::unique_ptr<QPrinter> printer_; ///< made on first use, as that asks the print server
};

} // namespace qn
