/*
 * Touches items of a two-level menu and reads back the order lines that result. The fixture makes
 * the host tables first, then the order in memory, then opens the document, so its tests start
 * from an order without lines. touchMenuItem gets the store, the document and a scripted screen,
 * whose answers are plain fields that a test sets before the touch. FlavourPicker runs by itself
 * first, and its result then goes into a touch through that screen. The last two tests leave the
 * fixture aside and make stores with true, which read the server's tables.
 */
#include "orderpad/flavour_picker.h"
#include "orderpad/order_views.h"
#include "orderpad/pad_store.h"
#include "orderpad/scripted_host.h"
#include "orderpad/two_level_touch.h"
#include "support/checks.h"
#include "support/runtime/test_runtime.h"
#include "support/sales/shop.h"
#include "support/test_server.h"

namespace qn::orderpad {
namespace {

/// The two-level pad's screen, with a scale and a promotion form.
class Counter final : public PadHost {
public:
    // Questions that come with a proposal get it back unchanged, so the lines show what the touch
    // worked out by itself.
    GoodsOptions chooseSizeAndSeasonings(const OptionRequest&, GoodsOptions o) override { return o; }
    GoodsOptions chooseSetMeal(const OptionRequest&, GoodsOptions o) override { return o; }
    int askItemQuantity(const FormCall&, int quantity) override { return quantity; }
    void openQuantityPad() override {}
    AddOnOffer offerAddOn(AddOnOffer offer) override { return offer; }
    PartnerOffer offerPartners(PartnerOffer offer) override { return offer; }
    QString invoiceKind() const override { return "三聯"; }
    Decimal taxBox() const override { return {}; }
    void showFigures(const OrderFigures& shown) override { figures = shown; }
    void showLastGoods(const QString& name, Decimal) override { lastName = name; }
    sales::SerialPort& pole() override { return port; }
    int polePort() const override { return 1; }
    sales::SerialPort& eightDigitDisplay() override { return port; }
    Flavours chooseFlavours(const QString&, std::int64_t, const QString&) override { return flavours; }
    // The comma counts the reading before the weight is returned, so a scale that shows 0 is
    // counted as well.
    Decimal readWeight(int) override { return ++readings, weight; }
    QString choosePromotion(const std::vector<Row>&) override { return promotion; }

    OrderFigures figures;
    QString lastName, promotion;
    Flavours flavours;
    Decimal weight;
    int readings = 0;
    // The pole and the eight-digit display share this port, so what they write is not kept apart.
    TestPort port;
};

// TestRuntime is a base, so runtime, settings and prompts exist before the members below, and
// store can refer to runtime.
struct TwoLevel : testing::Test, TestRuntime {
    TwoLevel() {
        settings.setVariable("cPridec", "0");
        settings.setVariable("cAmodec", "0");
        settings.setVariable("cQtydec", "0");
        makeHostTable(runtime, "tsmenu", "tsmno C(10), tsmname C(30)", {{{"tsmno", "C1"}, {"tsmname", "小吃"}}});
        // Item 1 has parts in tststg, item 3 is sold by weight, and item 4 costs 80 instead of 100
        // throughout May 2024, which covers the order's trade date.
        makeHostTable(runtime, "tsmenui",
                      "tsmno C(10), pkno N(5), goodname C(60), goodno C(20), saleprice N(14,4), cost N(14,4), "
                      "goodtype N(1), probdate D, proedate D, proprice N(14,4), nodismk N(1), weightmk N(1)",
                      {{{"tsmno", "C1"}, {"pkno", 1}, {"goodname", "小吃套餐"}, {"saleprice", 99}, {"goodtype", 2}},
                       {{"tsmno", "C1"}, {"pkno", 2}, {"goodname", "紅茶"}, {"saleprice", 30}},
                       {{"tsmno", "C1"}, {"pkno", 3}, {"goodname", "滷味"}, {"saleprice", 20}, {"weightmk", 1}},
                       {{"tsmno", "C1"},
                        {"pkno", 4},
                        {"goodname", "豆花"},
                        {"saleprice", 100},
                        {"goodtype", 1},
                        {"probdate", QDate{2024, 5, 1}},
                        {"proedate", QDate{2024, 5, 31}},
                        {"proprice", 80}}});
        // Both parts carry the key of their set meal, item 1. Their own prices, 45 and 40, must
        // not reach the order: the parts are expected there at 0.
        makeHostTable(runtime, "tststg", "tsmno C(10), pkno N(5), goodname C(60), saleprice N(14,4)",
                      {{{"tsmno", "C1"}, {"pkno", 1}, {"goodname", "滷肉飯"}, {"saleprice", 45}},
                       {{"tsmno", "C1"}, {"pkno", 1}, {"goodname", "燙青菜"}, {"saleprice", 40}}});
        // Ties item 4 to the flavour set F1, whose limits stand in flavor below.
        makeHostTable(runtime, "tsfset", "tsmno C(10), pkno N(5), fsetno C(10)",
                      {{{"tsmno", "C1"}, {"pkno", 4}, {"fsetno", "F1"}}});
        // Buying item 1 pairs it with item 2 at 10 off. The promotion runs all day through 2024
        // and is marked for forhere alone, which suits the order below, 內用 (eat in).
        makeHostTable(runtime, "promo",
                      "promono C(10), promtype N(1), pbdate D, pedate D, pbtime C(8), petime C(8), tsmno C(10), "
                      "pkno N(5), forhere N(1), togo N(1), delivery N(1), mtsmno C(10), mpkno N(5), promt2 N(1), "
                      "mprice N(14,4), mdis N(14,4)",
                      {{{"promono", "P1"},
                        {"promtype", 2},
                        {"pbdate", QDate{2024, 1, 1}},
                        {"pedate", QDate{2024, 12, 31}},
                        {"pbtime", "00:00"},
                        {"petime", "23:59"},
                        {"tsmno", "C1"},
                        {"pkno", 1},
                        {"forhere", 1},
                        {"mtsmno", "C1"},
                        {"mpkno", 2},
                        {"promt2", 0},
                        {"mdis", 10}}});
        // Only taste 2 has a price, so a line that goes up by 15 shows which taste was charged.
        makeHostTable(runtime, "taste", "tasteno C(10), taname C(30), taprice N(14,4)",
                      {{{"tasteno", "1"}, {"taname", "少冰"}, {"taprice", 0}},
                       {{"tasteno", "2"}, {"taname", "加料"}, {"taprice", 15}},
                       {{"tasteno", "3"}, {"taname", "熱"}, {"taprice", 0}}});
        makeHostTable(runtime, "flavor", "fsetno C(10), maxqty N(3), minqty N(3)",
                      {{{"fsetno", "F1"}, {"maxqty", 2}, {"minqty", 1}}});
        // Both counters start at 0, and the fixed date and time fall inside the dated rows above.
        must(openOrderInMemory(runtime, {{"imaxno", 0},
                                         {"bmaxno", 0},
                                         {"taxrate", 5},
                                         {"sendtype", "內用"},
                                         {"tradedate", QDate{2024, 5, 17}},
                                         {"tradetime", "09:30"}}));
        document.emplace(must(sales::Document::open(runtime)));
    }

    QStringList lines() {
        QStringList seen;
        for (const Row& line : must(document->lines()))
            seen << QString{"%1 %2 %3 %4 %5"}.arg(
                line["line_no"].number().toString(), QString::number(line["bpkno"].integer()),
                sales::textOf(line, "goodname2"), sales::textOf(line, "okind"), line["saleprice"].number().toString());
        return seen;
    }

    PadStore store{runtime, false};
    // Empty until the constructor's body has made the tables and the order: a document opened as a
    // plain member would come before both.
    std::optional<sales::Document> document;
    Counter host;
};

TEST_F(TwoLevel, ASetMealWithAPairedDiscountNumbersItsLinesAroundThePair) {
    settings.set(Switch{Mark::Nine, 305}, '1');
    // The code of the promo row made by the fixture, which the screen gives back when asked to
    // choose.
    host.promotion = "P1";
    EXPECT_TRUE(must(touchMenuItem(store, *document, host, {"小吃套餐", "C1", 1})));
    // The meal is 1 and its paired tea 2. The discount becomes 2.1, next to the tea and with the
    // tea's bpkno, and the parts follow as 3 and 4 instead of 2 and 3.
    EXPECT_EQ(lines(), (QStringList{"1 1 小吃套餐  99", "2 2 紅茶  30", "2.1 2 搭配促銷單品折讓 折 -10",
                                    "3 1 -滷肉飯 附 0", "4 1 -燙青菜 附 0"}));
    EXPECT_EQ(host.figures.discount, -10);
    EXPECT_EQ(host.figures.quantity, 2) << "parts and discounts count nothing";
}

TEST_F(TwoLevel, AScaleThatReadsNothingAddsNoLineButUsesTheCounters) {
    settings.set(Switch{Mark::Zero, 172}, '1');
    settings.set(Switch{Mark::Zero, 173}, '0');
    settings.set(SettingField{Mark::Zero, 177, 2}, "03");
    EXPECT_TRUE(must(touchMenuItem(store, *document, host, {"滷味", "C1", 3})));
    // One touch asks the scale three times before it gives up with a message. It still returns
    // true: a weight of 0 is not an error of the touch.
    EXPECT_EQ(host.readings, 3);
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_EQ(prompts.messages(), QStringList{"讀取重量為0,請重試!"});
    // The number taken for the abandoned line is not given back, so the counter stands at 1 while
    // the order has no lines.
    EXPECT_EQ(document->head()["imaxno"].integer(), 1);
    host.weight = 0.35_d;
    must(touchMenuItem(store, *document, host, {"滷味", "C1", 3}));
    // The weight becomes the quantity. Index 0 is this line, since the first touch left none.
    EXPECT_EQ(must(document->lines())[0]["tradeqty"].number(), 0.35_d);
}

TEST_F(TwoLevel, FlavoursAreChosenWithinTheirLimitsAndPricedOnTopOfThePromotion) {
    FlavourPicker picker{store, "F1", {"1", "2", "3", ""}};
    // Tastes 2 and 1 fill the maximum of two, so 3 is refused and the choice stays as it was.
    must(picker.touch("2"));
    must(picker.touch("1"));
    must(picker.touch("3"));
    EXPECT_EQ(prompts.messages().last(), "本調味組合最多複選2項,目前已選擇2項,請確認!");
    // A second touch takes a taste off again. Without 1 only 2 is left, and taking that off too
    // would fall below the minimum of one, so it stays.
    must(picker.touch("1"));
    must(picker.touch("2"));
    EXPECT_EQ(prompts.messages().last(), "本調味組合最少複選1項,目前已選擇1項,請確認!");
    // The memo holds a comma and the code padded to ten characters for each choice.
    EXPECT_EQ(picker.memo(), ",2         ");
    EXPECT_EQ(picker.names(), "加料");

    settings.set(Switch{Mark::Five, 373}, '1');
    settings.set(Switch{Mark::Five, 376}, '0');
    host.flavours = {true, picker.memo(), picker.names(), picker.addPrice()};
    must(touchMenuItem(store, *document, host, {"豆花", "C1", 4}));
    const Row line = must(document->lines())[0];
    // saleprice2 keeps the promotional 80 without flavours, and saleprice adds the 15 of taste 2:
    // 80 + 15 = 95.
    EXPECT_EQ(line["saleprice2"].number(), 80);
    EXPECT_EQ(line["saleprice"].number(), 95);
    EXPECT_EQ(line["rem"].text(), "加料");
}

// The server's tables of one edition have no sort keys; asking for them would fail every category and goods page.
TEST(TwoLevelOrder, TheEditionWithoutSortKeysSortsByCodeAndName) {
    TestRuntime test;
    TestServer server;
    // makeServerTable is given nothing but the runtime, so the connection has to stand first.
    connectTo(test.runtime, server);
    // M2 goes in before M1, so the expected M1 M2 cannot come from the order of insertion, and
    // showmk 0 keeps M3 out.
    makeServerTable(test.runtime, "ts_tsmenu", "tsmno C(10), tsmname C(30), showmk N(1)",
                    {{{"tsmno", "M2"}, {"tsmname", "飯"}, {"showmk", 1}},
                     {{"tsmno", "M1"}, {"tsmname", "麵"}, {"showmk", 1}},
                     {{"tsmno", "M3"}, {"tsmname", "停"}, {"showmk", 0}}});
    // Sorting by pkno would give b a; the expected a b shows that the name decides.
    makeServerTable(
        test.runtime, "ts_tsmenui", "tsmno C(10), pkno N(5), goodname C(60), saleprice N(14,4)",
        {{{"tsmno", "M1"}, {"pkno", 1}, {"goodname", "b"}}, {{"tsmno", "M1"}, {"pkno", 2}, {"goodname", "a"}}});
    PadStore server_{test.runtime, true}, local{test.runtime, false};
    EXPECT_FALSE(server_.rows(table::tsmenu, {{"showmk", 1}}, categoryOrder(server_))) << "other editions keep tindex";

    // The stores were made before this variable changes, yet the order of the next reads follows
    // it: the edition is looked up at the call and not kept by the store.
    test.settings.setVariable("_xprogram", "T KWBASEV060");
    EXPECT_EQ(categoryOrder(local), (QStringList{"tindex", "tsmno"})) << "local tables always have them";
    EXPECT_EQ(menuItemOrder(local), (QStringList{"tiindex", "goodname"}));
    QStringList shown;
    for (const Row& row : must(server_.rows(table::tsmenu, {{"showmk", 1}}, categoryOrder(server_))))
        shown << row["tsmno"].text().trimmed();
    for (const Row& row : must(server_.rows(table::tsmenui, {{"tsmno", "M1"}}, menuItemOrder(server_))))
        shown << row["goodname"].text().trimmed();
    EXPECT_EQ(shown.join(u' '), "M1 M2 a b");
}

TEST(FlavourPickerOnTheServer, AFailedTasteReadSaysSoInItsOwnWordsAndKeepsTheChoice) {
    TestRuntime test;
    // No server is connected here, so reading the tastes must fail.
    PadStore unreachable{test.runtime, true};
    FlavourPicker picker{unreachable, "F1", {"A"}, ",A         "};
    // A is already chosen, so this touch would take it off. The failure comes back as the result,
    // and the memo must still hold A.
    const Result<> touched = picker.touch("A");
    ASSERT_FALSE(touched);
    EXPECT_EQ(touched.error().message, "無法建立通道,請重新進入系統F");
    EXPECT_EQ(picker.memo(), ",A         ");
}

} // namespace
} // namespace qn::orderpad
