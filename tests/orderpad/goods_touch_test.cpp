/*
 * Sells goods from a small menu into an open order and checks the lines, keys, prices and totals
 * that result. A fixture fills the tables, opens the order and then the store; each test scripts
 * the answers of the host's forms, calls touchGoods or touchTaste, and reads the outcome from the
 * document, the host's figures and the recorded prompts. The tables lie either with the host or on
 * a test server, and both must give the same results. Promotion tests add their table, turn its
 * switch on and touch goods against the runtime's clock, which the expectations place on Friday 17
 * May 2024 between 9 and 12.
 */
#include "orderpad/goods_touch.h"
#include "orderpad/option_picker.h"
#include "orderpad/order_views.h"
#include "orderpad/pad_store.h"
#include "orderpad/positions.h"
#include "orderpad/scripted_host.h"
#include "orderpad/taste_touch.h"
#include "support/checks.h"
#include "support/runtime/test_runtime.h"
#include "support/test_server.h"

namespace qn::orderpad {
namespace {

/// An open order of one lunch box of 100, its counters at 7 lines and 3 groups.
void openLunchBoxOrder(Runtime& runtime, const QString& customer) {
    // The line holds the highest key and group in use, 7 and 3, so the next goods sold must become
    // 8/4. At a tax rate of 5 the order alone comes to 105.
    must(openOrderInMemory(runtime, {{"imaxno", 7}, {"bmaxno", 3}, {"taxrate", 5}, {"ctmno", customer}},
                           {{{"line_no", 1},
                             {"pkno", 7},
                             {"bpkno", 3},
                             {"goodname2", "便當"},
                             {"tradeqty", 1},
                             {"saleprice", 100},
                             {"saleprice2", 100}}}));
}

/// A tea shop menu: 紅茶 comes in two sizes, with ice levels and toppings, and a set meal of two groups.
struct TeaShop : testing::TestWithParam<bool>, TestRuntime {
    // The server has to be connected before the first table is made, because make then writes to
    // it. The store comes last, once the tables and the order exist.
    TeaShop() {
        if (GetParam())
            connectTo(runtime, server.emplace());
        // The amounts expected below are whole numbers: tax of 5% on 147 is 7.35 and counts as 7,
        // and a price of 40.5 counts as 41.
        settings.setVariable("cPridec", "0");
        settings.setVariable("cAmodec", "0");
        settings.setVariable("cQtydec", "0");
        // The tea costs 8 here but 9 in the goods master, so a test can tell which of the two
        // reached the line. pkno is the number that a button's last field refers to.
        make("tsmmg",
             "tsmno C(10), kpkno N(5), pkno N(5), goodno C(20), goodname2 C(60), line_no N(5), "
             "listprice N(14,4), cost N(14,4), pakmark N(1), pakqty N(3), sizeqty N(3), tstqty N(3), "
             "stopmark N(1), kbmark N(1), nosmark N(1), notdis N(1), mkdname C(30)",
             {{{"tsmno", "T"},
               {"kpkno", 1},
               {"pkno", 1},
               {"goodno", "TEA"},
               {"goodname2", "紅茶"},
               {"line_no", 1},
               {"listprice", 35},
               {"cost", 8},
               {"sizeqty", 2},
               {"tstqty", 4}},
              {{"tsmno", "T"},
               {"kpkno", 1},
               {"pkno", 2},
               {"goodno", "SET"},
               {"goodname2", "午餐"},
               {"line_no", 2},
               {"listprice", 120},
               {"pakmark", 1},
               {"pakqty", 2},
               {"kbmark", 1}}});
        make("tsmmk", "tsmno C(10), pkno N(5), mkdname C(30), line_no N(5), tstqty N(3)",
             {{{"tsmno", "T"}, {"pkno", 1}, {"mkdname", "茶"}, {"line_no", 1}}});
        // gpkno 1 ties both sizes to the tea. The large one at 45 takes the place of the menu's
        // 35; it is not added to it.
        make("tsmmgs",
             "tsmno C(10), kpkno N(5), gpkno N(5), pkno N(10), sizename C(30), listprice N(14,4), "
             "line_no N(5)",
             {{{"tsmno", "T"},
               {"kpkno", 1},
               {"gpkno", 1},
               {"pkno", 1},
               {"sizename", "中"},
               {"listprice", 35},
               {"line_no", 1}},
              {{"tsmno", "T"},
               {"kpkno", 1},
               {"gpkno", 1},
               {"pkno", 2},
               {"sizename", "大"},
               {"listprice", 45},
               {"line_no", 2}}});
        // ICE stands before TOP, and the remark on the order line keeps that order whichever group
        // is touched first.
        make("tsmmgt", "tsmno C(10), kpkno N(5), gpkno N(5), gtstno C(20), line_no N(5)",
             {{{"tsmno", "T"}, {"kpkno", 1}, {"gpkno", 1}, {"gtstno", "ICE"}, {"line_no", 1}},
              {{"tsmno", "T"}, {"kpkno", 1}, {"gpkno", 1}, {"gtstno", "TOP"}, {"line_no", 2}}});
        make("tstst", "gtstno C(20), gtstname C(30)",
             {{{"gtstno", "ICE"}, {"gtstname", "冰量"}}, {{"gtstno", "TOP"}, {"gtstname", "加料"}}});
        const QString items = "gtstno C(20), pkno N(10), tstname C(60), addprice N(14,4), oneflag N(1), "
                              "maxflag N(2), line_no N(5)";
        // Item numbers start again in each group: 1 is 去冰 under ICE and 椰果 under TOP, so an item
        // is known by group and number together. With oneflag a new choice replaces the old one;
        // with maxflag 2 a third choice is refused.
        make("tststm", items,
             {{{"gtstno", "ICE"}, {"pkno", 1}, {"tstname", "去冰"}, {"oneflag", 1}, {"line_no", 1}},
              {{"gtstno", "ICE"}, {"pkno", 2}, {"tstname", "少冰"}, {"oneflag", 1}, {"line_no", 2}},
              {{"gtstno", "TOP"}, {"pkno", 1}, {"tstname", "椰果"}, {"addprice", 10}, {"maxflag", 2}, {"line_no", 1}},
              {{"gtstno", "TOP"}, {"pkno", 2}, {"tstname", "珍珠"}, {"addprice", 10}, {"maxflag", 2}, {"line_no", 2}},
              {{"gtstno", "TOP"}, {"pkno", 3}, {"tstname", "布丁"}, {"addprice", 15}, {"maxflag", 2}, {"line_no", 3}}});
        // gpkno 2 ties both groups to the set meal, which has no rows among the sizes or
        // seasonings.
        make("tsmmgp", "tsmno C(10), kpkno N(5), gpkno N(5), gtstno C(20), pkname C(60), line_no N(5)",
             {{{"tsmno", "T"}, {"kpkno", 1}, {"gpkno", 2}, {"gtstno", "MAIN"}, {"pkname", "主餐"}, {"line_no", 1}},
              {{"tsmno", "T"}, {"kpkno", 1}, {"gpkno", 2}, {"gtstno", "SIDE"}, {"pkname", "附餐"}, {"line_no", 2}}});
        make("tststg", "gtstno C(20), addmark N(1), taddpri N(14,4)",
             {{{"gtstno", "MAIN"}, {"addmark", 1}}, {{"gtstno", "SIDE"}, {"addmark", 0}}});
        // qtyflag makes the drumstick ask for a quantity, which multiplies its surcharge: 3 at 20
        // make 60. The soup has no such flag and goes in once, for 5.
        make("tststgi",
             "gtstno C(20), pkno N(10), pkgoodname C(60), goodno C(20), addprice N(14,4), oneflag N(1), "
             "maxflag N(2), qtyflag N(1), line_no N(5)",
             {{{"gtstno", "MAIN"},
               {"pkno", 1},
               {"pkgoodname", "雞腿"},
               {"goodno", "LEG"},
               {"addprice", 20},
               {"qtyflag", 1},
               {"line_no", 1}},
              {{"gtstno", "SIDE"},
               {"pkno", 1},
               {"pkgoodname", "湯"},
               {"goodno", "SOUP"},
               {"addprice", 5},
               {"line_no", 1}}});
        // Price and cost differ from the menu's row for the same goods, so a value taken from the
        // wrong table shows up in the expectations.
        make("goods", "goodno C(20), listprice N(14,4), cost N(14,4), scost N(14,4)",
             {{{"goodno", "TEA"}, {"listprice", 30}, {"cost", 9}}}, {"goodno"});
        // The rate of 85 leaves 85% to pay. It reaches a line's price in the tests that turn
        // customerDiscountOnLines on.
        make("ctm", "ctmno C(10), discrate N(10,4)", {{{"ctmno", "C1"}, {"discrate", 85}}}, {"ctmno"});
        openLunchBoxOrder(runtime, "C1");
        store.emplace(runtime, GetParam());
    }

    // Makes a table where the store will look for it: under its bare name with the host, or on the
    // server with the prefix st_ for goods and ctm and ts_ for the rest. The tagged columns matter
    // to host tables alone. A server table with another prefix, such as sa_holitem, can't be made
    // through here.
    void make(const QString& name, const QString& clauses, const std::vector<Changes>& rows,
              const QStringList& tagged = {}) {
        if (GetParam())
            makeServerTable(runtime, (name == "goods" || name == "ctm" ? "st_" : "ts_") + name, clauses, rows);
        else
            makeHostTable(runtime, name, clauses, rows, tagged);
    }

    // Any number other than 1 gives the set meal. The tea's button says 30 while its sizes cost 35
    // and 45, so the price of a sized line has to come from the chosen size.
    GoodsButton button(std::int64_t goods) const {
        return goods == 1 ? GoodsButton{"TEA", "紅茶", 30, "T", 1, 1} : GoodsButton{"SET", "午餐", 120, "T", 1, 2};
    }

    /// The option form, touched as a waiter would, confirmed.
    std::function<GoodsOptions(const OptionRequest&, GoodsOptions)>
    touching(const std::function<void(OptionPicker&)>& touches) {
        // Runs a real OptionPicker on the request, so the picker's own rules apply to the scripted
        // touches. The store is looked up when the form opens, not when the script is written, so
        // a script still works after a test has replaced the store.
        return [this, touches](const OptionRequest& request, GoodsOptions options) {
            // Called when the picker opens a further form. The call is recorded with the host's
            // other forms, and 3 is the answer, which the drumstick takes as its quantity.
            OptionPicker picker{*store, request, std::move(options), [this](const FormCall& form, int) {
                                    host.opened(form);
                                    return 3;
                                }};
            touches(picker);
            picker.confirm(true);
            return picker.options();
        };
    }

    // Members are destroyed in reverse order, so the store goes before the server it may be
    // connected to. The server stays empty when the tables are the host's.
    std::optional<TestServer> server;
    std::optional<PadStore> store;
    ScriptedHost host;
};

// The customer's rate applies to size and topping together: 45 + 10 = 55, and 85% of that is
// 46.75, so 47. Amount 100 + 47 = 147, tax 7, total 154. saleprice2 keeps the 45 of the size,
// without topping or rate.
TEST_P(TeaShop, ALargeBlackTeaWithToppingsTakesTheCustomersRate) {
    settings.set(setting::customerDiscountOnLines, '1');
    host.sizesAndSeasonings = touching([](OptionPicker& picker) {
        // The second size replaces the first, so 大 at 45 is what counts. TOP is touched before ICE
        // on purpose: the remark must still name the ice first.
        must(picker.touchSize(1));
        must(picker.touchSize(2));
        must(picker.touchItem(ItemKind::Seasoning, "TOP", 2, {1, 2, 3}));
        must(picker.touchItem(ItemKind::Seasoning, "ICE", 2, {1, 2}));
        must(picker.touchItem(ItemKind::Seasoning, "ICE", 1, {1, 2})); // one ice level: 少冰 gives way
    });
    sales::Document document = must(sales::Document::open(runtime));
    EXPECT_TRUE(must(touchGoods(*store, document, host, button(1), "C1")));

    const sales::Lines lines = must(document.lines());
    ASSERT_EQ(lines.size(), 2u);
    const Row& tea = lines[1];
    EXPECT_EQ(tea["pkno"].integer(), 8);
    EXPECT_EQ(tea["bpkno"].integer(), 4);
    EXPECT_EQ(tea["saleprice2"].number(), 45);
    EXPECT_EQ(tea["saleprice"].number(), 47);
    EXPECT_EQ(tea["rem"].text(), "大/去冰,珍珠(+10)");
    EXPECT_EQ(tea["line_no"].number(), 2);
    EXPECT_EQ(tea["cost"].number(), 8) << "the menu's cost wins over the master's";
    EXPECT_EQ(host.figures.amount, 147);
    EXPECT_EQ(host.figures.tax, 7);
    EXPECT_EQ(host.figures.total, 154);
    EXPECT_EQ(host.figures.quantity, 2);
    EXPECT_EQ(document.head()["imaxno"].integer(), 8);
}

// The set meal's line carries the whole price, 120 + 60 + 5 = 185. Its parts follow at price 0
// under keys of their own, 9 and 10, and share its group 4, which is what ties them to it.
TEST_P(TeaShop, ASetMealAddsItsPartsAndCountsEachGroupByItsOwnMark) {
    host.setMeal = touching([](OptionPicker& picker) {
        must(picker.touchItem(ItemKind::SetMeal, "MAIN", 1, {1})); // asks the quantity: 3
        must(picker.touchItem(ItemKind::SetMeal, "SIDE", 1, {1}));
        EXPECT_EQ(picker.quantityOf("MAIN", 1), 3);
        EXPECT_EQ(picker.options().setMealNames, "雞腿(+60),湯(+5)");
        EXPECT_EQ(picker.options().setMealPrice, 65);
    });
    sales::Document document = must(sales::Document::open(runtime));
    EXPECT_TRUE(must(touchGoods(*store, document, host, button(2), "")));

    QStringList seen;
    // Each line is flattened to sequence, key, group, name, quantity and price, so one comparison
    // covers the order of the lines as well as their content.
    for (const Row& line : must(document.lines()))
        seen << QString{"%1 %2 %3 %4 %5 %6"}.arg(
            line["line_no"].number().toString(), QString::number(line["pkno"].integer()),
            QString::number(line["bpkno"].integer()), sales::textOf(line, "goodname2"),
            line["tradeqty"].number().toString(), line["saleprice"].number().toString());
    EXPECT_EQ(seen, (QStringList{"1 7 3 便當 1 100", "2 8 4 午餐 1 185", "3 9 4 -雞腿 3 0", "4 10 4 -湯 1 0"}));
    EXPECT_EQ(host.figures.quantity, 2) << "parts count nothing";
}

// No form is scripted, so the host hands back no choice. touchGoods then answers false and must
// leave the key counter at 7; a goods stopped by its sale window, by contrast, answers true and
// uses its key up.
TEST_P(TeaShop, AnOptionFormLeftWithoutAChoiceAddsNothing) {
    sales::Document document = must(sales::Document::open(runtime));
    EXPECT_FALSE(must(touchGoods(*store, document, host, button(1), "C1")));
    EXPECT_EQ(must(document.lines()).size(), 1u);
    EXPECT_EQ(document.head()["imaxno"].integer(), 7);
}

TEST_P(TeaShop, MostChoicesCountTheItemsOfThePage) {
    GoodsOptions options;
    // The menu code comes padded to the ten characters of its column and must still find the rows
    // stored as T.
    OptionPicker picker{*store, {"T         ", 1, 1, false}, options, [](const FormCall&, int) { return 1; }};
    must(picker.touchItem(ItemKind::Seasoning, "TOP", 1, {1, 2, 3}));
    must(picker.touchItem(ItemKind::Seasoning, "TOP", 2, {1, 2, 3}));
    must(picker.touchItem(ItemKind::Seasoning, "TOP", 3, {1, 2, 3}));
    EXPECT_FALSE(picker.isChosen(ItemKind::Seasoning, "TOP", 3));
    EXPECT_EQ(prompts.messages().value(0), "最多只能選2項");
    // Touching a chosen item again takes it off. Of 椰果 and 珍珠 the second stays, and the price
    // falls from 20 to 10. The refused 布丁 has left no trace.
    must(picker.touchItem(ItemKind::Seasoning, "TOP", 1, {1, 2, 3}));
    EXPECT_EQ(picker.options().seasoningNames, "珍珠(+10)");
    EXPECT_EQ(picker.options().seasoningPrice, 10);
}

// A mobile station opens the mobile twins at 0, 0 and never raises the quantity pad; a station that is neither
// takes the desktop option forms, the mobile quantity form and no pad.
TEST_P(TeaShop, TheStationsMobileMarkPicksTheFormsAndTheQuantityPad) {
    host.sizesAndSeasonings = touching([](OptionPicker& picker) { must(picker.touchSize(1)); });
    host.setMeal = touching([](OptionPicker& picker) { must(picker.touchItem(ItemKind::SetMeal, "MAIN", 1, {1})); });
    // Forms are listed in the order they open: sizes for the tea, parts for the set meal, then the
    // quantity that the drumstick asks for. One pad at most is expected for the two goods
    // together; kbmark is set in the set meal's row and not in the tea's.
    const struct {
        int mark;
        QStringList forms;
        int pads;
    } stations[]{
        {0, {"tsbomadd1 113 447", "tsbomadd2 113 447", "tqtyadd 113 447"}, 1},
        {1, {"mtsbomadd1 0 0", "mtsbomadd2 0 0", "mtqtyadd 0 0"}, 0},
        {2, {"tsbomadd1 113 447", "tsbomadd2 113 447", "mtqtyadd 0 0"}, 0},
    };
    for (const auto& station : stations) {
        host.mobile = station.mark;
        // The host serves all three stations, so its records are cleared each time. The order
        // isn't: its lines pile up from station to station, which is why nothing here counts them.
        host.forms.clear();
        host.quantityPads = 0;
        sales::Document document = must(sales::Document::open(runtime));
        EXPECT_TRUE(must(touchGoods(*store, document, host, button(1), "")));
        EXPECT_TRUE(must(touchGoods(*store, document, host, button(2), "")));
        EXPECT_EQ(host.forms, station.forms) << station.mark;
        EXPECT_EQ(host.quantityPads, station.pads) << station.mark;
        if (station.pads) {
            // The set meal's part was added after the goods line, so the document has to be back
            // on the goods line by now; otherwise a quantity typed on the pad would go to the
            // drumstick.
            EXPECT_EQ(sales::textOf(document.current(), "goodname2"), "午餐") << "the pad works on the goods line";
        }
    }
}

// Runs each TeaShop test twice, first with host tables and then against the server. Tests of the
// same fixture further down are included, as googletest doesn't mind their place in the file.
INSTANTIATE_TEST_SUITE_P(LocalAndServer, TeaShop, testing::Bool());

} // namespace
} // namespace qn::orderpad

namespace qn::orderpad {
namespace {

// A taste touched on a part is noted on the part, but its price goes to the set meal's line. The
// soup (key 9) collects 10 + 5 = 15 in oaddpri, and the meal (key 8) rises from 125 to 140.
TEST_P(TeaShop, TastesOnAPartPriceItsSetMealAndCodesMatchWhole) {
    make("taste", "tasteno C(10), taname C(30), taprice N(14,4)",
         {{{"tasteno", "1"}, {"taname", "不辣"}, {"taprice", 0}},
          {{"tasteno", "11"}, {"taname", "加蛋"}, {"taprice", 10}},
          {{"tasteno", "2"}, {"taname", "小辣"}, {"taprice", 5}}});
    host.setMeal = touching([](OptionPicker& picker) { must(picker.touchItem(ItemKind::SetMeal, "SIDE", 1, {1})); });
    sales::Document document = must(sales::Document::open(runtime));
    must(touchGoods(*store, document, host, button(2), ""));
    must(document.goTo(9)); // the soup
    // The answer lists the chosen codes, each after a comma and padded to ten characters. The
    // padding is what lets a code be compared whole.
    EXPECT_EQ(must(touchTaste(*store, document, host, "11")), ",11        ");
    must(document.goTo(9));
    must(touchTaste(*store, document, host, "2"));
    // The document is put back on the soup before each touch and each look, so the test doesn't
    // depend on where touchTaste leaves it.
    must(document.goTo(9));
    EXPECT_EQ(document.current()["rem"].text(), "加蛋,小辣");
    EXPECT_EQ(document.current()["oaddpri"].number(), 15);
    must(document.goTo(8));
    EXPECT_EQ(document.current()["saleprice"].number(), 120 + 5 + 15);
    must(document.goTo(9));
    // A plain search for 1 would find it inside 11 and take the taste as already chosen. 不辣 is
    // touched last yet named first: the names follow the order of the codes, 1, 11, 2, and not
    // that of the touches.
    must(touchTaste(*store, document, host, "1"));
    must(document.goTo(9));
    EXPECT_EQ(document.current()["rem"].text(), "不辣,加蛋,小辣") << "taste 1 is not taken for 11";
}

} // namespace
} // namespace qn::orderpad

namespace qn::orderpad {
namespace {

// Shared by promotion1 and promotion3. Unlike windowColumns further down, it has a size and the
// columns day9 and day10.
const QString promotionColumns = "tsmno C(10), gpkno N(5), begdate D, enddate D, beghour N(2), begmin N(2), "
                                 "endhour N(2), endmin N(2), promprice N(14,4), promdis N(6,2), gsize C(30), "
                                 "day1 N(1), day2 N(1), day3 N(1), day4 N(1), day5 N(1), day6 N(1), day7 N(1), "
                                 "day8 N(1), day9 N(1), day10 N(1)";

// A row for the large tea through May 2024, between two full hours. percent is what remains to
// pay, so 90 takes a tenth off. Without days the row holds on every day of the week.
Changes window(int hour, int endHour, int percent, Changes days = {}) {
    Changes row{{"tsmno", "T"},       {"gpkno", 1},   {"begdate", QDate{2024, 5, 1}}, {"enddate", QDate{2024, 5, 31}},
                {"beghour", hour},    {"begmin", 0},  {"endhour", endHour},           {"endmin", 0},
                {"promdis", percent}, {"gsize", "大"}};
    row.insert(row.end(), days.begin(), days.end());
    return row;
}

// promotion3 comes first and promotion1 works on its rounded result: 45 gives 41, then 33.
// Rounding once at the end, or taking them the other way round, would give 32.4 and so 32. The
// topping's 10 is added afterwards at full price, and the customer's 85% would have brought 43
// down to 37.
TEST_P(TeaShop, TimedPercentagesCompoundAndReplaceTheCustomersRate) {
    settings.set(setting::customerDiscountOnLines, '1');
    settings.set(setting::padPromotion1, '1');
    settings.set(Switch{Mark::Eight, 363}, '1');
    make("promotion3", promotionColumns, {window(9, 12, 90)});
    make("promotion1", promotionColumns, {window(9, 12, 80)});
    make("holitem", "holdate D", {});
    host.sizesAndSeasonings = touching([](OptionPicker& picker) {
        must(picker.touchSize(2));
        must(picker.touchItem(ItemKind::Seasoning, "TOP", 2, {1, 2, 3}));
    });
    sales::Document document = must(sales::Document::open(runtime));
    must(touchGoods(*store, document, host, button(1), "C1"));
    const Row tea = must(document.lines())[1];
    EXPECT_EQ(tea["saleprice2"].number(), 33) << "45 at 90% is 40.5, so 41; at 80% 32.8, so 33";
    EXPECT_EQ(tea["saleprice"].number(), 43) << "the topping on top, and no customer's rate";
    EXPECT_EQ(tea["okind"].text(), "促");
}

// Key and group are drawn before the window is checked and are not handed back, so the next goods
// would get 9/5. touchGoods still answers true although no line was added. The total of 105 is the
// lunch box with its tax.
TEST_P(TeaShop, AGoodsOutsideItsSaleWindowIsStoppedAndKeepsItsKeysUsed) {
    settings.set(setting::padPromotion1, '1');
    make("promotion3", promotionColumns, {window(14, 16, 0)});
    host.sizesAndSeasonings = touching([](OptionPicker& picker) { must(picker.touchSize(1)); });
    sales::Document document = must(sales::Document::open(runtime));
    EXPECT_TRUE(must(touchGoods(*store, document, host, button(1), "C1")));
    EXPECT_EQ(prompts.messages().last(), "此商品為限時銷售");
    EXPECT_EQ(must(document.lines()).size(), 1u);
    EXPECT_EQ(document.head()["imaxno"].integer(), 8);
    EXPECT_EQ(document.head()["bmaxno"].integer(), 4);
    EXPECT_EQ(host.figures.total, 105) << "the totals are still refreshed";
}

/// The columns of the quantity, order-total and combination promotions, each with its window and `day1` to `day8`.
const QString windowColumns = "tsmno C(10), gpkno N(5), begdate D, enddate D, beghour N(2), begmin N(2), "
                              "endhour N(2), endmin N(2), promprice N(14,4), promdis N(6,2), day1 N(1), day2 N(1), "
                              "day3 N(1), day4 N(1), day5 N(1), day6 N(1), day7 N(1), day8 N(1)";

/// In force all May 2024, from 9 to 12, for the goods of that number.
Changes inMay(std::int64_t goods, Changes more) {
    // The row sets neither price nor percentage nor day; whatever a promotion grants, and on which
    // days, comes in through more.
    Changes row{{"tsmno", "T"},
                {"gpkno", goods},
                {"begdate", QDate{2024, 5, 1}},
                {"enddate", QDate{2024, 5, 31}},
                {"beghour", 9},
                {"begmin", 0},
                {"endhour", 12},
                {"endmin", 0}};
    row.insert(row.end(), more.begin(), more.end());
    return row;
}

/// 蛋塔 (3), sold without options, and the goods that its promotions give: 咖啡 (4) and 餅乾 (5).
struct Bakery : TeaShop {
    // The TeaShop part is complete by now, so the goods can be inserted through the store, whose
    // nameOf finds the menu table in both settings. The holiday table starts empty, so no day
    // counts as a holiday unless a test says so.
    Bakery() {
        for (const auto& [pkno, name, price] : {std::tuple{3, "蛋塔", 40}, {4, "咖啡", 36}, {5, "餅乾", 50}})
            must(store->execute("insert into " + store->nameOf(table::tsmmg) +
                                    " (tsmno, kpkno, pkno, goodno, goodname2, line_no, listprice, cost, mkdname) "
                                    "values ('T', 1, ?, ?, ?, ?, ?, 9, '點心')",
                                {pkno, "G" + QString::number(pkno), QString{name}, pkno, price}));
        holidays({});
        // Notes the most that may be taken and answers as takeAddOn stands at that moment, so a
        // test can decline one offer and accept the next.
        host.addOn = [this](AddOnOffer offer) {
            offers << offer.maxQuantity.toString();
            offer.taken = takeAddOn;
            return offer;
        };
    }

    // The button belongs to customer C1, but the Bakery tests leave customerDiscountOnLines unset,
    // so a tart without a promotion stays at 40.
    Result<bool> touchTart() { return touchGoods(*store, document, host, {"G3", "蛋塔", 40, "T", 1, 3}, "C1"); }

    /// The holidays, `sa_holitem` on the server.
    void holidays(const std::vector<Changes>& days) {
        if (GetParam())
            makeServerTable(runtime, "sa_holitem", "holdate D", days);
        else
            makeHostTable(runtime, "holitem", "holdate D", days);
    }

    /// The order as it stood before the touches: one lunch box of 100, and a store that has closed its tables.
    void startAgain() {
        // Replacing the store destroys the old one first. The document is opened last, because it
        // has to stand on the new order and not on the one before. The recorded offers are kept.
        store.emplace(runtime, GetParam());
        openLunchBoxOrder(runtime, "");
        document = must(sales::Document::open(runtime));
    }

    /// Each line as its name, quantity, price, kind, used-up mark, key and group.
    QStringList lines() {
        // Name, quantity and price are followed by kind and mark written together, then key/group.
        // With neither kind nor mark that place stays empty, hence the two spaces in "便當 1 100
        // 7/3". Tests that split on spaces count on these positions.
        QStringList seen;
        for (const Row& line : must(document.lines()))
            seen << QString{"%1 %2 %3 %4%5 %6/%7"}
                        .arg(sales::textOf(line, "goodname2"), line["tradeqty"].number().toString(),
                             line["saleprice"].number().toString(), sales::textOf(line, "okind"),
                             sales::textOf(line, "gnote15"))
                        .arg(line["pkno"].integer())
                        .arg(line["bpkno"].integer());
        return seen;
    }

    // Initialised after the TeaShop part has opened the order and before the constructor's own
    // body runs.
    sales::Document document = must(sales::Document::open(runtime));
    QStringList offers; ///< the most of each add-on offered
    bool takeAddOn = true;
};

// Two tarts earn a coffee at half its list price. The count runs over the tarts not used up yet; a declined add-on
// leaves them to count on, and a taken one retires them all.
TEST_P(Bakery, AQuantityPromotionOffersItsAddOnOnceTheTartsCountAndRetiresThem) {
    // This switch turns on promotion2, the add-on offers. In the row, two of goods 3 earn one of
    // goods 4, at 50% of its 36, which is 18.
    settings.set(Switch{Mark::Eight, 364}, '1');
    make("promotion2", windowColumns + ", tsmno2 C(10), gpkno2 N(5), tradeqty N(10,3), tradeqty2 N(10,3)",
         {inMay(3, {{"tsmno2", "T"}, {"gpkno2", 4}, {"tradeqty", 2}, {"tradeqty2", 1}, {"promdis", 50}})});
    must(touchTart());
    EXPECT_TRUE(offers.isEmpty()) << "one tart does not earn it";
    takeAddOn = false;
    must(touchTart());
    EXPECT_EQ(offers, QStringList{"1"});
    takeAddOn = true;
    // Declining left both earlier tarts unmarked, so this is the third to count. Accepting marks
    // all three and the coffee with Y, and the next tart starts again from one.
    must(touchTart());
    EXPECT_EQ(offers, (QStringList{"1", "0"})) << "two required by three counted: the whole part of 2/3 times 1";
    must(touchTart());
    EXPECT_EQ(offers.size(), 2) << "the fourth tart counts alone again";
    EXPECT_EQ(lines(), (QStringList{"便當 1 100  7/3", "蛋塔 1 40 Y 8/4", "蛋塔 1 40 Y 9/5", "蛋塔 1 40 Y 10/6",
                                    "咖啡 1 18 促Y 11/7", "蛋塔 1 40  12/8"}));
}

// The order's other lines must reach the amount; the goods line's own amount never counts, an add-on of the same
// touch does, and the price goes to the goods line.
TEST_P(Bakery, AnOrderTotalPromotionPricesTheGoodsLineWhenTheRestReachesItsAmount) {
    // One tart is enough here, so whenever the add-on switch is on, the coffee at 18 comes with
    // the very first touch.
    make("promotion2", windowColumns + ", tsmno2 C(10), gpkno2 N(5), tradeqty N(10,3), tradeqty2 N(10,3)",
         {inMay(3, {{"tsmno2", "T"}, {"gpkno2", 4}, {"tradeqty", 1}, {"tradeqty2", 1}, {"promdis", 50}})});
    settings.set(Switch{Mark::Eight, 365}, '1');
    struct Case {
        int needed;
        bool withAddOn;
        QString tart;
    };
    // The lunch box gives 100, so 100 is reached and 101 is not. 140 would be reached if the
    // tart's own 40 counted. With the coffee the rest is 118, so 118 is reached and 119 is not. A
    // needed amount of 0 grants nothing.
    for (const Case& each : {Case{101, false, "蛋塔 1 40 "},
                             {100, false, "蛋塔 1 30 促"},
                             {140, false, "蛋塔 1 40 "},
                             {118, true, "蛋塔 1 30 促Y"},
                             {119, true, "蛋塔 1 40 Y"},
                             {0, false, "蛋塔 1 40 "}}) {
        SCOPED_TRACE(each.needed);
        settings.set(Switch{Mark::Eight, 364}, each.withAddOn ? '1' : '0');
        store.emplace(runtime, GetParam());
        // The first row, dstype 1, has an amount that is easily reached and a price of 10. No case
        // expects 10, so that row must be passed over in favour of dstype 2.
        make("promotion4", windowColumns + ", dstype N(1), setamo N(14,4), discrate N(10,4), disprice N(14,4)",
             {inMay(3, {{"dstype", 1}, {"setamo", 1}, {"promprice", 10}}),
              inMay(3, {{"dstype", 2}, {"setamo", each.needed}, {"promprice", 30}})});
        startAgain();
        must(touchTart());
        EXPECT_EQ(lines()[1].section(u' ', 0, 3), each.tart);
        if (each.withAddOn) {
            EXPECT_EQ(lines()[2].section(u' ', 0, 3), "咖啡 1 18 促Y") << "the add-on keeps its own price";
        }
    }
}

// One tart earns the combination: the partners come in the offer's order at their prices, and only those ticked are
// added, each a line of its own; after an add-on of the same touch no offer comes, the tarts being used up.
TEST_P(Bakery, ACombinationPromotionAddsTheTickedPartnersInTheOffersOrder) {
    settings.set(Switch{Mark::Eight, 366}, '1');
    const QString columns = windowColumns +
                            ", promno C(10), line_no N(5), tsmno2 C(10), gpkno2 N(5), tradeqty N(10,3), "
                            "tradeqty2 N(10,3), bommark N(1), goodname2 C(60), mkdname C(30), "
                            "saleprice N(14,4)";
    // Touching goods 3 leads to promno P1, and then both rows of P1 are offered, even the one
    // written for goods 9. line_no sets their order, so the coffee comes first at its fixed 20 and
    // the biscuits second at 50% of 50, which is 25.
    make("promotion5", columns,
         {inMay(3, {{"promno", "P1"},
                    {"line_no", 2},
                    {"tsmno2", "T"},
                    {"gpkno2", 5},
                    {"tradeqty", 1},
                    {"tradeqty2", 2},
                    {"promdis", 50}}),
          inMay(9, {{"promno", "P1"},
                    {"line_no", 1},
                    {"tsmno2", "T"},
                    {"gpkno2", 4},
                    {"tradeqty", 1},
                    {"tradeqty2", 1},
                    {"promprice", 20}})});
    QStringList offered;
    std::vector<bool> ticks;
    host.partners = [&](PartnerOffer offer) {
        for (std::size_t at = 0; at < offer.partners.size(); ++at) {
            PartnerOffer::Partner& partner = offer.partners[at];
            offered << QString{"%1 %2 %3"}.arg(partner.name, partner.price.toString(), partner.quantity.toString());
            // A partner without an entry in ticks counts as not ticked, so the empty list of the
            // first touch declines everything.
            partner.ticked = at < ticks.size() && ticks[at];
        }
        return offer;
    };
    must(touchTart());
    EXPECT_EQ(offered, (QStringList{"咖啡 20 1", "餅乾 25 2"}));
    EXPECT_EQ(lines().size(), 2) << "nothing ticked, nothing added";
    EXPECT_FALSE(lines()[1].contains(u'Y')) << "nor marked";
    ticks = {true, true};
    // The first tart was left unmarked, so both tarts are now retired together. The partners get
    // the kind 促 but no Y, unlike an accepted add-on, and each has a key and a group of its own.
    must(touchTart());
    EXPECT_EQ(lines(), (QStringList{"便當 1 100  7/3", "蛋塔 1 40 Y 8/4", "蛋塔 1 40 Y 9/5", "咖啡 1 20 促 10/6",
                                    "餅乾 2 25 促 11/7"}));
    // With both promotions on, the add-on is settled first. Taking it marks the tart as used up,
    // which leaves nothing for the combination to count.
    settings.set(Switch{Mark::Eight, 364}, '1');
    make("promotion2", windowColumns + ", tsmno2 C(10), gpkno2 N(5), tradeqty N(10,3), tradeqty2 N(10,3)",
         {inMay(3, {{"tsmno2", "T"}, {"gpkno2", 4}, {"tradeqty", 1}, {"tradeqty2", 1}})});
    offered.clear();
    must(touchTart());
    EXPECT_EQ(offers.size(), 1);
    EXPECT_TRUE(offered.isEmpty()) << "the add-on used the tart up";
}

// The day columns: a weekday set applies on that day; `day8` stops a row on a holiday whatever else is set, and a row
// with only `day8` never applies. The timed price alone has `day9`, on holidays.
TEST_P(Bakery, DayColumnsAndHolidaysDecideWhetherAPromotionApplies) {
    struct Case {
        int kind;
        Changes days;
        bool holiday, priced;
    };
    // Kind 4 is the order total and kind 2 the timed price. A row without day columns applies on
    // any day. In the last case none of the columns fits: it is neither a Wednesday nor a holiday.
    const std::vector<Case> cases{
        {4, {}, false, true},
        {4, {{"day5", 1}}, false, true}, // the 17th of May 2024 is a Friday
        {4, {{"day3", 1}}, false, false},
        {4, {{"day5", 1}, {"day8", 1}}, false, true},
        {4, {{"day5", 1}, {"day8", 1}}, true, false},
        {4, {{"day8", 1}}, false, false},
        {4, {{"day8", 1}}, true, false},
        {2, {{"day9", 1}}, true, true},
        {2, {{"day9", 1}}, false, false},
        {2, {{"day8", 1}, {"day9", 1}}, true, false},
        {2, {{"day3", 1}, {"day8", 1}, {"day9", 1}}, false, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(QString{"kind %1, %2 days, %3"}
                         .arg(each.kind)
                         .arg(each.days.size())
                         .arg(each.holiday ? "holiday" : "workday")
                         .toStdString());
        store.emplace(runtime, GetParam());
        // The holiday is the test's own day, so a holiday round differs from a workday round in
        // this one row.
        holidays(each.holiday ? std::vector<Changes>{{{"holdate", QDate{2024, 5, 17}}}} : std::vector<Changes>{});
        Changes row = inMay(3, {{"promprice", 30}});
        row.insert(row.end(), each.days.begin(), each.days.end());
        // Just one of the two promotions is switched on in each round, because the other's table
        // may still be there from an earlier one.
        settings.set(Switch{Mark::Eight, 361 + 2}, each.kind == 2 ? '1' : '0');
        settings.set(Switch{Mark::Eight, 361 + 4}, each.kind == 4 ? '1' : '0');
        if (each.kind == 2) {
            row.push_back({"gsize", ""});
            make("promotion1", promotionColumns, {row});
        } else {
            // The lunch box's 100 always reaches 50, so the day columns alone decide between 30
            // and 40.
            row.push_back({"dstype", 2});
            row.push_back({"setamo", 50});
            make("promotion4", windowColumns + ", dstype N(1), setamo N(14,4)", {row});
        }
        startAgain();
        must(touchTart());
        EXPECT_EQ(lines()[1].section(u' ', 2, 2), each.priced ? "30" : "40");
    }
}

// Bakery is a suite of its own to googletest, so it needs its own instantiation; the tests
// inherited from TeaShop are not run again with it.
INSTANTIATE_TEST_SUITE_P(LocalAndServer, Bakery, testing::Bool());

} // namespace
} // namespace qn::orderpad
