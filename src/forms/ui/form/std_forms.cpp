/*
 * Finds and makes a form's controls, moves the focus between them, and answers keys, mouse and
 * window events. Moves asked for through focus, press or Tab go by way of the guard, so a refused
 * entry stops them, while a cancelling button or one that takes no focus is clicked directly.
 * Until released_ is set, the window refuses to close, and the close box only clicks the escape
 * button.
 */
#include "forms/ui/form/std_forms.h"

#include "core/commands.h"
#include "core/messages.h"
#include "core/runtime.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/form/edit_menu.h"
#include "forms/ui/form/focus_guard.h"
#include "forms/ui/form/refreshable.h"
#include "forms/ui/form/slabel.h"
#include "forms/ui/look/look.h"
#include "platform/base/text.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QWindow>

namespace qn {
namespace {

/// The nearest descendant of that name.
QWidget* childNamed(const QWidget& parent, const QString& name) {
    QWidgetList queue = parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // The search goes breadth first, so a shallow match wins over a deeper one. The list grows as
    // it is walked, which is why it goes by index and not by iterator.
    for (qsizetype i = 0; i < queue.size(); ++i) {
        if (queue[i]->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return queue[i];
        queue << queue[i]->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    }
    return nullptr;
}

QWidget* firstToTakeFocus(QWidget& control) {
    for (QWidget* part : QWidgetList{&control} + control.findChildren<QWidget*>()) {
        // A part with a focus proxy would only hand the focus on, so it is passed over. Visibility
        // is taken relative to the window, so a control also qualifies before the form is shown.
        if (part->focusPolicy() != Qt::NoFocus && !part->focusProxy() && part->isEnabled() &&
            part->isVisibleTo(part->window()))
            return part;
    }
    return nullptr;
}

template <typename Button>
Button* clicking(Button* button, StdForms::Action click) {
    // An empty action is not connected, as calling an empty std::function throws.
    if (click)
        QObject::connect(button, &QAbstractButton::clicked, button, std::move(click));
    return button;
}

} // namespace

StdForms::StdForms(Runtime& runtime, const QString& name, const QString& caption)
    // A dialog's title bar and close box and nothing more: asked for a title bar alone, Qt gives the window manager
    // no decorations to go by, and some then add minimise and maximise buttons.
    : QDialog{nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint},
      runtime_(runtime), guard_(new FocusGuard{*this}) {
    setObjectName(name);
    setWindowTitle(caption);
    setWindowIcon(pictureIcon(runtime.paths(), "velmora.ico"));
    setModal(true);
}

StdForms::~StdForms() {
    // The controls speak to the form as they lose the focus, so they go while it is still whole.
    hide();
    if (focusWidget())
        focusWidget()->clearFocus();
    // Looked up afresh each time, since deleting one child may take others with it. Only widgets
    // are deleted here; the guard, a plain QObject child, outlives them.
    while (QWidget* child = findChild<QWidget*>({}, Qt::FindDirectChildrenOnly))
        delete child;
}

void StdForms::setCondflag(Mode mode) {
    if (std::exchange(mode_, mode) != mode)
        Q_EMIT modeChanged();
}

bool StdForms::hasRight(int position) const {
    // A position beyond the end of the string reads as empty, not as 0, and is granted. With
    // "101", position 2 is withheld and position 4 is allowed.
    return !runtime_.settings().isOn(setting::rightsCheck) || trim(pUserright).mid(position - 1, 1) != "0";
}

std::shared_ptr<Cursor> StdForms::cursor(const QString& alias) const {
    return runtime_.cursors().find(alias);
}

SLabel* StdForms::label(const QString& name, const QString& caption) {
    return add<SLabel>(name, caption);
}

SCmdBtn* StdForms::button(const QString& name, const QString& caption, Action click) {
    return clicking(add<SCmdBtn>(name, caption), std::move(click));
}

PictureButton* StdForms::picture(const QString& name, const QString& file, Action click) {
    return clicking(add<PictureButton>(name, file), std::move(click));
}

QWidget* StdForms::control(const QString& path) const {
    // For "Form1.Page2.Text1" the leading form1 is dropped, page2 is sought in the form and text1
    // inside page2. An empty path, or "form1" alone, gives null.
    QStringList names = trim(path).toLower().split('.', Qt::SkipEmptyParts);
    if (names.value(0) == "form1")
        names.removeFirst();
    QWidget* found = nullptr;
    for (const QString& name : names) {
        found = found ? childNamed(*found, name) : childNamed(*this, name);
        if (!found)
            break;
    }
    return found;
}

void StdForms::refresh() {
    refreshControls(*this);
}

bool StdForms::commitEntry() {
    return guard_->settle();
}

bool StdForms::focus(QWidget* control) {
    QWidget* target = control ? firstToTakeFocus(*control) : nullptr;
    // A target that has the focus already counts as success without any check of its entry.
    return target && (target == focusWidget() || guard_->leave([target] { target->setFocus(); }));
}

void StdForms::cancels(QAbstractButton& button) {
    button.setProperty("cancels", true);
    // Without focus on a click, pressing the button moves nothing and so sets off no check.
    button.setFocusPolicy(Qt::TabFocus);
}

bool StdForms::isCancel(const QAbstractButton& button) {
    return button.property("cancels").toBool();
}

void StdForms::press(QAbstractButton* button) {
    if (!button || !button->isEnabled() || !button->isVisible())
        return;
    // A button that takes the focus must get it first, and that is where the entry is checked; the
    // other two kinds skip the check.
    if (button->focusPolicy() == Qt::NoFocus || isCancel(*button) || focus(button))
        button->click();
}

QAbstractButton* StdForms::hotKeyButton(QChar letter) const {
    // For the letter S this is Alt+S, the same sequence a button takes from "&S" in its caption.
    const QKeySequence key = QKeySequence::mnemonic(QString{'&'} + letter);
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        if (button->shortcut() == key && button->isEnabled() && button->isVisible())
            return button;
    }
    return nullptr;
}

void StdForms::hideTitleBar() {
    // Changing the flags hides a window that is already showing, so this belongs before the form
    // is shown. The frameless flag is also what the dragging, the painted frame and the placing go
    // by.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

bool StdForms::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate && !released_)
        activate();
    return handled;
}

bool StdForms::focusNextPrevChild(bool next) {
    // What QDialog answers is dropped: once the entry is accepted the key counts as handled, even
    // if no other control took the focus.
    if (guard_->leave([&] { QDialog::focusNextPrevChild(next); }))
        return true;
    // A refused entry keeps the focus, unless Qt is asking because it was hidden or disabled.
    return focusWidget() && focusWidget()->isVisible() && focusWidget()->isEnabled();
}

// QDialog's own handler is not called, as it would reject the dialog on Esc and click a default
// button on Enter.
void StdForms::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        pressEnter();
    else if (event->key() == Qt::Key_Escape && escapeButton)
        escapeButton->click();
    else
        event->ignore();
}

void StdForms::pressEnter() {
    auto* focused = qobject_cast<QAbstractButton*>(focusWidget());
    // A focused button is what Enter presses, ahead of enterButton; a checkable one is left as it
    // is, and Enter goes on to the other two choices.
    if (focused && !focused->isCheckable())
        focused->click();
    else if (enterButton)
        press(enterButton);
    else
        focusNextPrevChild(true);
}

void StdForms::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && windowFlags().testFlag(Qt::FramelessWindowHint))
        windowHandle()->startSystemMove();
}

void StdForms::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = editMenu(*this);
    const std::vector<Shortcut> own = shortcuts();
    if (!own.empty())
        menu->addSeparator();
    for (const Shortcut& entry : own) {
        // The command is copied into the action, because popup returns at once and the list is
        // gone before an item is chosen.
        menu->addAction(entry.caption, this, [this, command = entry.command] {
            if (const auto output = runCommand(runtime_, command); !output)
                succeeded(runtime_, fail(output.error()));
        });
    }
    menu->popup(event->globalPos());
}

void StdForms::closeEvent(QCloseEvent* event) {
    // The title bar's close box is Esc; a form that no key closes stays.
    if (!released_ && escapeButton && escapeButton->isEnabled() && escapeButton->isVisible())
        QTimer::singleShot(0, escapeButton, [button = escapeButton] { button->click(); });
    // Setting this explicitly keeps every close request from closing the form before its release.
    // The click above waits for the event loop, so what it sets off runs after this event, and it
    // lapses if the button is deleted first.
    event->setAccepted(released_);
}

void StdForms::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isMinimized() || mayMinimise)
        return;
    QTimer::singleShot(0, this, [this] {
        // The state is looked at again, since the window may have been restored or released before
        // the timer ran.
        if (!isMinimized() || released_)
            return;
        // Only the minimised bit is cleared, so a maximised window comes back maximised.
        setWindowState(windowState() & ~Qt::WindowMinimized);
        activateWindow();
    });
}

void StdForms::paintEvent(QPaintEvent* /*event*/) {
    if (!windowFlags().testFlag(Qt::FramelessWindowHint))
        return;
    QPainter painter{this};
    painter.setPen(look::accent);
    // A one-pixel pen draws a rectangle one pixel beyond its width and height; unadjusted, the
    // right and bottom edges would fall outside the window.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

QColor formColor(const Runtime& runtime) {
    // Red is in the lowest byte and blue in the third: 33023, or 0x0080FF, gives red 255, green
    // 128, blue 0.
    const auto bgr = static_cast<int>(runtime.settings().variable("_xformrgb").integer());
    return {bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF};
}

} // namespace qn
