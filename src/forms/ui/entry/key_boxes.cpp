/*
 * Makes a key field of an entry box by hanging handlers on it. `lookUp` enters the chosen code as
 * if it had been typed, and `judge` decides on it when the box is left. The two share `picked_`,
 * which spares a chosen code a second search, and the form's `pFuture2`, which suspends the
 * judging while a look-up form is open. How strictly a code must match comes from the derived
 * class's `search`.
 */
#include "forms/ui/entry/key_boxes.h"

#include "core/runtime.h"
#include "forms/positions.h"
#include "forms/ui/form/std_forms.h"
#include "platform/base/text.h"

#include <QScopedValueRollback>

namespace qn {
namespace {

const QString lookUpIsOpen = "WINDOWS";

} // namespace

KeyEntry::KeyEntry(EntryBox& box) : box_(box) {
    const Runtime& runtime = box.form().runtime();
    box.setToolTip(runtime.text("按滑鼠二下可瀏覽資料", "Browsable data under the mouse two"));
    box.setUpperCase(runtime.settings().isOn(setting::upperCaseKeys));
    box.check = [this](const Value& code) { return judge(code); };
    box.behaviour().onPick = [this] { lookUp(); };
    box.behaviour().picksOnF2 = true;
    box.behaviour().onEnter = [&box] { box.form().pShowmark = false; };
}

void KeyEntry::setMainkey(bool mainKey) {
    mainKey_ = mainKey;
    box_.behaviour().setNewOnly(mainKey);
}

void KeyEntry::lookUp() {
    StdForms& form = box_.form();
    const std::shared_ptr<Cursor> record = box_.boundCursor();
    const RowNumber row = record ? record->rowNumber() : 0;
    const Result<Value> answer = [&]() -> Result<Value> {
        // With this mark set, `judge` passes everything while the look-up form has the focus. The
        // rollback restores the old text on the early returns of `TRY` too.
        const QScopedValueRollback open{form.pFuture2, lookUpIsOpen};
        Value chosen = TRY(form.runtime().run(pshowform, {box_.value(), pshowrow, pshowcol}));
        // A host's look-up form may have browsed the very cursor that the code is to be stored in.
        if (record && record->rowNumber() != row)
            TRY(record->goTo(row));
        return chosen;
    }();
    if (!answer)
        showEntryMessage(form.runtime(), answer.error().message);
    form.pShowmark = answer && !answer->isNull() && *answer != Value{noChoice};
    if (form.pShowmark) {
        picked_ = *answer;
        box_.enter(*answer);
    }
    form.activateWindow();
}

Verdict KeyEntry::judge(const Value& code) {
    StdForms& form = box_.form();
    // After A was picked, leaving the box with B forgets the pick, so an A typed later is searched
    // for like any other code.
    if (picked_ != code)
        picked_.reset();
    if (form.pFuture2 == lookUpIsOpen || code.isEmpty() || (picked_ && !isNewKey()))
        return {};

    // A prefix would refuse too much for a new key: with A12 on file, the free code A1 would count
    // as taken.
    const KeySearch how = isNewKey() && search() == KeySearch::Prefix ? KeySearch::Whole : search();
    const auto found = findKey(form.runtime(), *this, code, how);
    if (!found)
        return Refusal{found.error().message};
    if (isNewKey())
        return *found ? refusal("此編號已存在檔內", "This number already exists within the file") : Verdict{};
    if (!*found) {
        // An expression that cannot be evaluated counts as false, and the code is refused.
        const bool excused = box_.evaluate(pexitcond).value_or(false).logical();
        return excused ? Verdict{} : refusal("此資料不在檔內", "Numbers are not file");
    }
    form.pshowfind = **found;
    // The box's own bound cursor is never moved here: the code is stored after this check, and
    // would land in another row.
    const auto sought = how == KeySearch::Seek && !pSqlview ? form.cursor(trim(pshowselect)) : nullptr;
    if (const auto moved = sought && sought != box_.boundCursor() ? sought->goTo(**found) : true; !moved)
        return Refusal{moved.error().message};
    return {};
}

Refusal KeyEntry::refusal(const QString& chinese, const QString& english) const {
    const Runtime& runtime = box_.form().runtime();
    Refusal refused{runtime.text(chinese, english)};
    // On a touch screen there may be no key to rub the code out with.
    if (runtime.settings().variable("_xtouchmode") == Value{"!"})
        refused.then = [&box = box_] { box.clear(); };
    return refused;
}

bool KeyEntry::isNewKey() const {
    return mainKey_ && box_.form().pCondflag() == Mode::New;
}

FGetKey::FGetKey(StdForms& form, const QString& caption)
    : LabelledBox{form, caption, EntryBehaviour::Gate | EntryBehaviour::FunctionKeys | EntryBehaviour::EditMenu},
      KeyEntry{*Text1} {}

// `*this` is a `KeyEntry` as well, so without the cast the copy constructor would compete with the
// one that takes a box.
BGetKey::BGetKey(StdForms& form) : EntryBox{form}, KeyEntry{static_cast<EntryBox&>(*this)} {
    pshowcol = 5;
}

KeySearch BGetKey::search() const {
    return form().runtime().settings().isOn(setting::lookUpByQuery) ? KeySearch::Prefix : KeySearch::Seek;
}

} // namespace qn
