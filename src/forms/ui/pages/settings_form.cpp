/*
 * Ties the controls of a settings page to the places they edit. addPage makes, loads and registers
 * them; then user changes arrive in changed and program changes in put, and both update every
 * control of the same place. save reads the controls back into a copy of the settings and hands
 * that to write, so the live settings are not edited directly.
 */
#include "forms/ui/pages/settings_form.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "forms/pages/stored_values.h"
#include "forms/ui/entry/value_control.h"
#include "forms/ui/pages/entry_controls.h"
#include "forms/ui/pages/page_layout.h"

#include <algorithm>

namespace qn {

SettingsForm::SettingsForm(Runtime& runtime, const QString& name, const QString& caption, QString savedMessage)
    : StdForms{runtime, name, caption}, savedMessage_(std::move(savedMessage)) {
    setCondflag(Mode::Edit);
    hideTitleBar();
}

QString SettingsForm::shown(const page::Place& place) const {
    // A control that could not show the stored value does not speak for it until it is changed.
    // Until then the stored text is given, so saving an untouched page keeps that value.
    const Held* held = find(place);
    return held && !held->leftAlone ? page::storedText(held->entry, held->control->value())
                                    : page::read(runtime().settings(), place);
}

void SettingsForm::put(const page::Place& place, const QString& stored) {
    keepOnEscape();
    for (Held& held : held_) {
        if (held.entry.place == place) {
            held.control->setValue(page::shownValue(held.entry, stored));
            held.leftAlone = false;
        }
    }
}

QWidget* SettingsForm::controlAt(const page::Place& place) const {
    const Held* held = find(place);
    // The cast goes across from the value interface to the widget that implements it.
    return held ? dynamic_cast<QWidget*>(held->control) : nullptr;
}

Value SettingsForm::openForm(const QString& name, const Arguments& arguments) {
    const Result<Value> answer = runtime().run(name, arguments);
    if (!answer)
        succeeded(runtime(), fail(answer.error()));
    return answer.value_or(Value{});
}

void SettingsForm::save() {
    // The entry in progress is committed first, so that its value is among those saved; if that is
    // refused, nothing is written.
    if (!commitEntry())
        return;
    // The copy is taken now, not when the form opened, so places this form does not hold keep
    // their present values.
    Settings edited = runtime().settings();
    for (const Held& held : held_)
        page::write(edited, held.entry.place, shown(held.entry.place));
    if (!succeeded(runtime(), write(std::move(edited))))
        return;
    msgbox(runtime(), savedMessage_);
    release();
}

Result<QLayout*> SettingsForm::addPage(const page::Page& page) {
    return page::layOut(page, [this](const page::Entry& entry) { return addControl(entry); });
}

Result<> SettingsForm::write(Settings edited) {
    return runtime().saveSettings(std::move(edited));
}

Result<QWidget*> SettingsForm::addControl(const page::Entry& entry) {
    const page::Control made = TRY(page::makeControl(*this, entry));
    // An entry that holds a setting must be of a kind whose control is a ValueControl; for any
    // other, this reference cast throws.
    if (entry.holdsSetting())
        hold(entry, dynamic_cast<ValueControl&>(*made.control));
    if (entry.isHidden)
        made.whole->hide();
    // Comes after loading, so an override finds the control with its stored value.
    added(entry, *made.control);
    return made.whole;
}

void SettingsForm::hold(const page::Entry& entry, ValueControl& control) {
    const QString stored = page::read(runtime().settings(), entry.place);
    // The value is set before onChange is attached, so that loading does not count as a change and
    // Esc still cancels.
    control.setValue(page::shownValue(entry, stored));
    // The handler below keeps a reference to this element. That holds because a deque does not
    // move its elements when one is added at the end; a vector could.
    Held& held = held_.emplace_back(entry, &control, !page::canShow(entry, stored));
    control.onChange = [this, &held] { changed(held); };
}

void SettingsForm::changed(Held& source) {
    keepOnEscape();
    for (Held& held : held_) {
        if (held.entry.place != source.entry.place)
            continue;
        // Any change to a place ends leftAlone for all its controls, so shown reads them from now
        // on. If two controls share a place, the second is given the first one's new value.
        held.leftAlone = false;
        if (&held != &source)
            held.control->setValue(source.control->value());
    }
    // The action runs last, so it finds all controls of the place already in step.
    if (source.entry.action)
        source.entry.action(*this);
}

void SettingsForm::keepOnEscape() {
    // Cancelling would throw the changes away; only the cancel picture itself may do that now.
    escapeButton.clear();
}

const SettingsForm::Held* SettingsForm::find(const page::Place& place) const {
    // Gives the first of several controls for a place; put and changed keep the others equal to
    // it.
    const auto found = std::ranges::find_if(held_, [&](const Held& held) { return held.entry.place == place; });
    return found == held_.end() ? nullptr : &*found;
}

} // namespace qn
