#pragma once

#include "core/prompts.h"
#include "core/ui/wait_window.h"

#include <chrono>
#include <deque>

namespace qn {

/// Prompts as message boxes, dialogs and the wait window.
class WindowPrompts final : public Prompts {
public:
    /// `patience` is how long a box that has an unattended answer waits for a better one.
    explicit WindowPrompts(std::chrono::milliseconds patience = std::chrono::minutes{1}) : patience_(patience) {}

    Answer show(const Box& box) override;
    QString chooseFile(const FileRequest& request) override;
    void showWait(const QString& text) override { wait_.show(withLineFeeds(text), WaitWindow::Stay::UntilInput); }
    void waitForKey(const QString& text) override;
    void clearWait() override { wait_.clear(); }
    /// Waiting clicks are dropped, since the caller is in the middle of its work.
    int nextKey() override;

private:
    std::chrono::milliseconds patience_;
    WaitWindow wait_;
    std::deque<int> keys_;
};

} // namespace qn
