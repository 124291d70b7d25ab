/*
 * Runs the full command bar: each click calls a method of the edit cycle, and the cycle calls back
 * through the EntryHost overrides here to reach the form, the bar's own buttons or the navigator.
 * The navigator is looked up by the form's `pPointer` at each call, and a form without one simply
 * skips those steps. The opening of the adjustment form is a free function, because the edit-only
 * bar uses it too.
 */
#include "cmdbar/ui/cmd_menu.h"

#include "cmdbar/positions.h"
#include "cmdbar/ui/fpointer.h"
#include "core/messages.h"
#include "core/runtime.h"
#include "forms/ui/entry/entry_box.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/form/std_forms.h"
#include "platform/base/text.h"

namespace qn {

// `setup` is declared before `cycle_` in the class, so it is already constructed when `cycle_`
// receives it; keep that order.
CmdMenu::CmdMenu(StdForms& form) : ButtonRow{form, commandButtons()}, cycle_(form.runtime(), *this, setup) {
    const std::pair<const char*, void (EditCycle::*)()> actions[] = {
        {"newbtn", &EditCycle::newRecord}, {"seabtn", &EditCycle::search},  {"editbtn", &EditCycle::edit},
        {"delbtn", &EditCycle::remove},    {"closebtn", &EditCycle::close}, {"savebtn", &EditCycle::save},
        {"abortbtn", &EditCycle::undo},    {"prnbtn", &EditCycle::print},   {"showbtn", &EditCycle::adjust},
    };
    // The result of `button` is used unchecked, so each name listed above must also be in the
    // table of commandButtons.
    for (const auto& [name, action] : actions)
        connect(button(name), &QAbstractButton::clicked, this, [this, action] { (cycle_.*action)(); });
    if (form.runtime().settings().isOn(setting::hideAdjustment)) {
        button("showbtn")->setEnabled(false);
        button("showbtn")->hide();
    }
    // Undo drops the entry anyway, so a click on it is a way out of one that cannot be made right, as F4 is.
    StdForms::cancels(*button("abortbtn"));
    guardRights();
}

void CmdMenu::onoffcmd(std::span<const QString> codes) {
    ButtonStates buttons = states();
    // The free function changes a copy of the states, which `apply` then writes back to the
    // buttons. The `qn::` is needed because the member of the same name hides it.
    qn::onoffcmd(buttons, codes);
    apply(buttons);
}

FormProperties& CmdMenu::properties() {
    return form_;
}

Mode CmdMenu::mode() const {
    return form_.pCondflag();
}

void CmdMenu::setMode(Mode mode) {
    form_.setCondflag(mode);
}

QString CmdMenu::caption() const {
    return form_.windowTitle();
}

QString CmdMenu::document() const {
    // The document is whatever the key box at this fixed path holds; a form without an entry box
    // there gives an empty text.
    const auto* key = form_.control<EntryBox>("form1.fgetkey1.text1");
    return key ? key->value().text() : QString{};
}

void CmdMenu::switchBar(std::span<const char* const> codes) {
    ButtonStates buttons = states();
    qn::onoffcmd(buttons, codes);
    apply(buttons);
}

FPointer* CmdMenu::navigator() const {
    return form_.control<FPointer>(form_.pPointer);
}

void CmdMenu::switchNavigator(std::span<const QString> codes) {
    if (FPointer* found = navigator())
        found->onoffpor(codes);
}

void CmdMenu::enableNavigator(bool enabled) {
    if (FPointer* found = navigator())
        found->enableAll(enabled);
}

void CmdMenu::focusKey() {
    if (QWidget* key = form_.control(form_.pGetkey))
        form_.focus(key);
}

void CmdMenu::refresh() {
    form_.refresh();
}

void CmdMenu::runSearch() {
    // Calling an empty std::function throws, so a host that sets no search gets a button that does
    // nothing.
    if (seekprg)
        seekprg();
}

void CmdMenu::runPrint() {
    if (printprg)
        printprg();
}

void CmdMenu::adjust() {
    openAdjustment(form_);
}

Result<> CmdMenu::prepareSave() {
    // A host without the hook counts as a success, so the save is not held up.
    return beforeSave ? beforeSave() : Result<>{};
}

void CmdMenu::release() {
    form_.release();
}

void openAdjustment(StdForms& form) {
    Runtime& runtime = form.runtime();
    const QString own = form.adjustmentName();
    const Routine* found = isIdentifier(own) ? runtime.registry().find(own) : nullptr;
    // The form's own adjustment is used only when its name is an identifier and is registered as a
    // form. If running it fails, the error is reported quietly and the standard form opens
    // instead.
    if (found && found->kind == Routine::Form) {
        const Result<Value> opened = runtime.run(own);
        if (opened)
            return;
        reportQuietly(opened.error());
    }
    // The standard form adjusts the program of the form itself, whatever `pscrprg` named.
    const QString program = "Scr_" + trim(form.objectName());
    // For a form object named `ord01` this is `Scr_ord01`. The standard form gets it twice, in the
    // variable and as its parameter, so the variable must be set before the run.
    runtime.settings().setVariable("cAdjPrgname", program);
    if (const Result<Value> standard = runtime.run("scr_stdadj", {program}); !standard)
        reportQuietly(standard.error());
}

} // namespace qn
