/*
 * Asks the focused entry whether it may be left. A planned move goes through leave, which asks
 * first and moves only on acceptance; a move Qt has already begun comes through leaving, which
 * puts the focus back and tells the refusal from the event loop. busy_ is set while an entry is
 * asked, a refusal told or a checked move made, so that focus changes these set off are not
 * checked again.
 */
#include "forms/ui/form/focus_guard.h"

#include "forms/ui/entry/entry_behaviour.h"
#include "forms/ui/form/std_forms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScopedValueRollback>
#include <QShortcutEvent>
#include <QTimer>

namespace qn {

FocusGuard::FocusGuard(StdForms& form) : QObject{&form}, form_(form) {}

bool FocusGuard::settle() {
    // A refusal still waiting to be told counts as one, so settle and leave fail until its message
    // is done.
    if (swallowing_)
        return false;
    EntryBehaviour* entry = EntryBehaviour::of(form_.focusWidget());
    const Verdict refusal = entry ? ask(*entry) : Verdict{};
    if (refusal)
        tell(*refusal);
    return !refusal;
}

bool FocusGuard::leave(const std::function<void()>& move) {
    if (!settle())
        return false;
    const QScopedValueRollback checked{busy_, true};
    move();
    return true;
}

void FocusGuard::leaving(EntryBehaviour& entry) {
    const Verdict refusal = swallowing_ ? Verdict{} : ask(entry);
    if (!refusal)
        return;
    swallowing_ = true;
    qApp->installEventFilter(this);
    entry.control().setFocus();
    // A box opened from here would run its event loop in the middle of Qt's change of focus.
    QTimer::singleShot(0, this, [this, refusal] {
        tell(*refusal);
        qApp->removeEventFilter(this);
        swallowing_ = false;
    });
}

void FocusGuard::watchHotKey(QWidget& button) {
    button.installEventFilter(this);
}

bool FocusGuard::eventFilter(QObject* watched, QEvent* event) {
    if (swallowing_) {
        const auto* widget = qobject_cast<QWidget*>(watched);
        // Only input for the form's own window is dropped; a message box is another window and can
        // still be answered.
        return widget && widget->window() == &form_ && (event->isInputEvent() || event->type() == QEvent::Shortcut);
    }
    if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(event)->isAmbiguous())
        return false;
    form_.press(qobject_cast<QAbstractButton*>(watched));
    return true;
}

Verdict FocusGuard::ask(EntryBehaviour& entry) {
    if (busy_ || !entry.commit || !entry.isOpen() || !form_.isVisible())
        return {};
    const QScopedValueRollback asking{busy_, true};
    return entry.commit();
}

void FocusGuard::tell(const Refusal& refusal) {
    const QScopedValueRollback telling{busy_, true};
    if (!refusal.message.isEmpty())
        showEntryMessage(form_.runtime(), refusal.message);
    if (refusal.then)
        refusal.then();
    form_.activateWindow();
}

} // namespace qn
