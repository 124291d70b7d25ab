/*
 * Lays out a `Box` as a modal dialog and records which button ended it. A click, Esc, the close
 * box and `press` all lead to the same button handler, which stores `answer_` before it accepts.
 * The constructor also picks the default and escape buttons, on which the key and close handlers
 * rely later.
 */
#include "core/ui/message_window.h"

#include "core/ui/stays_up.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <array>

namespace qn {
namespace {

/// In the order of `Answer`.
constexpr std::array standardButtons{QDialogButtonBox::NoButton, QDialogButtonBox::Ok,    QDialogButtonBox::Cancel,
                                     QDialogButtonBox::Abort,    QDialogButtonBox::Retry, QDialogButtonBox::Ignore,
                                     QDialogButtonBox::Yes,      QDialogButtonBox::No};
/// In the order of `Box::Icon`.
constexpr std::array standardIcons{QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxCritical,
                                   QStyle::SP_MessageBoxQuestion};

// A zero-width space: it shows nothing, but lets the label wrap at that point.
constexpr QChar breakHere{0x200B};
/// Room beside the title for the window manager's icon and buttons.
constexpr int titleBarRoom = 160;
constexpr int textWidthInCharacters = 48;

} // namespace

// Any white space starts the count again. With a longest word of 3, "abcdefg" becomes "abc", "def"
// and "g" with a break between them, while "abc def" stays as it is.
QString breakableText(const QString& text, int longestWord) {
    QString broken;
    int run = 0;
    for (const QChar character : text) {
        if (character.isSpace()) {
            run = 0;
        } else if (++run > longestWord) {
            broken += breakHere;
            run = 1;
        }
        broken += character;
    }
    return broken;
}

MessageWindow::MessageWindow(QWidget* parent, const Box& box)
    : QDialog{parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint},
      text_(withLineFeeds(box.text)), buttons_(new QDialogButtonBox) {
    setObjectName("messageWindow");
    // Belongs to the dialog as its child, so nothing here has to delete it.
    new StaysUp{*this};
    setWindowTitle(box.title);
    setModal(true);

    auto* icon = new QLabel;
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()
                        ->standardIcon(standardIcons.at(std::to_underlying(box.icon)), nullptr, this)
                        .pixmap(iconSize, iconSize));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    const QFontMetrics metrics = fontMetrics();
    // The width of 48 zeros in the dialog's font, used as the longest line of text.
    const int lineWidth = metrics.horizontalAdvance(QString{textWidthInCharacters, u'0'});
    auto* label = new QLabel;
    label->setObjectName("messageText");
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // A word breaks where a line would end: no character is narrower than a digit's half.
    label->setText(breakableText(text_, std::max(lineWidth / std::max(metrics.horizontalAdvance(u'W'), 1), 8)));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Measures the text wrapped at the full line width, so a short text keeps the window narrow
    // and a long one gets the whole line.
    const int natural = metrics.boundingRect(QRect{0, 0, lineWidth, 10'000}, Qt::TextWordWrap, label->text()).width();
    label->setMinimumWidth(std::min(natural, lineWidth));

    for (const Answer answer : box.buttons) {
        QPushButton* button = buttons_->addButton(standardButtons.at(std::to_underlying(answer)));
        connect(button, &QPushButton::clicked, this, [this, answer] {
            // Stored before `accept()`, as `closeEvent` refuses to close a box that has no answer
            // and no escape button.
            answer_ = answer;
            accept();
        });
        // The first button of the box becomes the default, so the order in `box.buttons` matters.
        if (!default_)
            default_ = button;
    }
    if (auto* first = qobject_cast<QPushButton*>(default_)) {
        first->setDefault(true);
        first->setFocus();
    }
    // Cancel goes before No: Yes/No/Cancel escapes to Cancel, Yes/No to No. Abort/Retry/Ignore has
    // neither, so `escape_` stays null.
    for (const Answer wanted : {Answer::Cancel, Answer::No})
        if (!escape_ && std::ranges::find(box.buttons, wanted) != box.buttons.end())
            escape_ = buttons_->button(standardButtons.at(std::to_underlying(wanted)));
    if (!escape_ && box.buttons.size() == 1)
        escape_ = default_;

    auto* content = new QHBoxLayout;
    content->addWidget(icon, 0, Qt::AlignTop);
    content->addWidget(label, 1);
    auto* whole = new QVBoxLayout{this};
    whole->addLayout(content);
    whole->addWidget(buttons_);
    whole->setSizeConstraint(QLayout::SetFixedSize);

    const QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    const int titleWidth = QFontMetrics{titleFont}.horizontalAdvance(box.title) + titleBarRoom;
    const int screenWidth = screen() ? screen()->availableGeometry().width() : 1366;
    // The layout fixes the window's size, so the room for the title is asked for by the row of buttons.
    const QMargins margins = whole->contentsMargins();
    // A title of 400 pixels asks for 560 in all; with margins of 9 on both sides the row gets 542.
    // Nine tenths of the screen is the limit.
    buttons_->setMinimumWidth(std::min(titleWidth, screenWidth * 9 / 10) - margins.left() - margins.right());
}

void MessageWindow::press(Answer answer) {
    // Clicking the real button runs the same handler as the user's own click.
    if (QPushButton* button = buttons_->button(standardButtons.at(std::to_underlying(answer))))
        return button->click();
    answer_ = Answer::None;
    done(Rejected);
}

void MessageWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Esc stops here even without an escape button, because `QDialog` would otherwise reject
        // the box with no answer.
        if (escape_)
            escape_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void MessageWindow::closeEvent(QCloseEvent* event) {
    // The click ends the dialog through its own handler, so the close box also leaves a proper
    // answer.
    if (answer_ == Answer::None && escape_) {
        escape_->click();
        return;
    }
    // Without an escape button the box stays open until a button is pressed.
    event->setAccepted(answer_ != Answer::None);
}

} // namespace qn
