#pragma once

#include <QString>

#include <vector>

namespace qn {

/// The button that closed a box.
enum class Answer { None = 0, Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct Box {
    enum class Icon { Information, Stop, Question };

    QString title;
    QString text; ///< plain; a carriage return breaks the line
    Icon icon = Icon::Information;
    std::vector<Answer> buttons{Answer::Ok}; ///< the first is the default
    /// The answer when nobody is there to give one: a box on screen takes it after a minute, and so does a program
    /// without a screen or an input. With `None` such a box waits, or takes the button that does least. A terminal
    /// whose input ends, or gives an empty line, always takes the button that does least.
    Answer unattended = Answer::None;
};

/// A text with its carriage returns as the line breaks of windows and terminals.
inline QString withLineFeeds(QString text) {
    return text.replace("\r\n", "\n").replace(u'\r', u'\n');
}

struct FileRequest {
    QString title;
    QString nameLabel;
    QString openButton;
    QString folder;
    QString filter; ///< as "BMP (*.bmp)"; empty for all files
};

inline constexpr int tabKey = 9;

/// All that rules say to the user and ask. It may be windows, a terminal or a test's script.
class Prompts {
public:
    virtual ~Prompts() = default;

    virtual Answer show(const Box& box) = 0;
    /// The real path of an existing file; empty when the user cancels.
    virtual QString chooseFile(const FileRequest& request) = 0;

    /// The one wait window. It goes with `clearWait` or the user's next key or click. Cheap enough to call for every
    /// record: a few times a second it repaints the windows (timers may fire then; keys and clicks wait).
    virtual void showWait(const QString& text) = 0;
    /// Waits for a key or a click, and leaves the text standing.
    virtual void waitForKey(const QString& text) = 0;
    virtual void clearWait() = 0;

    /// Takes the character code of the next key that is waiting, without waiting for one; 0 when there is none.
    virtual int nextKey() = 0;
};

} // namespace qn
