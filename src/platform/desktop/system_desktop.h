#pragma once

#include "platform/desktop/desktop.h"

namespace qn {

/// The real desktop, through the small programs that Linux desktops have for each job. The printers are left to
/// `WindowedDesktop` (ui/windowed_desktop.h): Qt prints through its print support, which is a part of its widgets.
class SystemDesktop : public Desktop {
public:
    Result<> open(const QString& document) override;
    Result<> start(const QString& program, const QStringList& arguments) override;
    Result<> playSound(const QString& file) override;
    Result<> startCalculator() override;
    Result<> startTouchKeyboard() override;
    void closeTouchKeyboards() override;
    /// Chinese is typed through an input method here, so this switches that on and off.
    Result<> activateKeyboardLayout(KeyboardLayout layout) override;
};

} // namespace qn
