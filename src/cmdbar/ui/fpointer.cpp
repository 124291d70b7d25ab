/*
 * Puts the record moves behind a row of buttons: a click calls RecordMoves, which calls back
 * through the NavigatorHost overrides to read the shown key, switch the buttons, beep and refresh
 * the form. The browse button is only found and shown or hidden here; its click is left to the
 * host.
 */
#include "cmdbar/ui/fpointer.h"

#include "cmdbar/positions.h"
#include "core/messages.h"
#include "core/runtime.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/form/std_forms.h"

#include <QApplication>

namespace qn {

// `moves_` keeps a reference to `setup`, so values that the form sets after construction count
// from the next move on.
FPointer::FPointer(StdForms& form)
    : ButtonRow{form, navigatorButtons()}, topbtn(button("topbtn")), backbtn(button("backbtn")),
      nextbtn(button("nextbtn")), endbtn(button("endbtn")), browbtn(button("browbtn")),
      moves_(form.runtime(), *this, setup) {
    if (form.runtime().settings().is(setting::hideBrowse, '!'))
        browbtn->hide();
    connect(topbtn, &QAbstractButton::clicked, this, [this] { moves_.top(); });
    connect(backbtn, &QAbstractButton::clicked, this, [this] { moves_.back(); });
    connect(nextbtn, &QAbstractButton::clicked, this, [this] { moves_.next(); });
    connect(endbtn, &QAbstractButton::clicked, this, [this] { moves_.end(); });
}

void FPointer::onoffbtn(int where) {
    ButtonStates buttons = states();
    qn::onoffbtn(buttons, where);
    apply(buttons);
}

void FPointer::onoffpor(std::span<const QString> codes) {
    ButtonStates buttons = states();
    qn::onoffpor(buttons, codes);
    apply(buttons);
}

void FPointer::enableAll(bool enabled) {
    // Takes no account of the position: enabling turns on all five, even at the first or last
    // record, until onoffbtn or onoffpor sets them again.
    for (PictureButton* each : {topbtn, backbtn, nextbtn, endbtn, browbtn})
        each->setEnabled(enabled);
}

FormProperties& FPointer::properties() {
    return form_;
}

Value FPointer::shownKey() {
    const Result<Value> key = form_.evaluate(setup.psqlpkobj);
    // A key expression that fails is reported quietly and gives an empty text, so the step still
    // runs its search and does not stop here.
    if (!key) {
        reportQuietly(key.error());
        return "";
    }
    return *key;
}

void FPointer::bell() {
    QApplication::beep();
}

void FPointer::refresh() {
    form_.refresh();
}

} // namespace qn
