/*
 * Puts questions to the user in modal windows and reads keys typed while the program works. The
 * blocking calls run an event loop of their own, so the windows keep painting until the answer
 * comes. Keys are caught by a filter on the whole application that exists for the length of one
 * call, and `nextKey` stores what it catches in the object, so that keys typed ahead come out one
 * per call.
 */
#include "core/ui/window_prompts.h"

#include "core/ui/message_window.h"

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

namespace qn {
namespace {

/// While it lives, the user's keys and clicks reach no window. A click is reported as key 0.
class InputTrap final : public QObject {
public:
    explicit InputTrap(std::function<void(int key)> caught) : caught_(std::move(caught)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            caught_(codeOf(*static_cast<QKeyEvent*>(event)));
            return true;
        case QEvent::MouseButtonPress:
            caught_(0);
            return true;
        // Accepting the override makes Qt send the key as a normal press instead of firing a menu
        // shortcut, so the trap sees it.
        case QEvent::ShortcutOverride:
            event->accept();
            return true;
        case QEvent::Close:
            event->ignore();
            return true;
        case QEvent::MouseButtonDblClick:
        case QEvent::ContextMenu:
        case QEvent::Wheel:
            return true;
        default:
            return false;
        }
    }

private:
    // Keys without text, such as the arrows, also give 0: they end `waitForKey` but are dropped by
    // `nextKey`.
    static int codeOf(const QKeyEvent& event) {
        if (event.key() == Qt::Key_Tab)
            return tabKey;
        return event.text().isEmpty() ? 0 : event.text().front().unicode();
    }

    std::function<void(int)> caught_;
};

} // namespace

Answer WindowPrompts::show(const Box& box) {
    wait_.clear();
    MessageWindow window{windowInFront(), box};
    // The window is the timer's context, so a box answered earlier takes the pending press with
    // it.
    if (box.unattended != Answer::None)
        QTimer::singleShot(patience_, &window, [&] { window.press(box.unattended); });
    window.exec();
    return window.answer();
}

QString WindowPrompts::chooseFile(const FileRequest& request) {
    QFileDialog dialog{windowInFront(), request.title, request.folder, request.filter};
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!request.nameLabel.isEmpty())
        dialog.setLabelText(QFileDialog::FileName, request.nameLabel);
    if (!request.openButton.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, request.openButton);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString{};
}

void WindowPrompts::waitForKey(const QString& text) {
    wait_.show(withLineFeeds(text), WaitWindow::Stay::UntilCleared);
    QEventLoop waiting;
    // Declared after the loop that its callback uses, so it goes first. The text stays up after
    // the key.
    const InputTrap trap{[&](int /*key*/) { waiting.quit(); }};
    waiting.exec();
}

int WindowPrompts::nextKey() {
    const InputTrap trap{[this](int key) {
        if (key != 0)
            keys_.push_back(key);
    }};
    // Delivers what is waiting and returns at once. After "ab" was typed, this call gives 97, the
    // next one 98, then 0.
    QApplication::processEvents();
    if (keys_.empty())
        return 0;
    const int key = keys_.front();
    keys_.pop_front();
    return key;
}

} // namespace qn
