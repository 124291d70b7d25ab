#pragma once

#include "platform/base/result.h"

#include <QStringList>

#include <functional>
#include <span>

namespace qn {

/// A prompt on the console's screen with the text typed after it.
struct ConsoleEntry {
    enum Style {
        Plain,
        Concealed, ///< the characters are not shown
        Overtyped, ///< a typed character takes the place of the one under the cursor
    };

    QString name;
    QString prompt;
    QString text;
    int length = 0;  ///< the most characters, but a longer start value is never cut; 0 for any number
    int columns = 0; ///< shown, where the line has room for them
    Style style = Plain;
    bool onSecondLine = false;
    /// The entry stays open until its text passes.
    std::function<bool(const QString&)> accepts;
};

/// What the console's rules need of its window.
class ConsoleScreen {
public:
    virtual ~ConsoleScreen() = default;

    /// On a cleared screen.
    virtual void showMenu(const QStringList& captions, const QString& footer) = 0;
    /// Puts entries after those on the screen and lets the user fill them in; false when they back out.
    virtual bool read(std::span<ConsoleEntry> entries) = 0;
    bool read(ConsoleEntry& entry) { return read({&entry, 1}); }
    /// Takes the latest entry off the screen.
    virtual void dropEntry() = 0;
    /// A command's output, or why it failed, in place of the menu until that is shown again.
    virtual void showOutput(const Result<QString>& output) = 0;
};

} // namespace qn
