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

/// A tea shop menu: 紅茶 comes in two sizes, with ice levels and toppings, and a set meal of two groups.
struct TeaShop : testing::TestWithParam<bool>, TestRuntime {
    TeaShop() {
        if (GetParam())
            connectTo(runtime, server.emplace());
        settings.setVariable("cPridec", "0");
        settings.setVariable("cAmodec", "0");
        settings.setVariable("cQtydec", "0");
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
        make("tsmmgt", "tsmno C(10), kpkno N(5), gpkno N(5), gtstno C(20), line_no N(5)",
             {{{"tsmno", "T"}, {"kpkno", 1}, {"gpkno", 1}, {"gtstno", "ICE"}, {"line_no", 1}},
              {{"tsmno", "T"}, {"kpkno", 1}, {"gpkno", 1}, {"gtstno", "TOP"}, {"line_no", 2}}});
        make("tstst", "gtstno C(20), gtstname C(30)",
             {{{"gtstno", "ICE"}, {"gtstname", "冰量"}}, {{"gtstno", "TOP"}, {"gtstname", "加料"}}});
        const QString items = "gtstno C(20), pkno N(10), tstname C(60), addprice N(14,4), oneflag N(1), "
                              "maxflag N(2), line_no N(5)";
        make("tststm", items,
             {{{"gtstno", "ICE"}, {"pkno", 1}, {"tstname", "去冰"}, {"oneflag", 1}, {"line_no", 1}},
              {{"gtstno", "ICE"}, {"pkno", 2}, {"tstname", "少冰"}, {"oneflag", 1}, {"line_no", 2}},
              {{"gtstno", "TOP"}, {"pkno", 1}, {"tstname", "椰果"}, {"addprice", 10}, {"maxflag", 2}, {"line_no", 1}},
              {{"gtstno", "TOP"}, {"pkno", 2}, {"tstname", "珍珠"}, {"addprice", 10}, {"maxflag", 2}, {"line_no", 2}},
              {{"gtstno", "TOP"}, {"pkno", 3}, {"tstname", "布丁"}, {"addprice", 15}, {"maxflag", 2}, {"line_no", 3}}});
        make("tsmmgp", "tsmno C(10), kpkno N(5), gpkno N(5), gtstno C(20), pkname C(60), line_no N(5)",
             {{{"tsmno", "T"}, {"kpkno", 1}, {"gpkno", 2}, {"gtstno", "MAIN"}, {"pkname", "主餐"}, {"line_no", 1}},
              {{"tsmno", "T"}, {"kpkno", 1}, {"gpkno", 2}, {"gtstno", "SIDE"}, {"pkname", "附餐"}, {"line_no", 2}}});
        make("tststg", "gtstno C(20), addmark N(1), taddpri N(14,4)",
             {{{"gtstno", "MAIN"}, {"addmark", 1}}, {{"gtstno", "SIDE"}, {"addmark", 0}}});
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
        make("goods", "goodno C(20), listprice N(14,4), cost N(14,4), scost N(14,4)",
             {{{"goodno", "TEA"}, {"listprice", 30}, {"cost", 9}}}, {"goodno"});
        make("ctm", "ctmno C(10), discrate N(10,4)", {{{"ctmno", "C1"}, {"discrate", 85}}}, {"ctmno"});
        must(openOrderInMemory(runtime, {{"imaxno", 7}, {"bmaxno", 3}, {"taxrate", 5}, {"ctmno", "C1"}},
                               {{{"line_no", 1},
                                 {"pkno", 7},
                                 {"bpkno", 3},
                                 {"goodname2", "便當"},
                                 {"tradeqty", 1},
                                 {"saleprice", 100},
                                 {"saleprice2", 100}}}));
        store.emplace(runtime, GetParam());
    }

    void make(const QString& name, const QString& clauses, const std::vector<Changes>& rows,
              const QStringList& tagged = {}) {
        if (GetParam())
            makeServerTable(runtime, (name == "goods" || name == "ctm" ? "st_" : "ts_") + name, clauses, rows);
        else
            makeHostTable(runtime, name, clauses, rows, tagged);
    }

    GoodsButton button(std::int64_t goods) const {
        return goods == 1 ? GoodsButton{"TEA", "紅茶", 30, "T", 1, 1} : GoodsButton{"SET", "午餐", 120, "T", 1, 2};
    }

    /// The option form, touched as a waiter would, confirmed.
    std::function<GoodsOptions(const OptionRequest&, GoodsOptions)>
    touching(const std::function<void(OptionPicker&)>& touches) {
        return [this, touches](const OptionRequest& request, GoodsOptions options) {
            OptionPicker picker{*store, request, std::move(options), [this](const FormCall& form, int) {
                                    host.opened(form);
                                    return 3;
                                }};
            touches(picker);
            picker.confirm(true);
            return picker.options();
        };
    }

    std::optional<TestServer> server;
    std::optional<PadStore> store;
    ScriptedHost host;
};

TEST_P(TeaShop, ALargeBlackTeaWithToppingsTakesTheCustomersRate) {
    settings.set(setting::customerDiscountOnLines, '1');
    host.sizesAndSeasonings = touching([](OptionPicker& picker) {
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
    for (const Row& line : must(document.lines()))
        seen << QString{"%1 %2 %3 %4 %5 %6"}.arg(
            line["line_no"].number().toString(), QString::number(line["pkno"].integer()),
            QString::number(line["bpkno"].integer()), sales::textOf(line, "goodname2"),
            line["tradeqty"].number().toString(), line["saleprice"].number().toString());
    EXPECT_EQ(seen, (QStringList{"1 7 3 便當 1 100", "2 8 4 午餐 1 185", "3 9 4 -雞腿 3 0", "4 10 4 -湯 1 0"}));
    EXPECT_EQ(host.figures.quantity, 2) << "parts count nothing";
}

TEST_P(TeaShop, AnOptionFormLeftWithoutAChoiceAddsNothing) {
    sales::Document document = must(sales::Document::open(runtime));
    EXPECT_FALSE(must(touchGoods(*store, document, host, button(1), "C1")));
    EXPECT_EQ(must(document.lines()).size(), 1u);
    EXPECT_EQ(document.head()["imaxno"].integer(), 7);
}

TEST_P(TeaShop, MostChoicesCountTheItemsOfThePage) {
    GoodsOptions options;
    OptionPicker picker{*store, {"T         ", 1, 1, false}, options, [](const FormCall&, int) { return 1; }};
    must(picker.touchItem(ItemKind::Seasoning, "TOP", 1, {1, 2, 3}));
    must(picker.touchItem(ItemKind::Seasoning, "TOP", 2, {1, 2, 3}));
    must(picker.touchItem(ItemKind::Seasoning, "TOP", 3, {1, 2, 3}));
    EXPECT_FALSE(picker.isChosen(ItemKind::Seasoning, "TOP", 3));
    EXPECT_EQ(prompts.messages().value(0), "最多只能選2項");
    must(picker.touchItem(ItemKind::Seasoning, "TOP", 1, {1, 2, 3}));
    EXPECT_EQ(picker.options().seasoningNames, "珍珠(+10)");
    EXPECT_EQ(picker.options().seasoningPrice, 10);
}

// A mobile station opens the mobile twins at 0, 0 and never raises the quantity pad; a station that is neither
// takes the desktop option forms, the mobile quantity form and no pad.
TEST_P(TeaShop, TheStationsMobileMarkPicksTheFormsAndTheQuantityPad) {
    host.sizesAndSeasonings = touching([](OptionPicker& picker) { must(picker.touchSize(1)); });
    host.setMeal = touching([](OptionPicker& picker) { must(picker.touchItem(ItemKind::SetMeal, "MAIN", 1, {1})); });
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
        host.forms.clear();
        host.quantityPads = 0;
        sales::Document document = must(sales::Document::open(runtime));
        EXPECT_TRUE(must(touchGoods(*store, document, host, button(1), "")));
        EXPECT_TRUE(must(touchGoods(*store, document, host, button(2), "")));
        EXPECT_EQ(host.forms, station.forms) << station.mark;
        EXPECT_EQ(host.quantityPads, station.pads) << station.mark;
        if (station.pads) {
            EXPECT_EQ(sales::textOf(document.current(), "goodname2"), "午餐") << "the pad works on the goods line";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LocalAndServer, TeaShop, testing::Bool());

} // namespace
} // namespace qn::orderpad

namespace qn::orderpad {
namespace {

TEST_P(TeaShop, TastesOnAPartPriceItsSetMealAndCodesMatchWhole) {
    make("taste", "tasteno C(10), taname C(30), taprice N(14,4)",
         {{{"tasteno", "1"}, {"taname", "不辣"}, {"taprice", 0}},
          {{"tasteno", "11"}, {"taname", "加蛋"}, {"taprice", 10}},
          {{"tasteno", "2"}, {"taname", "小辣"}, {"taprice", 5}}});
    host.setMeal = touching([](OptionPicker& picker) { must(picker.touchItem(ItemKind::SetMeal, "SIDE", 1, {1})); });
    sales::Document document = must(sales::Document::open(runtime));
    must(touchGoods(*store, document, host, button(2), ""));
    must(document.goTo(9)); // the soup
    EXPECT_EQ(must(touchTaste(*store, document, host, "11")), ",11        ");
    must(document.goTo(9));
    must(touchTaste(*store, document, host, "2"));
    must(document.goTo(9));
    EXPECT_EQ(document.current()["rem"].text(), "加蛋,小辣");
    EXPECT_EQ(document.current()["oaddpri"].number(), 15);
    must(document.goTo(8));
    EXPECT_EQ(document.current()["saleprice"].number(), 120 + 5 + 15);
    must(document.goTo(9));
    must(touchTaste(*store, document, host, "1"));
    must(document.goTo(9));
    EXPECT_EQ(document.current()["rem"].text(), "不辣,加蛋,小辣") << "taste 1 is not taken for 11";
}

} // namespace
} // namespace qn::orderpad

namespace qn::orderpad {
namespace {

const QString promotionColumns = "tsmno C(10), gpkno N(5), begdate D, enddate D, beghour N(2), begmin N(2), "
                                 "endhour N(2), endmin N(2), promprice N(14,4), promdis N(6,2), gsize C(30), "
                                 "day1 N(1), day2 N(1), day3 N(1), day4 N(1), day5 N(1), day6 N(1), day7 N(1), "
                                 "day8 N(1), day9 N(1), day10 N(1)";

Changes window(int hour, int endHour, int percent, Changes days = {}) {
    Changes row{{"tsmno", "T"},       {"gpkno", 1},   {"begdate", QDate{2024, 5, 1}}, {"enddate", QDate{2024, 5, 31}},
                {"beghour", hour},    {"begmin", 0},  {"endhour", endHour},           {"endmin", 0},
                {"promdis", percent}, {"gsize", "大"}};
    row.insert(row.end(), days.begin(), days.end());
    return row;
}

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

} // namespace
} // namespace qn::orderpad
