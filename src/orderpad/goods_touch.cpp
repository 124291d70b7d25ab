/*
 * Turns one touch of a goods button into order lines. It reads the menu row, settles price and
 * cost, and lets the host ask for size, seasonings or set-meal items; up to there the order gets
 * no line, so the touch can still end without a trace in it. Then it appends the goods line,
 * applies the customer's discount, runs the promotions, adds the set-meal parts and refreshes
 * totals and displays. The goods line and its parts share one group number, and a single running
 * line number passes through the promotions to the parts.
 */
#include "orderpad/goods_touch.h"

#include "core/decimals.h"
#include "core/messages.h"
#include "core/runtime.h"
#include "orderpad/choice_memo.h"
#include "orderpad/option_picker.h"
#include "orderpad/order_totals.h"
#include "orderpad/pad_promotions.h"
#include "orderpad/pad_store.h"
#include "orderpad/positions.h"
#include "platform/base/text.h"
#include "sales/second_screen.h"
#include "sales/totals.h"

namespace qn::orderpad {
namespace {

using sales::textOf;

// These fields are taken from the document's current line, so a screen row must be built while the
// line it shows is still current.
const QStringList screenFields{"goodname2", "okind", "gnote2", "rem", "tradeqty", "saleprice", "prtmark", "bpkno"};

bool screenShowsLines(const Settings& settings) {
    return settings.is(setting::padCustomerOutput, '2') && settings.isOn(setting::padScreenShowsLines);
}

/// The set-meal items of the memo, in the order of their groups and `line_no`, with their quantities.
Result<std::vector<Changes>> partLines(PadStore& store, const GoodsButton& button, const QString& memo) {
    // The tables lead and the memo only selects: a memo entry whose item is no longer found in the
    // goods' groups gives no part line.
    const ChoiceMemo chosen = ChoiceMemo::setMeal(memo);
    std::vector<Changes> parts;
    const Changes goods{{"tsmno", button.menu}, {"kpkno", button.kind}, {"gpkno", button.goods}};
    for (const Row& group : TRY(store.rows(table::tsmmgp, goods)))
        for (const Row& item : TRY(store.rows(table::tststgi, {{"gtstno", group["gtstno"]}}, {"line_no"}))) {
            const QString key = choiceKey(group["gtstno"].text(), item["pkno"].integer());
            const std::optional<int> quantity = chosen.quantityOf(key);
            if (!quantity)
                continue;
            // An entry with a blank or zero quantity still means one piece.
            const int count = *quantity == 0 ? 1 : *quantity;
            // Parts are priced 0 because the set meal's add price is already in the goods line.
            // Group and line number are missing here; the caller adds them once the promotions
            // have run.
            parts.push_back({{"goodname2", u'-' + textOf(item, "pkgoodname")},
                             {"goodno", item["goodno"]},
                             {"tradeqty", count},
                             {"tradeqty2", count},
                             {"saleprice", 0},
                             {"saleprice2", 0},
                             {"pmemo", key},
                             {"okind", sales::kind::part},
                             {"tsmno", button.menu},
                             {"tskno", button.kind},
                             {"tsgno", button.goods}});
        }
    return parts;
}

} // namespace

// False is returned only before the goods line is appended. A touch stopped by a promotion has its
// line removed but still refreshes the totals and returns true.
Result<bool> touchGoods(PadStore& store, sales::Document& document, PadHost& host, const GoodsButton& button,
                        const QString& customer) {
    Runtime& runtime = store.runtime();
    const Settings& settings = runtime.settings();
    const Decimals decimals = decimalsOf(settings);
    const QString name = trim(button.name);
    if (name.isEmpty())
        return false;
    const QString menu = button.menu.left(10).leftJustified(10, u' ');
    const QString goodno = trim(button.goodno).left(20);
    const Changes key{{"tsmno", menu}, {"kpkno", button.kind}, {"pkno", button.goods}};
    // Checked before the host asks anything, so an order lacking these fields fails before the
    // user has made choices.
    TRY(document.requireLines({"goodname2", "goodno", "tradeqty", "saleprice", "saleprice2", "bpkno", "okind", "rem"}));
    TRY(document.requireHead({"bmaxno"}));

    // A button without a menu row is not refused: it goes on with an empty row, which the cost
    // step further down tests for.
    const Row item =
        TRY(sales::reworded(store.first(table::tsmmg, key), "通道無法建立,請重新進入系統")).value_or(Row{});
    if (item["stopmark"].integer() == 1) {
        msgbox(runtime, "S 此商品已停售", "S These goods are no longer sold");
        return false;
    }
    // Seasonings set on the goods come first; the kind's count is used only when theirs is 0. The
    // flag tells the picker that the kind was consulted.
    bool kindSeasonings = false;
    std::int64_t seasonings = item["tstqty"].integer();
    if (seasonings == 0)
        if (const std::optional<Row> kind = TRY(sales::reworded(
                store.first(table::tsmmk, {{"tsmno", menu}, {"pkno", button.kind}}), "通道無法建立,請重新進入系統"))) {
            seasonings = (*kind)["tstqty"].integer();
            kindSeasonings = true;
        }

    Decimal listPrice, cost;
    if (const std::optional<Row> goods = TRY(store.catalogue().goods(goodno))) {
        listPrice = (*goods)["listprice"].number();
        cost = (*goods)[settings.is(setting::standardCost, '0') ? "scost" : "cost"].number();
    }
    // Later sources win: the goods master's price, then a button price above 0, then a non-zero
    // size price. With 50, 60 and 70 the list price is 70; without a size price it is 60.
    if (button.price > Decimal{})
        listPrice = button.price;

    const bool setMeal = item["pakmark"].integer() == 1;
    const bool hasOptions = item["sizeqty"].integer() > 0 || seasonings > 0;
    const int mobileMark = host.mobileMark();
    OptionRequest request{menu,       button.kind, button.goods, kindSeasonings, optionForm(false, mobileMark),
                          mobileMark, name};
    GoodsOptions options;
    if (hasOptions && !setMeal) {
        options = host.chooseSizeAndSeasonings(request, {});
        // An unconfirmed choice is wiped whole, so no half-made size or seasoning reaches the
        // line.
        if (!options.confirmed)
            options = {};
        else if (!options.sizePrice.isZero())
            listPrice = options.sizePrice;
    }
    std::vector<Changes> parts;
    // Set meals skip the first picker, so this one gets blank options and, in the same request,
    // the set-meal form.
    if (setMeal && item["pakqty"].integer() > 0) {
        options.setMealPrice = {};
        request.form = optionForm(true, mobileMark);
        options = host.chooseSetMeal(request, options);
        if (!isBlank(options.setMealMemo))
            parts = TRY(partLines(store, button, options.setMealMemo));
    }
    // Ends the touch when a choice was due, none was confirmed and all memos are blank. Goods that
    // offer no choice pass, as does a confirmed form with nothing picked.
    if (isBlank(options.sizeMemo) && isBlank(options.seasoningMemo) && isBlank(options.setMealMemo) &&
        (hasOptions || setMeal) && !options.confirmed)
        return false;

    // The menu row's cost replaces the catalogue's, but only if there is a row; an empty one must
    // not overwrite the cost already found.
    if (!item.structure().fields().empty())
        cost = item["cost"].number();
    const bool notDiscountable = settings.isOn(setting::menuNotDiscountable) && item["notdis"].integer() == 1;

    const std::int64_t group = TRY(document.takeGroup());
    const sales::LineKey goodsKey = TRY(document.takeKey());
    // Holds the last number used, since each line adds 1 before it is written. If the next number
    // is 4, this is 3 and the goods line gets 4.
    Decimal lineNumber = TRY(document.nextLineNumber()) - 1;
    // The full price goes to `saleprice`, while `saleprice2` keeps the list price without extras:
    // 60 with seasonings of 10 gives 70 and 60.
    const Decimal salePrice = listPrice + options.seasoningPrice + options.setMealPrice;
    QString remark = trim(options.sizeName);
    // The slash is written even without a size, so seasonings alone read "/less ice" and "L" with
    // them reads "L/less ice".
    if (!isBlank(options.seasoningNames))
        remark += u'/' + trim(options.seasoningNames);
    lineNumber += 1;
    TRY(document.append({{"pkno", goodsKey},
                         {"bpkno", group},
                         {"line_no", lineNumber},
                         {"goodname2", name},
                         {"goodno", goodno},
                         {"tradeqty", 1},
                         {"saleprice2", listPrice},
                         {"saleprice", salePrice},
                         {"cost", cost},
                         {"smemo", options.sizeMemo},
                         {"sizerem", options.sizeName},
                         {"omemo", options.seasoningMemo},
                         {"orem", options.seasoningNames},
                         {"oaddpri", options.seasoningPrice},
                         {"pmemo", options.setMealMemo},
                         {"pgrem", options.setMealNames},
                         {"paddpri", options.setMealPrice},
                         {"rem", remark},
                         {"okind", QString{}},
                         {"tsmno", menu},
                         {"tskno", button.kind},
                         {"tsgno", button.goods},
                         {"notdis", notDiscountable ? 1 : 0},
                         {"nosmark", item["nosmark"].integer()}}));

    if (settings.isOn(setting::customerDiscountOnLines) && !notDiscountable) {
        // The result is tested rather than passed on: a failed look-up or a rate of 0 leaves the
        // price undiscounted and the touch goes on. The rate applies to the price with its extras,
        // and `saleprice2` stays unchanged.
        const Result<Value> rate = store.catalogue().lookUp(table::ctm, {{"ctmno", trim(customer)}}, "discrate");
        if (rate && !rate->number().isZero())
            TRY(document.change(goodsKey,
                                {{"saleprice", sales::percentOf(salePrice, rate->number(), decimals.price)}}));
    }
    const bool screenLines = screenShowsLines(settings);
    // Sent after the discount, so the screen row carries the discounted price.
    if (screenLines)
        sales::addscr2item(runtime.tables(), {sales::screenRow(document.current(), screenFields)});

    const PromotionOutcome promoted =
        TRY(runPromotions(store, document, host, {menu, button.goods, name, goodsKey, group}, lineNumber));
    // Promotions get the last number used and hand back their own, so the parts continue from
    // there without a clash.
    lineNumber = promoted.lineNumber;

    if (promoted.stop) {
        msgbox(runtime, *promoted.stop);
        // The parts have not been added yet, so taking out the goods line leaves none of them
        // behind.
        TRY(document.remove(goodsKey));
        TRY(document.goToOrLast(std::nullopt));
    } else {
        std::vector<sales::ScreenRow> screenRows;
        for (Changes& part : parts) {
            lineNumber += 1;
            part.push_back({"bpkno", group});
            part.push_back({"line_no", lineNumber});
            TRY(document.add(part));
            // Taken inside the loop because the next part becomes the current line; the rows are
            // then sent in one call.
            if (screenLines)
                screenRows.push_back(sales::screenRow(document.current(), screenFields));
        }
        if (!screenRows.empty())
            sales::addscr2item(runtime.tables(), screenRows);
        host.showLastGoods(name, 1);
    }

    const OrderFigures figures = ordertotals(runtime, Pad::ThreeLevel, document, host, !promoted.stop);
    host.showFigures(figures);
    const bool padWanted = item["kbmark"].integer() == 1 && !promoted.stop;
    // Adding parts moved the current line away, so the goods line is made current again before the
    // quantity pad opens. It stays current even where the pad is not raised.
    if (padWanted)
        TRY(document.goTo(goodsKey));
    else
        TRY(document.goToOrLast(std::nullopt));
    if (padWanted && raisesQuantityPad(mobileMark))
        host.openQuantityPad();
    // Comes last, to show the line chosen above. The lines are read even when the figures already
    // hold a count, because the fall-back argument is evaluated first; a failed read therefore
    // fails the touch.
    orderdisplays(runtime, Pad::ThreeLevel, document.current(), figures,
                  Decimal{figures.lineCount.value_or(std::ssize(TRY(document.lines())))}, host);
    return true;
}

} // namespace qn::orderpad
