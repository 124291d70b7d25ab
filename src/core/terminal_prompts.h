#pragma once

#include "core/prompts.h"

#include <iosfwd>
#include <optional>

namespace qn {

/// Prompts as lines of text. An answer is a line that begins the name of a button; an empty line, or the end of the
/// input, takes the button that does least (cancel, no, abort).
class TerminalPrompts final : public Prompts {
public:
    /// Without `input` nobody is there to answer, and a box takes its unattended answer. Wait texts come and go on one
    /// line, and are left out unless the output is a screen.
    TerminalPrompts(std::istream* input, std::ostream& output, bool isScreen = false)
        : input_(input), output_(output), isScreen_(isScreen) {}
    ~TerminalPrompts() override { clearWait(); }

    Answer show(const Box& box) override;
    QString chooseFile(const FileRequest& request) override;
    void showWait(const QString& text) override;
    /// Does not wait, as the line stays to be read.
    void waitForKey(const QString& text) override { print(text); }
    void clearWait() override;
    /// A terminal hands over whole lines only, and has its own key to interrupt.
    int nextKey() override { return 0; }

private:
    void print(const QString& text);
    std::optional<QString> ask(const QString& question);

    std::istream* input_;
    std::ostream& output_;
    bool isScreen_;
    bool waitStands_ = false;
};

} // namespace qn
