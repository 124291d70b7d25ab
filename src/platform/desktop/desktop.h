#pragma once

#include "platform/base/result.h"

#include <QPageLayout>
#include <QStringList>

#include <functional>

class QPagedPaintDevice;

namespace qn {

enum class KeyboardLayout { English, Chinese };

/// A printer's paper, as a report form's header names it.
struct PrinterPaper {
    int size = 0;   ///< the code; 256 for a size without one
    int width = 0;  ///< in tenths of a millimetre, upright
    int length = 0; ///< likewise
    int source = 0; ///< the code of the tray; 0 for one without
    int copies = 1;
    bool turned = false;
};

/// What a print asks of the printer for its own pages.
struct PrintJob {
    QString title; ///< the job's name in the printer's queue, and in a failure's message
    QPageLayout sheet;
    int copies = 1;
    int source = 0; ///< the code of the tray, as `PrinterPaper::source`; 0 leaves the printer's
};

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

    /// The paper of the current printer, on which reports are printed.
    virtual PrinterPaper printerPaper() = 0;
    /// Prints on the current printer the pages that `paint` draws, which is false where the device refuses them, with
    /// the job's sheet, copies and tray; the printer has its own settings again afterwards. The printer must be there
    /// and take jobs, and it must have taken this one; a failure names the printer and says why.
    virtual Result<> print(const PrintJob& job, const std::function<bool(QPagedPaintDevice&)>& paint) = 0;
    /// Makes the printer of that name current; for a blank name, the system's default.
    virtual Result<> usePrinter(const QString& name) = 0;
    /// These two dialogs change the current printer, unless they are cancelled.
    virtual void setUpPage() = 0;
    virtual void choosePrinter() = 0;
    /// The same chooser, for a name only; empty when it is cancelled.
    virtual QString askPrinterName() = 0;
};

} // namespace qn
