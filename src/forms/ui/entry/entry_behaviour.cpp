/*
 * Stands as an event filter before an entry control and its inner mouse surface. While the gate is
 * closed it swallows input; while it is open it turns focus changes, function keys, double clicks
 * and menu requests into calls on the form and on the hooks that the control has set. The gate is
 * worked out again whenever the form's mode, the pieces or newOnly_ change. Leaving a control goes
 * through the form's focus guard, which can put the focus back.
 */
#include "forms/ui/entry/entry_behaviour.h"

#include "core/runtime.h"
#include "forms/ui/entry/value_control.h"
#include "forms/ui/form/edit_menu.h"
#include "forms/ui/form/focus_guard.h"
#include "forms/ui/form/std_forms.h"
#include "forms/ui/look/look.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

namespace qn {
namespace {

bool isInput(const QEvent& event) {
    // These carry input too, but their classes do not derive from QInputEvent, so isInputEvent
    // misses them.
    static const QList<QEvent::Type> others{QEvent::InputMethod, QEvent::Shortcut, QEvent::DragEnter, QEvent::Drop};
    return event.isInputEvent() || others.contains(event.type());
}

/// The focus comes and goes with a menu or another window too; that is no entering or leaving.
bool isWithinWindow(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason;
}

/// The inner widget that gets the mouse in a control's place, if any.
QWidget* surfaceOf(QWidget& control) {
    if (auto* scrolling = qobject_cast<QAbstractScrollArea*>(&control))
        return scrolling->viewport();
    return control.findChild<QLineEdit*>({}, Qt::FindDirectChildrenOnly);
}

} // namespace

// The control's focus policy at this moment is the one that applyGate gives back when the gate
// opens. Inner widgets made later are not watched.
EntryBehaviour::EntryBehaviour(StdForms& form, QWidget& control, Pieces pieces)
    : QObject{&control}, form_(form), control_(control), pieces_(pieces), openPolicy_(control.focusPolicy()) {
    control.installEventFilter(this);
    if (QWidget* surface = surfaceOf(control))
        surface->installEventFilter(this);
    connect(&form, &StdForms::modeChanged, this, &EntryBehaviour::applyGate);
    // The signal tells of later changes only, so the present mode is applied here.
    applyGate();
}

EntryBehaviour* EntryBehaviour::of(const QWidget* control) {
    return control ? control->findChild<EntryBehaviour*>({}, Qt::FindDirectChildrenOnly) : nullptr;
}

bool EntryBehaviour::isOpen() const {
    return !pieces_.testFlag(Gate) || (newOnly_ ? form_.pCondflag() == Mode::New : form_.acceptsInput());
}

void EntryBehaviour::setPiece(Piece piece, bool on) {
    pieces_.setFlag(piece, on);
    applyGate();
}

void EntryBehaviour::setNewOnly(bool newOnly) {
    newOnly_ = newOnly;
    applyGate();
}

void EntryBehaviour::applyGate() {
    const bool open = isOpen();
    control_.setFocusPolicy(open ? openPolicy_ : Qt::NoFocus);
    control_.setProperty(look::closedProperty, !open);
    // A new policy does not take away a focus that is already held.
    if (!open)
        control_.clearFocus();
    control_.update();
}

bool EntryBehaviour::eventFilter(QObject* watched, QEvent* event) {
    if (!isOpen() && isInput(*event)) {
        // The wheel may still scroll what lies around the control.
        event->setAccepted(event->type() != QEvent::Wheel && event->type() != QEvent::DragEnter);
        // The control does not get the event, and one left accepted does not go on to its parent
        // either.
        return true;
    }
    switch (event->type()) {
    case QEvent::FocusIn:
        if (watched == &control_)
            entered(static_cast<QFocusEvent*>(event)->reason());
        // The focus may have been given up or moved on by entered; the control then must not act
        // as if it had it.
        return !control_.hasFocus();
    case QEvent::FocusOut:
        if (watched == &control_)
            left(static_cast<QFocusEvent*>(event)->reason());
        // If the focus is back after left, the control is spared the event and goes on looking
        // focused. During a popup it can hold the focus all along, so there the event has to pass.
        return control_.hasFocus() && isWithinWindow(static_cast<QFocusEvent*>(event)->reason());
    case QEvent::KeyPress:
        return pressed(*static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonRelease:
        // Only the release that ends the entering click selects; a later click leaves the caret
        // where it was put.
        if (std::exchange(selectAfterClick_, false))
            selectIfEmpty();
        return false;
    case QEvent::MouseButtonDblClick:
        if (!onPick || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        if (form_.focus(&control_))
            onPick();
        return true;
    case QEvent::ContextMenu:
        if (pieces_.testFlag(EditMenu) && form_.focus(&control_))
            editMenu(form_)->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        // Taken even without the EditMenu piece, so the widget's built-in menu does not open.
        event->accept();
        return true;
    default:
        return false;
    }
}

void EntryBehaviour::entered(Qt::FocusReason reason) {
    // The NoFocus policy stops Tab and clicks, but not a setFocus from code.
    if (!isOpen())
        return control_.clearFocus();
    if (reason == Qt::PopupFocusReason)
        return;
    switchLayout(true);
    // A click puts the caret down after this.
    selectAfterClick_ = reason == Qt::MouseFocusReason;
    selectIfEmpty();
    // Coming back from another window finds inside_ true and a reason from outside, so onEnter
    // does not run again. When a new window opens on this control the reason is the same, but
    // inside_ is still false, and it runs.
    if (onEnter && (!std::exchange(inside_, true) || isWithinWindow(reason)))
        onEnter();
}

void EntryBehaviour::left(Qt::FocusReason reason) {
    if (reason != Qt::PopupFocusReason)
        switchLayout(false);
    inside_ = !isWithinWindow(reason);
    // A control that is hidden or disabled loses the focus without its entry being checked.
    if (!inside_ && control_.isVisible() && control_.isEnabled())
        form_.focusGuard().leaving(*this);
}

QFocusEvent withoutSelecting(const QFocusEvent& event) {
    static const QList<Qt::FocusReason> selecting{Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::ShortcutFocusReason};
    // Only this copy is changed; the event filter has seen the true reason before the box gets the
    // event.
    return QFocusEvent{event.type(), selecting.contains(event.reason()) ? Qt::OtherFocusReason : event.reason()};
}

void EntryBehaviour::selectIfEmpty() {
    const auto* entry = dynamic_cast<ValueControl*>(&control_);
    // Called by name, as the widgets with this slot share no base class that declares it.
    if (pieces_.testFlag(SelectAll) && entry && entry->value().isEmpty())
        QMetaObject::invokeMethod(&control_, "selectAll");
}

void EntryBehaviour::switchLayout(bool entering) {
    Runtime& runtime = form_.runtime();
    // Asked again on leaving, so the English layout comes back only if the answer is still true
    // then.
    if (wantsPhonetic && wantsPhonetic() && runtime.settings().is(setting::keyboardLayouts, '!'))
        ignore(runtime.desktop().activateKeyboardLayout(entering ? KeyboardLayout::Chinese : KeyboardLayout::English));
}

bool EntryBehaviour::pressed(const QKeyEvent& key) {
    // Qt numbers the function keys in a row: F1 gives 1, F12 gives 12, and other keys fall outside
    // the range tested below.
    const int number = key.key() - Qt::Key_F1 + 1;
    if (key.modifiers() != Qt::NoModifier)
        return false;
    if (number == 2 && picksOnF2 && onPick) {
        onPick();
        return true;
    }
    if (number < 3 || number > 12 || !pieces_.testFlag(FunctionKeys))
        return false;
    if (number <= 4)
        pressCommandBar(number == 3 ? 'S' : 'U');
    else
        form_.focus(form_.control(form_.focusTarget(number)));
    return true;
}

// A button that takes no focus would not make the current control commit by leaving it, so
// commitEntry does that before the press. Without a command bar or a matching button the key does
// nothing, though pressed still consumes it.
void EntryBehaviour::pressCommandBar(QChar hotKey) {
    QAbstractButton* button = form_.control(form_.pcmdmenu) ? form_.hotKeyButton(hotKey) : nullptr;
    if (!button)
        return;
    // Undo drops the entry anyway, so it is the way out of one that cannot be made right.
    if (hotKey == 'U')
        button->click();
    else if (button->focusPolicy() != Qt::NoFocus || form_.commitEntry())
        form_.press(button);
}

} // namespace qn
