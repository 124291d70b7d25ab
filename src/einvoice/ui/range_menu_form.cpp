/*
 * Shows four large tiles that lead to buying a range, switching, adjusting and leaving. A purchase
 * runs the entry form, checks that its three parts are filled and records it; the other two open
 * the same form in different modes. The menu closes after a recorded purchase or on cancel.
 */
#include "einvoice/ui/range_menu_form.h"

#include "core/messages.h"
#include "einvoice/ranges/purchases.h"
#include "einvoice/ui/current_purchase_form.h"
#include "einvoice/ui/range_entry_form.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/form/slabel.h"
#include "forms/ui/look/layouts.h"
#include "forms/ui/look/look.h"
#include "platform/base/text.h"

#include <QGridLayout>

namespace qn {
namespace {

// The mode goes in as the form's first argument, "1" for the switch and "2" for the adjustment.
// The form's answer is dropped; a failure is passed on.
Result<> openCurrentPurchase(Runtime& runtime, const char* mode) {
    TRY(CurrentPurchaseForm{runtime}.run({mode}));
    return {};
}

} // namespace

RangeMenuForm::RangeMenuForm(Runtime& runtime) : StdForms{runtime, "stdforms", "發票管理視窗"} {
    setCondflag(Mode::Edit);
    hideTitleBar();
    pxytype = 5;
}

Result<> RangeMenuForm::build() {
    using namespace layout;
    const auto tile = [this](const char* name, const char* caption, const char* file, Action click) {
        SCmdBtn* made = button(name, caption, std::move(click))->setPicture(file);
        made->setMinimumSize(200, 80);
        setFontSize(*made, 20);
        return made;
    };
    SCmdBtn* buy = tile("Scmdbtn1", "購買設定", "qnadd.bmp", [this] { succeeded(runtime(), purchase()); });
    SCmdBtn* change = tile("Scmdbtn3", "更換發票", "qnrefresh.bmp",
                           [this] { succeeded(runtime(), openCurrentPurchase(runtime(), "1")); });
    SCmdBtn* adjust = tile("Scmdbtn4", "調整發票", "qnedit.bmp",
                           [this] { succeeded(runtime(), openCurrentPurchase(runtime(), "2")); });
    SCmdBtn* cancel = tile("Scmdbtn2", "取消", "del.png", [this] { release(); });
    escapeButton = cancel;
    cancels(*cancel);
    setLayout(column({label("Slabel1", windowTitle())->asHeading(), grid({{buy, change}, {adjust, cancel}})}));
    buy->setFocus();
    return {};
}

// The range is a reference into the entry form, which therefore has to live until the purchase is
// recorded. Cancelling leaves the range empty, so it ends in the same message as a missing part.
// In that case, as after a failure, nothing is released and the menu stays open for another try.
Result<> RangeMenuForm::purchase() {
    RangeEntryForm entry{runtime()};
    TRY(entry.run());
    const NumberRange& range = entry.range();
    if (isBlank(range.track) || isBlank(range.first) || isBlank(range.last)) {
        msgbox(runtime(), "S 輸入資料不完整,請檢查", "S The entry is incomplete; please check it");
        return {};
    }
    const QString serial = TRY(recordPurchase(runtime(), range));
    msgbox(runtime(), "S新增購買發票序號:" + serial, "SNew purchase serial: " + serial);
    release();
    return {};
}

} // namespace qn
