/*
 * Reads the promotions of the goods being sold and applies them to the line just written.
 * RetailTouch calls readPromotions before it changes the document and applyPromotions after the
 * line and its parts are in place; both work on the shared RetailSale. The timed promotion goes
 * first, because it may set stopped, which holds back the add-on and makes the last step take the
 * line out again.
 */
#include "sales/promotions.h"
#include "core/runtime.h"
#include "platform/base/text.h"
#include "sales/second_screen.h"
#include "tiles/retail/sale.h"

namespace qn::tiles {

using namespace sales;

namespace {

const HostTable timedTable{"promotion1"};
const HostTable quantityTable{"promotion2"};

/// The first row of the goods that is in force now.
Result<std::optional<Row>> running(RetailSale& sale, HostTable table, const QStringList& fields) {
    const std::vector<Row> rows =
        TRY(sale.touch.catalogue.rows(table, {{"goodno", sale.goodno}}, promotionFields + fields));
    const std::vector<Row> now = inForce(rows, sale.touch.runtime.clock().now());
    return now.empty() ? std::nullopt : std::optional{now.front()};
}

// Both price fields move together. okind is written when promoted is true and is otherwise left as
// it was.
Result<> setPrices(RetailSale& sale, Decimal price, bool promoted) {
    Changes changes{{"saleprice", price}, {"saleprice2", price}};
    if (promoted)
        changes.push_back({"okind", kind::promotion});
    return sale.touch.document.change(*sale.touched, changes);
}

Decimal minimumOf(const RetailSale& sale) {
    return (*sale.goods)["limitprice"].number();
}

Result<> raiseToMinimum(RetailSale& sale) {
    const Decimal first = TRY(sale.line(*sale.touched))["saleprice2"].number();
    return first < minimumOf(sale) ? setPrices(sale, minimumOf(sale), false) : Result<>{};
}

Result<> applyTimed(RetailSale& sale, const Row& promotion) {
    const Row line = TRY(sale.line(*sale.touched));
    // Applied once: on a line that the promotion priced already, a percentage would go on taking its share.
    if (kindOf(line) == kind::promotion && !sale.pricesReset)
        return {};
    const Decimal first = line["saleprice2"].number();
    const std::optional<Decimal> second = promotionPrice(promotion, first, sale.touch.decimals);
    if (!second)
        return {};
    const Decimal minimum = minimumOf(sale);
    // A price that was not preset is replaced outright, without a look at the minimum. A preset
    // price gives way just to a lower one: from 100 with a promotion at 80, a minimum of 70 gives
    // 80 and a minimum of 90 gives 90, unmarked. A preset 75 against 80 stays 75, or rises to the
    // minimum.
    if (!sale.preset)
        return setPrices(sale, *second, true);
    if (first > *second)
        return *second < minimum ? setPrices(sale, minimum, false) : setPrices(sale, *second, true);
    return setPrices(sale, std::max(first, minimum), false);
}

Result<> timedPromotion(RetailSale& sale) {
    if (sale.touch.settings().isOn(sale.profile.timedPromotions)) {
        if (!sale.timed) {
            if (sale.preset)
                TRY(raiseToMinimum(sale));
        } else if (sale.timedToday) {
            TRY(applyTimed(sale, *sale.timedToday));
        } else if (isDaySet(*sale.timed, 10)) {
            // A promotion is running but not on this weekday, and day10 is set: the sale is called
            // off. With day10 clear the line keeps its price.
            sale.stopped = true;
        }
    }
    // Outside the switch, because price breaks or the minimum may have changed the line even with
    // timed promotions off.
    if (sale.rowsOnScreen())
        updscr2item(sale.touch.runtime.tables(), {TRY(sale.screenRowOf(TRY(sale.line(*sale.touched))))});
    return {};
}

Result<> quantityPromotion(RetailSale& sale) {
    if (!sale.touch.settings().isOn(sale.profile.quantityPromotions) || sale.stopped || sale.preset || !sale.addOn)
        return {};
    const std::optional<LineKey> added =
        TRY(offerAddOn(sale.touch, sale.goodno, *sale.addOn, sale.addOnGoods.value_or(Row{}), false));
    if (added && sale.rowsOnScreen())
        addscr2item(sale.touch.runtime.tables(), {TRY(sale.screenRowOf(TRY(sale.line(*added))))});
    return {};
}

Result<> sellOnWeekdaysOnly(RetailSale& sale) {
    if (!sale.stopped)
        return {};
    sale.touch.say(sale.touch.runtime.text("S 此商品為限時促銷", "S These goods are on a timed promotion"));
    Document& document = sale.touch.document;
    TRY(document.remove(*sale.touched));
    for (const LineKey child : sale.children)
        TRY(document.remove(child));
    // The key now names a removed line; cleared, it keeps finish from pointing there.
    sale.touched.reset();
    if (sale.rowsOnScreen())
        markRemovedItems(sale.touch.runtime.tables(), TRY(document.lines()));
    return {};
}

} // namespace

Result<> readPromotions(RetailSale& sale) {
    const Settings& settings = sale.touch.settings();
    const QDate today = sale.touch.runtime.clock().today();
    if (settings.isOn(sale.profile.timedPromotions)) {
        // timed is kept even when today is not one of its days, since timedPromotion needs it to
        // call the sale off. An add-on has no such use and is kept just for a day on which it
        // counts.
        sale.timed = TRY(running(sale, timedTable, numbered("day", 7) << "day10"));
        if (sale.timed && (hasNoDays(*sale.timed, 10) || isWeekdaySet(*sale.timed, today)))
            sale.timedToday = sale.timed;
    }
    if (settings.isOn(sale.profile.quantityPromotions)) {
        const std::optional<Row> addOn =
            TRY(running(sale, quantityTable, QStringList{"goodno2", "tradeqty", "tradeqty2"} + numbered("day", 7)));
        if (addOn && (hasNoDays(*addOn, 7) || isWeekdaySet(*addOn, today))) {
            sale.addOn = addOn;
            sale.addOnGoods = TRY(
                sale.touch.catalogue.goods(trimRight((*addOn)["goodno2"].text()), {"goodname", "cost", "listprice"}));
        }
    }
    return {};
}

Result<> applyPromotions(RetailSale& sale) {
    const Settings& settings = sale.touch.settings();
    // Has to come before the other steps: with preset cleared, the line is no longer raised to the
    // minimum, and both promotions treat its price as an ordinary one.
    if (settings.is(sale.profile.promotionsOverPreset, '0'))
        sale.preset = false;
    if (settings.is(sale.profile.timedPromotions, '0') && settings.is(sale.profile.quantityPromotions, '0') &&
        sale.preset)
        TRY(raiseToMinimum(sale));
    TRY(timedPromotion(sale));
    TRY(quantityPromotion(sale));
    return sellOnWeekdaysOnly(sale);
}

} // namespace qn::tiles
