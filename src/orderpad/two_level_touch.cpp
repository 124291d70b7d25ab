#include "orderpad/two_level_touch.h"

#include "core/decimals.h"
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
inline constexpr Switch deliveryPrice{Mark::Eight, 398};

Result<QString> categoryName(PadStore& store, const QString& category) {
    return trim(TRY(store.catalogue().lookUp(table::tsmenu, {{"tsmno", category}}, "tsmname")).text());
}

} // namespace

Result<bool> touchMenuItem(PadStore& store, sales::Document& document, PadHost& host, const MenuItemButton& button) {
    Runtime& runtime = store.runtime();
    const Settings& settings = runtime.settings();
    const LineWords words = lineWordsOf(runtime, Pad::TwoLevel);
    const QString name = trim(button.name);
    if (name.isEmpty())
        return false;
    const QString category = button.category.left(10).leftJustified(10, u' ');
    TRY(document.requireLines({"goodname2", "goodno", "tradeqty", "saleprice", "saleprice2", "bpkno", "okind", "rem",
                               "mkdname", "listprice"}));
    TRY(document.requireHead({"bmaxno"}));

    const QString kindName = TRY(categoryName(store, category));
    const Row item = TRY(store.first(table::tsmenui, {{"tsmno", category}, {"pkno", button.goods}})).value_or(Row{});
    Decimal price = item["saleprice"].number();
    if (settings.is(deliveryPrice, '!') && textOf(document.head(), "sendtype") == "外送" && !store.onServer() &&
        item.structure().has("olistprice") && !item["olistprice"].number().isZero())
        price = item["olistprice"].number();
    if (store.onServer() && !settings.is(memberPricing, '0')) {
        const Decimal rate =
            TRY(store.catalogue().lookUp(table::ctm, {{"ctmno", textOf(document.head(), "ctmno")}}, "discrate"))
                .number();
        if (settings.is(memberPricing, '1') && !rate.isZero())
            price = sales::percentOf(price, rate, decimalsOf(settings).price);
        else if (settings.is(memberPricing, '2') && !item["mebprice"].number().isZero())
            price = item["mebprice"].number();
    }

    std::vector<Changes> parts;
    if (item["goodtype"].integer() == 2)
        for (const Row& part : TRY(store.rows(table::tststg, {{"tsmno", category}, {"pkno", button.goods}}))) {
            QString partMenu = category, goodno;
            std::int64_t partGoods = button.goods;
            if (!textOf(part, "gtsmno").isEmpty()) {
                partMenu = part["gtsmno"].text();
                partGoods = part["igpkno"].integer();
                goodno =
                    textOf(TRY(store.first(table::tsmenui, {{"tsmno", partMenu}, {"pkno", partGoods}})).value_or(Row{}),
                           "goodno");
            }
            parts.push_back({{"goodname2", u'-' + textOf(part, "goodname")},
                             {"tradeqty", 1},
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
    const QDate today = runtime.clock().now().date();
    if (sales::isInPeriod(today, item["probdate"].date(), item["proedate"].date()))
        price = item["proprice"].number();
    TRY(document.append({{"pkno", key},
                         {"bpkno", group},
                         {"line_no", highest + 1},
                         {"goodname2", name},
                         {"tradeqty", 1},
                         {"saleprice2", price},
                         {"saleprice", price},
                         {"cost", item["cost"].number()},
                         {"okind", QString{}},
                         {"tsmno", category},
                         {"tsgno", button.goods},
                         {"goodno", textOf(item, "goodno")},
                         {"mkdname", kindName},
                         {"notdis", item["nodismk"].integer()}}));
    std::vector<sales::ScreenRow> screenRows{sales::screenRow(
        document.current(), {"goodname2", "okind", "rem", "tradeqty", "saleprice", "prtmark", "bpkno"})};
    Decimal number = highest + 1;
    for (Changes& part : parts) {
        number += 1;
        part.push_back({"bpkno", group});
        part.push_back({"line_no", number});
        TRY(document.add(part));
        screenRows.push_back(sales::screenRow(
            document.current(), {"goodname2", "okind", "rem", "tradeqty", "saleprice", "prtmark", "bpkno"}));
    }
    if (settings.isOn(setting::padScreenLines) && settings.is(setting::padScreenLines2, '0'))
        sales::addscr2item(runtime.tables(), screenRows);
    host.showLastGoods(name, 1);

    OrderFigures figures = ordertotals(runtime, Pad::TwoLevel, document, host, false);
    figures.quantity = twoLevelQuantity(runtime, TRY(document.lines()));
    host.showFigures(figures);
    TRY(document.goToOrLast(std::nullopt));
    orderdisplays(runtime, Pad::TwoLevel, document.current(), figures, *figures.quantity, host);
    return true;
}

} // namespace qn::orderpad
