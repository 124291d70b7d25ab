/*
 * Applies up to five kinds of promotion to the goods line just touched, in a fixed order and each
 * behind its own switch. The first, second and fourth reprice the line; the third and fifth ask
 * the host and may add lines of their own. Only the first two can stop the run, with a message
 * handed back to the caller. The kinds affect one another through the document: a repriced line
 * becomes a promotion line and no longer counts towards the offers that follow.
 */
#include "orderpad/pad_promotions.h"

#include "core/decimals.h"
#include "core/runtime.h"
#include "orderpad/pad_host.h"
#include "orderpad/pad_store.h"
#include "orderpad/positions.h"
#include "platform/base/text.h"
#include "sales/promotions.h"
#include "sales/second_screen.h"
#include "sales/totals.h"

namespace qn::orderpad {
namespace {

using sales::textOf;

// The table numbers do not follow the order of the run: the first kind reads `promotion3`, the
// second `promotion1` and the third `promotion2`. The fourth and fifth match their tables.
constexpr HostTable promotion1{"promotion1", "ts_"}, promotion2{"promotion2", "ts_"}, promotion3{"promotion3", "ts_"},
    promotion4{"promotion4", "ts_"}, promotion5{"promotion5", "ts_"};

// The switches stand side by side in one setting: kind 1 at the base position, kind 5 four places
// on.
Switch kindSwitch(int kind) {
    return {setting::padPromotion1.mark, setting::padPromotion1.position + kind - 1};
}

/// The pad's promotion rows are keyed by the goods as the menu knows it.
class Promotions {
public:
    // The time is taken once, so that every kind is judged at the same moment even if a form stays
    // open in between.
    Promotions(PadStore& store, sales::Document& document, PadHost& host, const PromotedGoods& goods, Decimal number)
        : store_(store), document_(document), host_(host), goods_(goods), lineNumber_(number),
          decimals_(decimalsOf(store.runtime().settings())), now_(store.runtime().clock().now()) {}

    // The order matters. `price` marks the line as a promotion, which `qualifying` leaves out, so
    // goods repriced by kind 1 or 2 earn no add-on or combination through that line. An add-on
    // taken in kind 3 likewise uses up the lines that kind 5 would count.
    Result<PromotionOutcome> run() {
        const Settings& settings = store_.runtime().settings();
        std::optional<QString> stop;
        if (settings.isOn(kindSwitch(1)))
            stop = TRY(saleWindow());
        if (!stop && settings.isOn(kindSwitch(2)))
            stop = TRY(timedPrice());
        if (!stop && settings.isOn(kindSwitch(3)))
            TRY(addOn());
        if (!stop && settings.isOn(kindSwitch(4)))
            TRY(orderTotalPrice());
        if (!stop && settings.isOn(kindSwitch(5)))
            TRY(combination());
        return PromotionOutcome{lineNumber_, stop};
    }

private:
    Result<std::vector<Row>> rowsOf(HostTable table, bool inForceOnly) {
        std::vector<Row> rows =
            TRY(store_.rows(table, {{"tsmno", goods_.menu}, {"gpkno", goods_.goods}}, {}, sales::promotionFields));
        // `saleWindow` asks for all rows, because it must tell goods without a sale window from
        // goods outside theirs.
        return inForceOnly ? sales::inForce(std::move(rows), now_) : rows;
    }

    Result<bool> isHoliday() { return TRY(store_.first(table::holitem, {{"holdate", now_.date()}})).has_value(); }

    // A row without days applies every day. Otherwise the weekday decides, then day 9 lets a
    // holiday in where `holidayColumn` is given, and day 8 shuts holidays out last, so it wins
    // over both. A row set for Saturday and day 8 does not apply on a Saturday that is a holiday.
    Result<bool> appliesToday(const Row& row, int lastDay, bool holidayColumn) {
        if (sales::hasNoDays(row, lastDay))
            return true;
        bool applies = sales::isWeekdaySet(row, now_.date());
        if (!applies && holidayColumn && sales::isDaySet(row, 9))
            applies = TRY(isHoliday());
        if (applies && sales::isDaySet(row, 8) && TRY(isHoliday()))
            applies = false;
        return applies;
    }

    /// The first row, or the first of the line's size.
    const Row* bySize(const std::vector<Row>& rows) {
        // The size comes from the current line, and callers evaluate this before `price` moves to
        // the goods line, so the document must already stand there. Null, when no row has the
        // size, leaves the price alone.
        const QString size = textOf(line(), "sizerem");
        for (const Row& row : rows)
            if (size.isEmpty() || textOf(row, "gsize") == size)
                return &row;
        return nullptr;
    }

    const Row& line() const { return document_.current(); }

    Result<> goToLine() {
        TRY(document_.goTo(goods_.line));
        return {};
    }

    // Moves to the goods line even when there is no row to apply, so the document stands there
    // afterwards.
    Result<> price(const Row* row) {
        TRY(goToLine());
        if (!row)
            return {};
        const std::optional<Decimal> price = sales::promotionPrice(*row, line()["saleprice2"].number(), decimals_);
        if (!price)
            return {};
        // The promotion changes the base price only, and the option surcharges go on top: a base
        // of 50 brought to 40, with surcharges of 5 and 10, sells at 55. As `saleprice2` now holds
        // 40, a later kind starts from 40.
        const Decimal sale = *price + line()["oaddpri"].number() + line()["paddpri"].number();
        TRY(document_.change(goods_.line,
                             {{"saleprice2", *price}, {"saleprice", sale}, {"okind", sales::kind::promotion}}));
        return mirrorGoodsLine();
    }

    Result<> mirrorGoodsLine() {
        const Settings& settings = store_.runtime().settings();
        if (settings.is(setting::padCustomerOutput, '2') && settings.isOn(setting::padScreenShowsLines))
            sales::updscr2item(store_.runtime().tables(),
                               {sales::screenRow(line(), {"okind", "gnote2", "rem", "tradeqty", "saleprice", "prtmark"},
                                                 {{"goodname2", goods_.name}})});
        return {};
    }

    Result<std::optional<QString>> saleWindow() {
        const std::vector<Row> rows = TRY(rowsOf(promotion3, false));
        if (rows.empty())
            return std::nullopt;
        // The first row's window speaks for all sizes. Outside it the goods may not be sold at
        // all, so the run stops.
        if (!sales::isInForce(rows.front(), now_))
            return store_.runtime().text("S 此商品為限時銷售", "S These goods are sold at set times only");
        TRY(price(bySize(rows)));
        return std::nullopt;
    }

    Result<std::optional<QString>> timedPrice() {
        const std::vector<Row> rows = TRY(rowsOf(promotion1, true));
        if (rows.empty())
            return std::nullopt;
        if (TRY(appliesToday(rows.front(), 10, true))) {
            TRY(price(bySize(rows)));
            return std::nullopt;
        }
        // Day 10 decides what happens on a day that the row does not cover: set, the sale is
        // refused; unset, the goods sell at their usual price.
        if (sales::isDaySet(rows.front(), 10))
            return store_.runtime().text("S 此商品為限時促銷", "S These goods are on a timed promotion");
        return std::nullopt;
    }

    // Adds up the goods' quantity over the whole order, not just the touched line. Ordinary lines
    // of 2 and 1 beside a promotion line of 3 count as 3. Lines already used up by an earlier
    // offer are left out, so the same goods do not earn twice.
    Decimal qualifying() const {
        const QStringList leftOut{sales::kind::part, sales::kind::removed, sales::kind::discount,
                                  sales::kind::promotion};
        return sales::sumOf(document_.lines().value_or(sales::Lines{}), [&](const Row& row) {
            const bool counts = textOf(row, "tsmno") == trim(goods_.menu) && row["tsgno"].integer() == goods_.goods &&
                                !leftOut.contains(sales::kindOf(row)) && textOf(row, "gnote15") != sales::usedUp;
            return counts ? row["tradeqty"].number().rounded(decimals_.quantity) : Decimal{};
        });
    }

    struct MenuGoods {
        QString goodno, name, kindName;
        Decimal listPrice, cost;
        std::int64_t kind = 0;
    };

    // Goods that the menu lacks come back blank with zero prices, not as an error. The cost is
    // filled in second, since it is looked up by the `goodno` found here.
    Result<MenuGoods> menuGoods(const QString& menu, std::int64_t goods) {
        MenuGoods found;
        if (const std::optional<Row> row = TRY(store_.first(table::tsmmg, {{"tsmno", menu}, {"pkno", goods}}))) {
            found = {textOf(*row, "goodno"),
                     textOf(*row, "goodname2"),
                     textOf(*row, "mkdname"),
                     (*row)["listprice"].number(),
                     {},
                     (*row)["kpkno"].integer()};
            found.cost = TRY(store_.catalogue().lookUp(table::goods, {{"goodno", found.goodno}}, "cost")).number();
        }
        return found;
    }

    Result<> addLine(const QString& menu, std::int64_t goods, Decimal quantity, Decimal price, const QString& name,
                     bool usedUp) {
        const MenuGoods partner = TRY(menuGoods(menu, goods));
        const std::int64_t group = TRY(document_.takeGroup());
        // The lines that earned the offer are marked before the new one is added, so the new line
        // gets its mark only through `usedUp`.
        TRY(document_.changeEach([&](const Row& row) {
            const bool ofGoods = textOf(row, "tsmno") == trim(goods_.menu) && row["tsgno"].integer() == goods_.goods;
            return ofGoods ? Changes{{"gnote15", sales::usedUp}} : Changes{};
        }));
        lineNumber_ += 1;
        Changes fields{{"bpkno", group},        {"line_no", lineNumber_}, {"goodno", partner.goodno},
                       {"tradeqty", quantity},  {"saleprice", price},     {"saleprice2", price},
                       {"cost", partner.cost},  {"tsmno", menu},          {"tsgno", goods},
                       {"tskno", partner.kind}, {"goodname2", name},      {"okind", sales::kind::promotion}};
        if (usedUp)
            fields.push_back({"gnote15", sales::usedUp});
        TRY(document_.add(fields));
        const Settings& settings = store_.runtime().settings();
        if (settings.is(setting::padCustomerOutput, '2') && settings.isOn(setting::padScreenShowsLines))
            sales::addscr2item(
                store_.runtime().tables(),
                {sales::screenRow(line(), {"goodname2", "rem", "tradeqty", "saleprice", "prtmark", "bpkno"})});
        // The screen row above is read from the current line, so it relies on the added line being
        // the current one.
        return {};
    }

    Result<> addOn() {
        const std::vector<Row> rows = TRY(rowsOf(promotion2, true));
        if (rows.empty() || !TRY(appliesToday(rows.front(), 8, false)))
            return {};
        const Row& row = rows.front();
        const MenuGoods own = TRY(menuGoods(goods_.menu, goods_.goods));
        const MenuGoods addOn = TRY(menuGoods(row["tsmno2"].text(), row["gpkno2"].integer()));
        const Decimal counted = qualifying();
        if (!sales::isEarned(row, counted))
            return {};
        const Decimal price = sales::addOnPrice(row, addOn.listPrice, decimals_);
        const AddOnOffer offer = host_.offerAddOn({own.name, addOn.goodno, addOn.name, addOn.listPrice, price,
                                                   sales::maxAddOnQuantity(row, counted), 1, false});
        // Only the tick and the quantity are taken from the answer; the charge is the price worked
        // out above.
        if (offer.taken && offer.quantity > Decimal{})
            TRY(addLine(row["tsmno2"].text(), row["gpkno2"].integer(), offer.quantity, price, addOn.name, true));
        return {};
    }

    Result<> orderTotalPrice() {
        std::vector<Row> rows = TRY(rowsOf(promotion4, true));
        // The other `dstype` rows are dropped first, so that the first row left is the one whose
        // days and threshold count.
        std::erase_if(rows, [](const Row& row) { return row["dstype"].integer() != 2; });
        if (rows.empty() || !TRY(appliesToday(rows.front(), 8, false)))
            return {};
        const Decimal needed = rows.front()["setamo"].number();
        // The threshold is measured against the rest of the order, without the touched goods' own
        // group. With `setamo` 500, other lines of 480 and a touched line of 100, the price stays
        // as it is.
        const Decimal rest = sales::sumOf(TRY(document_.lines()), [&](const Row& row) {
            const bool counts = sales::kindOf(row) != sales::kind::removed && row["bpkno"].integer() != goods_.group;
            return counts ? sales::amountOf(row, decimals_) : Decimal{};
        });
        if (!needed.isZero() && !rest.isZero() && rest >= needed)
            TRY(price(&rows.front()));
        return {};
    }

    Result<> combination() {
        const std::vector<Row> rows = TRY(rowsOf(promotion5, true));
        if (rows.empty() || !TRY(appliesToday(rows.front(), 8, false)))
            return {};
        const Decimal counted = qualifying();
        // A count of zero earns nothing, whatever the row asks for.
        if (!sales::isEarned(rows.front(), counted) || counted.isZero())
            return {};
        PartnerOffer offer{TRY(menuGoods(goods_.menu, goods_.goods)).name, {}};
        // The first row in force names the promotion; its partners are then read by `promno`
        // alone, so rows kept under other goods belong to the offer too.
        for (const Row& row : TRY(store_.rows(promotion5, {{"promno", rows.front()["promno"]}}, {"line_no"}))) {
            const MenuGoods partner = TRY(menuGoods(row["tsmno2"].text(), row["gpkno2"].integer()));
            Decimal price = row["promprice"].number();
            // No fixed price means a percentage of the partner's list price.
            if (price.isZero())
                price = sales::percentOf(partner.listPrice, row["promdis"].number(), decimals_.price);
            offer.partners.push_back(
                {row["tsmno2"].text(), partner.name, row["gpkno2"].integer(), price, row["tradeqty2"].number()});
        }
        // Each ticked partner becomes a line of its own, with the quantity and price that the host
        // gives back. It is not marked as used up, unlike an add-on.
        for (const PartnerOffer::Partner& partner : host_.offerPartners(std::move(offer)).partners)
            if (partner.ticked)
                TRY(addLine(partner.menu, partner.goods, partner.quantity, partner.price, partner.name, false));
        return {};
    }

    PadStore& store_;
    sales::Document& document_;
    PadHost& host_;
    PromotedGoods goods_;
    // Grows with each added line and goes back to the caller in the outcome.
    Decimal lineNumber_;
    Decimals decimals_;
    QDateTime now_;
};

} // namespace

// The document must stand on the touched goods' line, where the size is read before any move.
Result<PromotionOutcome> runPromotions(PadStore& store, sales::Document& document, PadHost& host,
                                       const PromotedGoods& goods, Decimal lineNumber) {
    return Promotions{store, document, host, goods, lineNumber}.run();
}

} // namespace qn::orderpad
