#pragma once

#include "core/prompts.h"

#include <QDialog>

class QAbstractButton;
class QDialogButtonBox;

namespace qn {

/// The one message box of the programs. It is at least as wide as its title needs, so that a window manager shows
/// the title whole, and breaks a word that is longer than a line (a path, say) rather than letting it run off.
class MessageWindow final : public QDialog {
public:
    MessageWindow(QWidget* parent, const Box& box);

    QString text() const { return text_; }
    QAbstractButton* defaultButton() const { return default_; }
    /// What Esc and the close box press: Cancel, else No, else the only button; null when none of these.
    QAbstractButton* escapeButton() const { return escape_; }
    /// The button pressed; `None` while none has been.
    Answer answer() const { return answer_; }
    /// Presses the button of that answer; closes with none when it has no such button.
    void press(Answer answer);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QString text_;
    QDialogButtonBox* buttons_;
    QAbstractButton* default_ = nullptr;
    QAbstractButton* escape_ = nullptr;
    Answer answer_ = Answer::None;
};

/// The text with a place to break after every few characters of a word too long for a line.
QString breakableText(const QString& text, int longestWord);

} // namespace qn
