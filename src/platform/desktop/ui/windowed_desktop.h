#pragma once

#include "platform/desktop/system_desktop.h"

#include <memory>

class QPrinter;

namespace qn {

/// The real desktop of a program with windows. It prints on the system's printers, which Qt reaches through its print
/// support, a part of its widgets; the page set-up and the printer choice are the system's dialogs.
class WindowedDesktop final : public SystemDesktop {
public:
    WindowedDesktop();
    ~WindowedDesktop() override;

    /// Looks for the default printer again while there was none.
    PrinterPaper printerPaper() override;
    Result<> print(const PrintJob& job, const std::function<bool(QPagedPaintDevice&)>& paint) override;
    Result<> usePrinter(const QString& name) override;
    /// These two dialogs change the current printer, unless they are cancelled.
    void setUpPage() override;
    void choosePrinter() override;
    /// The same chooser, for a name only; empty when it is cancelled.
    QString askPrinterName() override;

private:
    QPrinter& printer();

    std::unique_ptr<QPrinter> printer_; ///< made on first use, as that asks the print server
};

PrinterPaper paperOf(const QPrinter& printer);

} // namespace qn
