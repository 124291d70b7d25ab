/*
 * Turns the touch of a goods button into order lines. touchMenuItem first gathers what it needs in
 * a Touched: quantity, price, flavours, weight and the part lines of a set meal. It then takes the
 * group and key numbers, and addLines writes the goods line, the lines of a paired promotion
 * through addPair, and the parts, in that order. The line numbers rest on that order, since
 * addPair moves the number from which the parts go on. Totals and displays are refreshed at the
 * end. The file also gives the sort keys for categories and goods.
 */
#include "orderpad/two_level_touch.h"

#include "core/decimals.h"
#include "core/messages.h"
#include "core/runtime.h"
#include "orderpad/order_totals.h"
#include "orderpad/pad_store.h"
#include "orderpad/positions.h"
#include "orderpad/taste_touch.h"
#include "platform/base/text.h"
#include "sales/promotions.h"
#include "sales/second_screen.h"
#include "sales/totals.h"

namespace qn::orderpad {
namespace {

using sales::textOf;

inline constexpr Switch memberPricing{Mark::Two, 353};
inline constexpr Switch quantityFirst{Mark::Two, 392};
inline constexpr Switch discountAmountInName{Mark::Two, 394};
// Weighing needs scaleInUse to be on and scaleOff to be '0'; either one alone does not bring the
// scale into play.
inline constexpr Switch scaleInUse{Mark::Zero, 172}, scaleOff{Mark::Zero, 173};
inline constexpr SettingField scalePort{Mark::Zero, 174, 2}, scaleTries{Mark::Zero, 177, 2};
inline constexpr Switch deliveryPrice{Mark::Eight, 398};
constexpr HostTable promo{"promo", "ts_"};

bool withoutSortKeys(const PadStore& store) {
    return store.onServer() && trim(store.runtime().settings().variable("_xprogram").text().mid(2)) == "KWBASEV060";
}

/// The paired promotions of the goods that hold for the order's date, time and kind.
Result<std::vector<Row>> pairsOf(PadStore& store, const Row& head, const QString& category, std::int64_t goods) {
    std::vector<Row> rows = TRY(store.rows(promo, {{"tsmno", category}, {"pkno", goods}}, {}, sales::pairFields));
    const QString kind = textOf(head, "sendtype");
    // Each kind of sale has its own flag column, and only rows with 1 in it stay: a 外帶 order keeps
    // the rows with togo 1. For a sendtype outside these three the column is empty, and no row is
    // dropped for its kind.
    const QString column = kind == dineIn ? "forhere" : kind == takeAway ? "togo" : kind == delivered ? "delivery" : "";
    if (!column.isEmpty())
        std::erase_if(rows, [&](const Row& row) { return row[column].integer() != 1; });
    return sales::runningPairs(std::move(rows), head);
}

Result<QString> categoryName(PadStore& store, const QString& category) {
    return trim(TRY(store.catalogue().lookUp(table::tsmenu, {{"tsmno", category}}, "tsmname")).text());
}

/// What the touch found before it writes.
struct Touched {
    QString name, category;
    std::int64_t goods = 0;
    Row item;
    QString kindName;
    Decimal price, goodsQuantity, quantity;
    Flavours flavours;
    sales::LineKey key = 0;
    std::int64_t group = 0;
    // The line number just before the first new line; addLines and addPair count from it.
    Decimal highest;
    // Prepared without bpkno and line_no. addLines fills these in once it is known whether a
    // paired line came in between.
    std::vector<Changes> parts;
};

// Defined further down in the reopened unnamed namespace, which is the same one within a source
// file. number comes in as the goods line's number and goes out as the paired line's, or unchanged
// if no pair is added.
Result<> addPair(PadStore& store, sales::Document& document, PadHost& host, const Touched& touched, Decimal& number,
                 std::vector<sales::ScreenRow>& screenRows);
Result<> addLines(PadStore& store, sales::Document& document, PadHost& host, Touched touched);

} // namespace

QStringList categoryOrder(const PadStore& store) {
    return withoutSortKeys(store) ? QStringList{"tsmno"} : QStringList{"tindex", "tsmno"};
}

QStringList menuItemOrder(const PadStore& store) {
    return withoutSortKeys(store) ? QStringList{"goodname"} : QStringList{"tiindex", "goodname"};
}

// Questions to the user and menu reads come before the first line is added. An empty name or a
// zero quantity returns false with the order's lines untouched.
Result<bool> touchMenuItem(PadStore& store, sales::Document& document, PadHost& host, const MenuItemButton& button) {
    Runtime& runtime = store.runtime();
    const Settings& settings = runtime.settings();
    const LineWords words = lineWordsOf(runtime, Pad::TwoLevel);
    const QString name = trim(button.name);
    if (name.isEmpty())
        return false;
    // Cut or filled with blanks to exactly ten characters, the form in which the lookups below use
    // it as tsmno. A two-character code gets eight blanks.
    const QString category = button.category.left(10).leftJustified(10, u' ');
    TRY(document.requireLines({"goodname2", "goodno", "tradeqty", "saleprice", "saleprice2", "bpkno", "okind", "rem",
                               "mkdname", "listprice"}));
    TRY(document.requireHead({"bmaxno"}));

    Decimal quantity{1};
    if (settings.isOn(quantityFirst) && button.asksQuantity) {
        quantity = host.askQuantity(twoLevelQuantityForm);
        if (quantity.isZero())
            return false;
    }
    const QString kindName = TRY(categoryName(store, category));
    const Row item = TRY(store.first(table::tsmenui, {{"tsmno", category}, {"pkno", button.goods}})).value_or(Row{});
    Decimal price = item["saleprice"].number();
    // This price is for a pad that is not on the server and the member price below for one that
    // is, so the two never meet. The column is looked for first because a table may lack it, and a
    // zero in it keeps saleprice.
    if (settings.is(deliveryPrice, '!') && textOf(document.head(), "sendtype") == "外送" && !store.onServer() &&
        item.structure().has("olistprice") && !item["olistprice"].number().isZero())
        price = item["olistprice"].number();
    // '1' applies the customer's discrate and '2' takes the item's mebprice, while '0' skips the
    // customer lookup altogether. A zero rate or a zero mebprice keeps the price found so far.
    if (store.onServer() && !settings.is(memberPricing, '0')) {
        const Decimal rate =
            TRY(store.catalogue().lookUp(table::ctm, {{"ctmno", textOf(document.head(), "ctmno")}}, "discrate"))
                .number();
        if (settings.is(memberPricing, '1') && !rate.isZero())
            price = sales::percentOf(price, rate, decimalsOf(settings).price);
        else if (settings.is(memberPricing, '2') && !item["mebprice"].number().isZero())
            price = item["mebprice"].number();
    }

    // The choice is offered for goodtype 1 only, and only if tsfset has rows for the goods. An
    // unconfirmed choice is emptied, so that none of its names or prices reach the line; the goods
    // are still added.
    Flavours flavours;
    if (settings.isOn(setting::flavourSets) && item["goodtype"].integer() == 1 &&
        settings.is(setting::flavourSetsOff, '0') &&
        !TRY(store.rows(table::tsfset, {{"tsmno", category}, {"pkno", button.goods}})).empty()) {
        flavours = host.chooseFlavours(category, button.goods, name);
        if (!flavours.confirmed)
            flavours = {};
    }
    // No value means that the scale was not used, zero that it was used and gave nothing. The
    // difference counts further down, where only a zero keeps the lines from being added.
    std::optional<Decimal> weight;
    if (settings.isOn(scaleInUse) && settings.is(scaleOff, '0') && !store.onServer() &&
        item["weightmk"].integer() == 1) {
        weight = Decimal{};
        // Reads at least once, even if the setting is 0, and stops at the first reading that is
        // not zero. A setting of 3 allows up to three reads.
        for (int tries = std::max(settings.number(scaleTries), 1); tries > 0 && weight->isZero(); --tries)
            *weight = host.readWeight(settings.number(scalePort));
    }
    std::vector<Changes> parts;
    if (item["goodtype"].integer() == 2)
        for (const Row& part : TRY(store.rows(table::tststg, {{"tsmno", category}, {"pkno", button.goods}}))) {
            QString partMenu = category, goodno;
            std::int64_t partGoods = button.goods;
            // With gtsmno filled, the part points to its own goods in tsmenui and takes goodno
            // from there. Otherwise it keeps the set meal's category and key, with an empty
            // goodno.
            if (!textOf(part, "gtsmno").isEmpty()) {
                partMenu = part["gtsmno"].text();
                partGoods = part["igpkno"].integer();
                goodno =
                    textOf(TRY(store.first(table::tsmenui, {{"tsmno", partMenu}, {"pkno", partGoods}})).value_or(Row{}),
                           "goodno");
            }
            // The part is priced at 0 because the set meal's price stands on the goods line; the
            // component's price is kept in listprice. The leading '-' and the okind both matter,
            // as twoLevelQuantity leaves parts out by the one or the other, depending on its
            // counter.
            parts.push_back({{"goodname2", u'-' + textOf(part, "goodname")},
                             {"tradeqty", quantity},
                             {"saleprice", 0},
                             {"saleprice2", 0},
                             {"listprice", part["saleprice"].number()},
                             {"okind", words.part},
                             {"mkdname", TRY(categoryName(store, part["tsmno"].text()))},
                             {"tsmno", partMenu},
                             {"tsgno", partGoods},
                             {"goodno", goodno}});
        }

    const std::int64_t group = TRY(document.takeGroup());
    const sales::LineKey key = TRY(document.takeKey());
    const Decimal highest = TRY(document.nextLineNumber()) - 1;
    // A zero weight adds no line, but the totals and displays are still refreshed and the result
    // is true.
    if (weight && weight->isZero()) {
        msgbox(runtime, "S 讀取重量為0,請重試!", "S The weight read is 0, please try again!");
        host.showLastGoods(QString{}, 0);
    } else {
        // These values are matched to the fields of Touched by position. A new field must go in at
        // the same place here, and neighbours of one type, such as the two quantities, could be
        // swapped without a compile error.
        TRY(addLines(store, document, host,
                     {name, category, button.goods, item, kindName, price, weight.value_or(quantity), quantity,
                      flavours, key, group, highest, std::move(parts)}));
    }
    OrderFigures figures = ordertotals(runtime, Pad::TwoLevel, document, host, false);
    figures.quantity = twoLevelQuantity(runtime, TRY(document.lines()), QuantityCount::GoodsTouch);
    host.showFigures(figures);
    TRY(document.goToOrLast(std::nullopt));
    orderdisplays(runtime, Pad::TwoLevel, document.current(), figures, *figures.quantity, host);
    return true;
}

namespace {

// Touched comes by value because the parts are completed here before they are added. After each
// added line its screen row is taken from the document's current line, so no other move in the
// document may come between the two.
Result<> addLines(PadStore& store, sales::Document& document, PadHost& host, Touched touched) {
    Runtime& runtime = store.runtime();
    const Settings& settings = runtime.settings();
    const QStringList screenFields{"goodname2", "okind", "rem", "tradeqty", "saleprice", "prtmark", "bpkno"};
    const Row& item = touched.item;
    Decimal price = touched.price;
    // A promotion price within its period replaces the delivery or member price; it is not
    // combined with it.
    if (sales::isInPeriod(runtime.clock().now().date(), item["probdate"].date(), item["proedate"].date()))
        price = item["proprice"].number();
    // saleprice2 holds the price without flavours and saleprice the price with them: 80 and a
    // flavour of 10 give 80 and 90, with 10 in oaddpri. touchTaste builds the price anew from
    // saleprice2. okind stays empty, which sets this line apart from the parts that share its
    // bpkno.
    TRY(document.append({{"pkno", touched.key},
                         {"bpkno", touched.group},
                         {"line_no", touched.highest + 1},
                         {"goodname2", touched.name},
                         {"tradeqty", touched.goodsQuantity},
                         {"saleprice2", price},
                         {"saleprice", price + touched.flavours.price},
                         {"oaddpri", touched.flavours.price},
                         {"omemo", touched.flavours.memo},
                         {"rem", touched.flavours.names},
                         {"cost", item["cost"].number()},
                         {"okind", QString{}},
                         {"tsmno", touched.category},
                         {"tsgno", touched.goods},
                         {"goodno", textOf(item, "goodno")},
                         {"mkdname", touched.kindName},
                         {"notdis", item["nodismk"].integer()}}));
    std::vector<sales::ScreenRow> screenRows{sales::screenRow(document.current(), screenFields)};
    Decimal number = touched.highest + 1;
    if (!store.onServer() && settings.isOn(setting::pairedPromotions))
        TRY(addPair(store, document, host, touched, number, screenRows));
    for (Changes& part : touched.parts) {
        // With highest 4 the goods line is 5, and the parts start at 6, or at 7 if a paired line
        // took 6. They share the goods line's group, by which touchTaste finds the line to price.
        number = number.truncated() + 1;
        part.push_back({"bpkno", touched.group});
        part.push_back({"line_no", number});
        TRY(document.add(part));
        screenRows.push_back(sales::screenRow(document.current(), screenFields));
    }
    if (settings.isOn(setting::padScreenLines) && settings.is(setting::padScreenLines2, '0'))
        sales::addscr2item(runtime.tables(), screenRows);
    host.showLastGoods(touched.name, touched.goodsQuantity);
    return {};
}

// A special price puts the paired goods at that price; a single-item discount adds it at its price and a discount
// line under it.
Result<> addPair(PadStore& store, sales::Document& document, PadHost& host, const Touched& touched, Decimal& number,
                 std::vector<sales::ScreenRow>& screenRows) {
    const Settings& settings = store.runtime().settings();
    const std::vector<Row> pairs = TRY(pairsOf(store, document.head(), touched.category, touched.goods));
    if (pairs.empty())
        return {};
    // Without a choice the function returns before number is changed, so the parts follow the
    // goods line directly.
    const std::optional<Row> pair = sales::chosenPair(pairs, host.choosePromotion(pairs));
    if (!pair)
        return {};
    const QString pairedMenu = (*pair)["mtsmno"].text();
    const Row paired =
        TRY(store.first(table::tsmenui, {{"tsmno", pairedMenu}, {"pkno", (*pair)["mpkno"].integer()}})).value_or(Row{});
    // The paired lines form a group of their own, so touchTaste does not meet them when it adds up
    // the parts of the touched goods.
    const std::int64_t group = TRY(document.takeGroup());
    const bool special = (*pair)["promt2"].integer() == 1;
    const Decimal price = special ? (*pair)["mprice"].number() : paired["saleprice"].number();
    number = touched.highest + 2;
    TRY(document.add({{"bpkno", group},
                      {"line_no", number},
                      {"goodname2", textOf(paired, "goodname")},
                      {"tradeqty", touched.quantity},
                      {"saleprice2", price},
                      {"saleprice", price},
                      {"cost", paired["cost"].number()},
                      {"tsmno", pairedMenu},
                      {"tsgno", (*pair)["mpkno"].integer()},
                      {"goodno", textOf(paired, "goodno")},
                      {"mkdname", TRY(categoryName(store, pairedMenu))}}));
    const QStringList screenFields{"goodname2", "okind", "rem", "tradeqty", "saleprice", "prtmark", "bpkno"};
    screenRows.push_back(sales::screenRow(document.current(), screenFields));
    if (special)
        return {};
    // The discount is written as a negative price with the paired line's quantity. Goods at 60
    // with mdis 15 give 60 and -15, together 45 a piece; for two pieces that is 120 less 30.
    const Decimal discount = (*pair)["mdis"].number();
    QString name = "搭配促銷單品折讓";
    if (settings.isOn(discountAmountInName))
        name += u'(' + discount.toString(decimalsOf(settings).price) + "元)";
    TRY(document.add({{"bpkno", group},
                      {"line_no", touched.highest + Decimal{21}.shifted(-1)},
                      {"goodname2", name},
                      {"tradeqty", touched.quantity},
                      {"saleprice2", -discount},
                      {"saleprice", -discount},
                      {"okind", sales::kind::discount},
                      {"mkdname", "單折"},
                      {"datakind", 1},
                      {"discname", "單品折讓"}}));
    screenRows.push_back(sales::screenRow(document.current(), screenFields));
    return {};
}

} // namespace
} // namespace qn::orderpad
