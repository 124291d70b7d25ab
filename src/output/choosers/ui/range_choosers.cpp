/*
 * Builds the from-to rows of a query form and fills their boxes with starting values. A host makes
 * the chooser, sets the display properties of its boxes and then calls `start`, which turns those
 * properties into a `RangeStart` for each box and looks the value up. Boxes for dates and numbers
 * have one way of looking it up, boxes for codes have three.
 */
#include "output/choosers/ui/range_choosers.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "forms/ui/form/std_forms.h"
#include "forms/ui/look/layouts.h"
#include "output/choosers/range_start.h"
#include "output/ui/right_click.h"
#include "platform/base/text.h"

#include <QBoxLayout>

namespace qn {
namespace {

// None for a number other than 1 or 2, and the box then keeps the value it has.
std::optional<RangeStart> startOf(int pdispvalue, const QString& column, const QString& source) {
    if (pdispvalue != RangeStart::Lowest && pdispvalue != RangeStart::Highest)
        return {};
    return RangeStart{static_cast<RangeStart::End>(pdispvalue), trim(column), trim(source)};
}

Result<> startKeyBox(BGetKey& box, const RangeStart& start) {
    Runtime& runtime = box.form().runtime();
    const bool byQuery = runtime.settings().isOn(setting::lookUpByQuery);
    // A server view goes to the server whatever the setting says. Otherwise the setting decides
    // between the true minimum or maximum and the value of the first or last row in the present
    // order.
    const Result<Value> value = (box.pSqlview ? extremeOnServer : byQuery ? extremeValue : endValue)(runtime, start);
    if (value) {
        // A null is shown as one blank.
        box.setValue(value->isNull() ? " " : *value);
    } else if (box.pSqlview) {
        // Counts as success after the message, so the form still opens and the second box gets its
        // turn. A failure of the local lookups goes back to the caller instead.
        reportQuietly(value.error());
        msgbox(runtime, "W通道無法建立,請重新進入", "WThe connection can not be established, please re-enter");
    } else {
        return fail(value.error());
    }
    return {};
}

} // namespace

RangeChooser::RangeChooser(StdForms& form, const QString& caption)
    : QWidget{&form}, Slabel1(form.label("Slabel1", caption)), Slabel2(form.label("Slabel2", "至")) {}

// Works only after `arrange` has made `line_`. Of two tools put behind the same box, the later one
// stands nearer to it.
void RangeChooser::addBehind(QWidget* box, QWidget* tool) {
    line_->insertWidget(line_->indexOf(box) + 1, tool);
}

void RangeChooser::arrange(EntryBox& first, EntryBox& last) {
    line_ = layout::row({Slabel1, &first, Slabel2, &last, layout::stretch});
    setLayout(line_);
    for (QWidget* target : QWidgetList{Slabel1, Slabel2, &last}) {
        onRightClick(*target, [&first, &last] {
            // The entry in progress is committed first, so that a value just typed is the one
            // copied. If it is refused, nothing is copied.
            if (last.form().commitEntry())
                last.setValue(first.value());
        });
    }
}

PChoiceX::PChoiceX(StdForms& form, const Value& value)
    : RangeChooser{form, "查詢範圍 從"}, xbeginno(form.add<STextBox>("xbeginno", value)),
      xendno(form.add<STextBox>("xendno", value)) {
    arrange(*xbeginno, *xendno);
}

Result<> PChoiceX::start() {
    // The first failure ends the loop and is returned, with the second box not looked up.
    for (STextBox* box : {xbeginno, xendno}) {
        if (const auto start = startOf(box->pdispvalue, box->pdispkey, box->pdispselect))
            box->setValue(TRY(extremeValue(box->form().runtime(), *start)));
    }
    return {};
}

PChoiceW::PChoiceW(StdForms& form)
    : RangeChooser{form, "查詢代號 從"}, xbeginno(form.add<BGetKey>("xbeginno")), xendno(form.add<BGetKey>("xendno")) {
    arrange(*xbeginno, *xendno);
}

Result<> PChoiceW::start() {
    for (BGetKey* box : {xbeginno, xendno}) {
        if (const auto start = startOf(box->pdispvalue, box->pshowkey, box->pshowselect))
            TRY(startKeyBox(*box, *start));
    }
    return {};
}

} // namespace qn
