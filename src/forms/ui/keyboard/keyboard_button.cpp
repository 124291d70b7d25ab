/*
 * Follows the focus through the form to remember an entry box, and on a click runs the keyboard
 * form on that box's value. A changed answer is entered in the box and committed as if it had been
 * typed there.
 */
#include "forms/ui/keyboard/keyboard_button.h"

#include "core/runtime.h"
#include "forms/ui/entry/entry_box.h"
#include "forms/ui/form/std_forms.h"

#include <QApplication>

#include <algorithm>

namespace qn {

KeyboardButton::KeyboardButton(StdForms& form) : PictureButton{form, "keyboard.jpg"}, form_(form) {
    setFocusPolicy(Qt::NoFocus);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focused) { focusMoved(focused); });
    connect(this, &QToolButton::clicked, this, &KeyboardButton::edit);
}

void KeyboardButton::focusMoved(QWidget* focused) {
    if (!focused || focused->window() != &form_)
        return;
    // True for the control itself as well as for what lies inside it.
    const auto holds = [focused](const QWidget* control) { return control->isAncestorOf(focused); };
    if (std::ranges::any_of(passedOver_, holds))
        return;
    if (std::ranges::any_of(excluded_, holds))
        pobjname_.clear();
    else if (auto* box = qobject_cast<EntryBox*>(focused))
        pobjname_ = box;
}

void KeyboardButton::edit() {
    EntryBox* box = pobjname_;
    if (!box || box->isReadOnly() || !form_.focus(box))
        return;
    const Value held = box->value();
    const Result<Value> typed = form_.runtime().run("qnkeyboard", {held, box->echoMode() != QLineEdit::Normal});
    if (!typed) {
        showEntryMessage(form_.runtime(), typed.error().message);
    } else if (*typed != held) {
        // An answer equal to the held value, as after the close key, does not get here, so nothing
        // is committed.
        box->enter(*typed);
        form_.commitEntry();
    }
}

} // namespace qn
