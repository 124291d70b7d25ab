#pragma once

#include "platform/base/result.h"

#include <QStringList>

#include <functional>

class QPrinter;

namespace qn {

enum class KeyboardLayout { English, Chinese };

/// What the user's desktop does for us. Paths are real ones. What the machine lacks fails as `Missing`.
class Desktop {
public:
    virtual ~Desktop() = default;

    // These three start something and do not wait for it to end.
    /// Shows a file or a web address in the program that the user has for it.
    virtual Result<> open(const QString& document) = 0;
    /// `program` is a path, or the name of an installed program. No shell sees the arguments.
    virtual Result<> start(const QString& program, const QStringList& arguments) = 0;
    virtual Result<> playSound(const QString& file) = 0;

    virtual Result<> startCalculator() = 0;
    virtual Result<> startTouchKeyboard() = 0;
    /// Those of this user only, whoever started them.
    virtual void closeTouchKeyboards() = 0;
    virtual Result<> activateKeyboardLayout(KeyboardLayout layout) = 0;

    /// The current printer, on which reports are printed.
    virtual QPrinter& printer() = 0;
    /// Prints on the current printer the pages that `paint` draws. The printer must be there and take jobs, and it
    /// must have taken this one; a failure names the printer and says why.
    virtual Result<> print(const std::function<Result<>(QPrinter&)>& paint) = 0;
    /// Makes the printer of that name current; for a blank name, the system's default.
    virtual Result<> usePrinter(const QString& name) = 0;
    /// These two dialogs change the current printer, unless they are cancelled.
    virtual void setUpPage() = 0;
    virtual void choosePrinter() = 0;
    /// The same chooser, for a name only; empty when it is cancelled.
    virtual QString askPrinterName() = 0;
};

} // namespace qn
