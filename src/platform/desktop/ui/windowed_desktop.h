#pragma once

#include "platform/desktop/system_desktop.h"

namespace qn {

/// The real desktop of a program with windows: the page set-up and the printer choice are the system's dialogs.
class WindowedDesktop final : public SystemDesktop {
public:
    /// These two dialogs change the current printer, unless they are cancelled.
    void setUpPage() override;
    void choosePrinter() override;
    /// The same chooser, for a name only; empty when it is cancelled.
    QString askPrinterName() override;
};

} // namespace qn
