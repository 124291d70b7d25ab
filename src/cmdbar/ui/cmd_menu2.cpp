/*
 * Runs the edit-only command bar: clicks call the methods of its cycle, which comes back through
 * the EditOnlyHost overrides to set the form's mode, swap the enabled buttons, test rows and
 * refresh or release the form. Adjustment is handed to the function shared with the full command
 * bar.
 */
#include "cmdbar/ui/cmd_menu2.h"

#include "cmdbar/positions.h"
#include "cmdbar/ui/cmd_menu.h"
#include "core/runtime.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/form/std_forms.h"

namespace qn {

// The cycle receives `setup` during construction, which works because the class declares `setup`
// first.
CmdMenu2::CmdMenu2(StdForms& form) : ButtonRow{form, editOnlyButtons()}, cycle_(form.runtime(), *this, setup) {
    const std::pair<const char*, void (EditOnlyCycle::*)()> actions[] = {
        {"savebtn", &EditOnlyCycle::save},   {"abortbtn", &EditOnlyCycle::undo}, {"prnbtn", &EditOnlyCycle::print},
        {"closebtn", &EditOnlyCycle::close}, {"editbtn", &EditOnlyCycle::edit},  {"seabtn", &EditOnlyCycle::search},
        {"showbtn", &EditOnlyCycle::adjust},
    };
    for (const auto& [name, action] : actions)
        connect(button(name), &QAbstractButton::clicked, this, [this, action] { (cycle_.*action)(); });
    // Takes away the tips that ButtonRow set from the table, so the buttons listed here show none.
    for (const auto& [name, action] : actions)
        button(name)->setToolTip({});
    if (form.runtime().settings().isOn(setting::hideAdjustment)) {
        button("showbtn")->setEnabled(false);
        button("showbtn")->hide();
    }
    guardRights();
}

FormProperties& CmdMenu2::properties() {
    return form_;
}

void CmdMenu2::setMode(Mode mode) {
    form_.setCondflag(mode);
}

QString CmdMenu2::caption() const {
    return form_.windowTitle();
}

void CmdMenu2::showEntry(bool entry) {
    // Save and undo are on exactly when the other four are off. `showbtn` is not named, so it
    // keeps its state through an entry.
    apply({{"savebtn", entry},
           {"abortbtn", entry},
           {"prnbtn", !entry},
           {"closebtn", !entry},
           {"editbtn", !entry},
           {"seabtn", !entry}});
}

Result<bool> CmdMenu2::meets(const QString& condition, const Row& row) {
    // An expression that fails passes its error to the caller and does not count as a condition
    // that is not met.
    const Value met = TRY(form_.evaluate(condition, row));
    return met.logical();
}

void CmdMenu2::refresh() {
    form_.refresh();
}

void CmdMenu2::adjust() {
    openAdjustment(form_);
}

void CmdMenu2::release() {
    form_.release();
}

} // namespace qn
