/*
 * Takes in a bought number range, as a track with a first and a last number, and keeps it for the
 * caller to read after the form has run. The boxes are filled from the keypad or by a fetch, and
 * either way the range is taken from them when the entry is accepted. Where typing is locked, init
 * leaves the fetch as the way to fill them.
 */
#include "einvoice/ui/range_entry_form.h"

#include "core/change_log.h"
#include "core/runtime.h"
#include "einvoice/positions.h"
#include "einvoice/ranges/range_fetch.h"
#include "einvoice/ui/keypad.h"
#include "forms/ui/entry/stext_box.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/look/layouts.h"
#include "forms/ui/look/look.h"
#include "platform/base/tr.h"

#include <QBoxLayout>

namespace qn {
namespace {

struct RangeEntryFormTexts {
    Q_DECLARE_TR_FUNCTIONS(RangeEntryFormTexts)
};

} // namespace

RangeEntryForm::RangeEntryForm(Runtime& runtime) : StdForms{runtime, "idnoadd2", "統一編號輸入視窗"} {
    setCondflag(Mode::Edit);
    hideTitleBar();
}

Result<> RangeEntryForm::build() {
    using namespace layout;
    auto* keypad = new Keypad{*this};
    track_ = addBox("Stextbox1", {}, 2, *keypad);
    first_ = addBox("Stextbox2", "99999999", numberLength, *keypad);
    last_ = addBox("Stextbox3", "99999999", numberLength, *keypad);
    SCmdBtn* fetcher = button("Scmdbtn44", "取號", [this] { fetch(); })->setPicture("readbtn.jpg");
    fetcher->setVisible(runtime().settings().isOn(setting::electronicInvoices));

    QBoxLayout* keys = row({keypad->letters(14), keypad->digits(2, 1)});
    keys->insertSpacing(1, 2 * look::gap);
    // The spacing inserted at index 1 falls between the letters and the digits. Both panels are
    // kept as fields because init shows one and hides the other.
    keys_ = panel("Keypad", keys);
    lockNotice_ =
        panel("Container4",
              row({RangeEntryFormTexts::tr("The numbers cannot be typed; fetch them from the platform"), stretch}));

    SCmdBtn* accept = button("Scmdbtn13", "確定", [this] {
        finish("Scmdbtn13", "購買設定確定", {track_->value().text(), first_->value().text(), last_->value().text()});
    });
    SCmdBtn* cancel = button("Scmdbtn11", "取消", [this] { finish("Scmdbtn11", "購買設定取消", {}); });
    cancels(*cancel);
    setLayout(column({row({"字軌", track_, "發票", first_, "~", last_, stretch, fetcher}), keys_, lockNotice_,
                      row({stretch, accept->setPicture("ok.png"), cancel->setPicture("del.png")})}));
    return {};
}

// The box is one column wider than the text it admits, so a two-byte track gets three columns.
// Serving it ties the box to the shared keypad.
STextBox* RangeEntryForm::addBox(const QString& name, const QString& mask, int width, Keypad& keypad) {
    auto* box = add<STextBox>(name, "", mask);
    box->setMaxBytes(width);
    box->setColumns(width + 1);
    setFontSize(*box, 22);
    keypad.serve(*box);
    return box;
}

Result<> RangeEntryForm::init(const Arguments& /*arguments*/) {
    const bool locked = isTypingLocked(runtime().settings());
    for (STextBox* box : {track_, first_, last_})
        box->setEnabled(!locked);
    keys_->setVisible(!locked);
    lockNotice_->setVisible(locked);
    // A disabled box cannot take the focus, so it goes to the fetch button, looked up by the name
    // given in build.
    focus(locked ? control("Scmdbtn44") : track_);
    centre();
    return {};
}

// Without a result the boxes keep what they held. A fetched range is not yet the answer of the
// form: that takes the accept button.
void RangeEntryForm::fetch() {
    if (const std::optional<NumberRange> fetched = fetchRange(runtime(), patience)) {
        track_->setValue(fetched->track);
        first_->setValue(fetched->first);
        last_->setValue(fetched->last);
    }
}

// Both buttons end here; cancelling hands in an empty range. The range is stored before the
// release, since the caller reads it once the form has closed.
void RangeEntryForm::finish(const QString& pressed, const QString& note, const NumberRange& range) {
    range_ = range;
    insertlog(runtime(), {.sysname = windowTitle(), .cmdname = pressed, .transnote = note});
    release();
}

} // namespace qn
