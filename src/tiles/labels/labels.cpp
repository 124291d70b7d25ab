/*
 * Fills the label form's boxes from one goods row and, when the settings ask for it, a scale
 * reading. Both touches turn the goods number into a key, read the row through a local Catalogue,
 * write the boxes and then move the focus whether or not a row was found. Goods that are not found
 * give no message and leave the goods boxes as they were. The scale's port and tries come from the
 * profile, and both touches share one weighing helper.
 */
#include "tiles/labels/labels.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "platform/base/text.h"
#include "sales/catalogue.h"
#include "tiles/touch.h"

namespace qn::tiles {

using namespace sales;

namespace {

const QStringList labelFields{"goodno", "goodname", "spec", "unit", "wunit", "wgprice"};

// A failed reading shows the message and then counts as zero, so a caller cannot tell it from a
// scale that really read zero. touchPriceLabel relies on this: zero means no print.
Decimal weightOf(Runtime& runtime, Host& host, SettingField port, SettingField tries) {
    const std::optional<Weighing> read = weigh(host.scale(), runtime.settings(), WeightForm::Number, port, tries);
    if (!read)
        msgbox(runtime, noWeightRead.chinese, noWeightRead.english);
    return read ? read->weight : Decimal{};
}

} // namespace

Result<> touchLabel(Runtime& runtime, Host& host, const QString& pgoodno, const LabelProfile& profile) {
    const QString key = goodsKey(pgoodno);
    if (key.isEmpty())
        return {};
    Catalogue catalogue{runtime, false};
    const std::optional<Row> goods = TRY(catalogue.goods(TRY(resolvedGoodno(catalogue, key)), labelFields));
    if (goods) {
        const auto text = [&](const char* field) { return Value{trimRight((*goods)[field].text())}; };
        host.setBox(Box::fgetkey2, text("goodno"));
        host.setBox(Box::getkey4, text("goodname"));
        host.setBox(Box::getkey1, text("spec"));
        host.setBox(Box::getkey3, text("unit"));
        host.setBox(Box::getkey5, text("wunit"));
        host.setBox(Box::getkey8, (*goods)["wgprice"].number());
        host.setBox(Box::getkey7, 1);
        // With the scale switched off the weight is 1 here, whereas touchPriceLabel writes 0 in
        // that case.
        host.setBox(Box::getkey6, runtime.settings().isOn(profile.scaleOn)
                                      ? weightOf(runtime, host, profile.port, profile.tries)
                                      : Decimal{1});
    }
    host.focus(Box::stextbox4);
    host.setBox(Box::stextbox4, "");
    host.setBox(Box::stextbox5, "商品");
    return {};
}

Result<> touchPriceLabel(Runtime& runtime, Host& host, const QString& pgoodno, const PriceLabelProfile& profile) {
    // The key is exactly twenty characters, cut or padded with spaces, so the blank test has to
    // trim it first. The padded form also goes into the box.
    const QString key = pgoodno.left(20).leftJustified(20);
    if (trim(key).isEmpty()) {
        host.focus(Box::getkey1);
        return {};
    }
    Catalogue catalogue{runtime, false};
    const std::vector<Row> found = sortedBy(
        TRY(catalogue.rows(table::goods, {{"goodno", key}}, labelFields + QStringList{"gw", "effdays"})), {"goodno"});
    if (!found.empty()) {
        const Row& goods = found.front();
        const auto text = [&](const char* field) { return Value{trimRight(goods[field].text())}; };
        host.setBox(Box::getkey1, key);
        host.setBox(Box::stextbox1, text("goodname"));
        host.setBox(Box::stextbox2, text("spec"));
        host.setBox(Box::stextbox3, text("unit"));
        host.setBox(Box::stextbox4, text("wunit"));
        host.setBox(Box::stextbox5, goods["gw"].number());
        host.setBox(Box::getkey3, goods["wgprice"].number());
        host.setBox(Box::getkey4, 1);
        const QDate packed = host.box(Box::getkey6).date();
        // The expiry is the packing date plus the shelf days: 1 March with effdays 30 gives 31
        // March. Without a valid packing date the box gets an empty date.
        host.setBox(Box::getkey5, packed.isValid() ? packed.addDays(goods["effdays"].integer()) : QDate{});
        const Decimal weight =
            runtime.settings().isOn(profile.scaleOn) ? weightOf(runtime, host, profile.port, profile.tries) : Decimal{};
        host.setBox(Box::getkey2, weight);
        // The click comes after every box is filled, because the host's button acts on the form as
        // it stands. A zero weight, from a failed reading or a scale switched off, never prints.
        if (!weight.isZero() && runtime.settings().isOn(profile.printAtOnce))
            host.click(Click::scmdbtn2);
    }
    host.focus(Box::getkey1);
    return {};
}

} // namespace qn::tiles
