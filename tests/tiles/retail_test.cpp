/*
 * Checks the retail tile's touch, `touchRetail`, by the traces it leaves: document lines, the
 * host's boxes, prompts, add-on offers and the running number `imaxno`. The fixture joins a test
 * runtime to a `TestHost` and opens an empty document; a test then sets its switches, builds its
 * tables with `makeShop` and `addPromotion`, and touches goods by number. Lines stay in the
 * document from one touch to the next, so later expectations build on earlier ones, and a switch
 * has to be set before the touch it steers.
 */
#include "core/decimals.h"
#include "platform/base/text.h"
#include "sales/touch_guard.h"
#include "support/checks.h"
#include "support/tiles/counter.h"
#include "tiles/retail/retail.h"

namespace qn::tiles {
namespace {

using testing::ElementsAre;

struct Retail : testing::Test, TestRuntime {
    Retail() {
        zeroSettings(runtime);
        openDocument(runtime);
        host.boxes[Box::getkey11] = "三聯";
    }

    // Unwraps the result with `must`, so it is for touches that end without an error. A refusal by
    // prompt, as for a stopped goods, also counts as such an end; a test that expects an error
    // calls `touchRetail` itself.
    void touch(const QString& goodno) { must(touchRetail(runtime, host, goodno)); }
    // Gives one string per line, the fields joined by `|` in the order asked for. An empty field
    // keeps its place: two of A1 at 35 without an `okind` read `A1|2|35|`.
    QStringList lines(const QString& fields = "goodno tradeqty saleprice okind") {
        return documentLines(runtime, fields);
    }
    QString shown(Box box) const { return host.box(box).toString(); }
    // Adds a row that runs through May 2024, up to 23:59. `fields` is taken by value, so the
    // period is added to a copy, and a test passes only the goods and the terms.
    void addPromotion(const QString& table, Changes fields) {
        fields.insert(
            fields.end(),
            {{"begdate", QDate{2024, 5, 1}}, {"enddate", QDate{2024, 5, 31}}, {"endhour", 23}, {"endmin", 59}});
        must(must(runtime.tables().open(table))->append(fields));
    }

    TestHost host;
};

// With `outside` 2 the customer starts from `listprice2`, 105, not from 120. Their 90 percent
// makes 94.5, the promotion's 90 percent 85.05, and one decimal 85.1. The second touch has to
// raise the quantity without discounting the price again.
TEST_F(Retail, ACustomersPriceTakesTheRunningPromotionOnce) {
    settings.set(Switch{Mark::One, 274}, u'1');
    settings.set(Switch{Mark::Three, 133}, u'3');
    settings.set(Switch{Mark::Nine, 299}, u'1');
    settings.set(Switch{Mark::Nine, 393}, u'1');
    settings.set(Switch{Mark::A, 241}, u'1');
    settings.set(setting::priceDecimals, u'1');
    // Has to follow the line above: the load takes the number of decimals from the settings as
    // they are now.
    loadDecimals(settings);
    makeShop(runtime,
             {{{"goodno", "T1"}, {"goodname", "烏龍"}, {"listprice", 120}, {"listprice2", 105}, {"limitprice", 80}}},
             {{{"ctmno", "C1"}, {"outside", 2}, {"discrate", 90}}});
    addPromotion("promotion1", {{"goodno", "T1"}, {"promdis", 90}});
    host.boxes[Box::fgetkey2] = "C1";
    // Without the tax by goods the document's own rate plays no part.
    must(must(runtime.cursors().get("outp_v"))->set("taxrate", 10));

    touch("T1");
    EXPECT_THAT(lines(), ElementsAre("T1|1|85.1|促"));
    // 85.1 is shown as an amount of 85; 5 percent of it is about 4.25, so the tax is 4 and the
    // total 89. At the document's 10 percent the tax would have been 9.
    EXPECT_EQ(host.box(Box::getkey6), Value{85});
    EXPECT_EQ(host.box(Box::getkey7), Value{4});
    EXPECT_EQ(host.box(Box::stextbox3), Value{89});

    touch("T1");
    EXPECT_THAT(lines(), ElementsAre("T1|2|85.1|促"));
    // Two at 85.1 make 170 in whole units; 5 percent is about 8.5, rounded up to 9, hence 179.
    EXPECT_EQ(host.box(Box::stextbox3), Value{179});
    EXPECT_EQ(host.box(Box::stextbox10), Value{2});
    EXPECT_EQ(shown(Box::stextbox1), "烏龍");
}

TEST_F(Retail, ThePoleDisplayShowsTheTouchedLineOnARealPort) {
    settings.set(Switch{Mark::Nine, 393}, u'1');
    settings.set(Switch{Mark::Three, 91}, u'1');
    settings.set(SettingField{Mark::Six, 382, 2}, "20");
    makeShop(runtime, {{{"goodno", "A1"}, {"goodname", "A烏龍茶葉"}, {"listprice", 35}}});
    // The terminal and `pdispport` have to name the same port, 2. `devicePole` only points at the
    // local `port`, so every touch must come while that is alive.
    const TestTerminal terminal{folder.path(), 2};
    sales::DevicePort port{runtime.paths()};
    host.devicePole = &port;
    host.set.pdispport = 2;
    host.boxes[Box::getkey11] = "二聯";
    // A tax of 4 is put in by hand. With 二聯 the touch does not replace it, and the subtotal counts
    // it in: 35 + 4 = 39, then 70 + 4 = 74.
    host.boxes[Box::getkey7] = 4;

    touch("A1");
    // A form feed, then two rows of 20 columns. In cp950 a Chinese character takes two bytes, so
    // the shortened name A烏龍 fills five columns; in the second row 小計: takes five, and 13 blanks
    // push the two digits to the right edge.
    const auto first =
        QByteArray::fromStdString(must(cp950::encode("\fA烏龍 X    1      35小計:" + QString{13, u' '} + "39")));
    // Takes just as many bytes as the first message has, which leaves the next read to start at
    // the second form feed.
    EXPECT_EQ(terminal.read(first.size()), first);
    touch("A1");
    const auto second =
        QByteArray::fromStdString(must(cp950::encode("\fA烏龍 X    2      70小計:" + QString{13, u' '} + "74")));
    EXPECT_EQ(terminal.read(second.size()), second);
    EXPECT_THAT(lines(), ElementsAre("A1|2|35|"));
}

TEST_F(Retail, AStoppedGoodsAndAMissingTableChangeNothing) {
    makeShop(runtime, {{{"goodno", "A1"}, {"goodname", "茶"}, {"listprice", 35}}, {{"goodno", "B1"}}});
    must(must(runtime.tables().open("endsales"))
             ->append(
                 {{"goodno", "A1"}, {"gmark", 0}, {"besdate", QDate{2024, 5, 1}}, {"eesdate", QDate{2024, 5, 17}}}));
    touch("A1");
    // A blank number adds no line and no prompt: the one message below belongs to A1.
    touch("  ");
    EXPECT_TRUE(lines().isEmpty());
    // The one box is `getkey11` from the constructor, so the refusal wrote no totals either.
    EXPECT_TRUE(host.boxes.size() == 1);
    EXPECT_THAT(prompts.messages(), ElementsAre(QString{"此商品目前於2024.05.01~2024.05.17停賣狀態,請選擇其它商品"}));

    settings.set(Switch{Mark::Nine, 299}, u'1');
    // Without its promotion table the touch of B1 ends in an error instead of a prompt, which
    // `guard.run` reports as false. `imaxno` still at 0 shows that no line number was used up
    // before the failure.
    QFile::remove(folder.path() + "/promotion1.dbf");
    sales::TouchGuard guard;
    EXPECT_FALSE(guard.run(runtime, [&] { return touchRetail(runtime, host, "B1 "); }));
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_EQ(must(runtime.cursors().get("outp_v"))->value("imaxno"), Value{0});
}

TEST_F(Retail, CombinedBarCodesAccumulationPartsAndPriceBreaks) {
    settings.set(Switch{Mark::Five, 206}, u'1');
    settings.set(SettingField{Mark::Five, 207, 12}, "010607051202");
    settings.set(Switch{Mark::Nine, 393}, u'1');
    settings.set(Switch{Mark::Seven, 84}, u'1');
    settings.setVariable("_xSoftverno", "001");
    settings.set(Switch{Mark::Nine, 392}, u'1');
    makeShop(runtime, {{{"goodno", "123456"},
                        {"goodname", "禮盒"},
                        {"listprice", 300},
                        {"cobmk", 1},
                        {"maxqty1", 1},
                        {"mprice1", 290},
                        {"maxqty2", 2},
                        {"mprice2", 280}},
                       {{"goodno", "P1"}, {"goodname", "罐"}, {"cost", 7}, {"scost", 5}},
                       {{"goodno", "A1"}, {"listprice", 10}},
                       {{"goodno", "A10"}, {"listprice", 20}}});
    makeHostTable(runtime, "bom", "prodno C(20)", {{{"prodno", "123456"}}});
    // A1 has a `bitem` row too, but neither a `bom` row nor `cobmk`, so touching it must not bring
    // nine of P1.
    makeHostTable(runtime, "bitem", "prodno C(20), line_no N(5,1), goodno C(20), bomqty N(13,3)",
                  {{{"prodno", "123456"}, {"line_no", 1}, {"goodno", "P1"}, {"bomqty", 2}},
                   {{"prodno", "A1"}, {"line_no", 1}, {"goodno", "P1"}, {"bomqty", 9}}});

    // The code's first six digits find goods 123456 and its last two, 99, end up in `rem`. The
    // price comes from the goods' own breaks, not from the digits between.
    touch("1234560025099");
    // One piece meets the first break, 290; a second touch brings the whole line to the second,
    // 280. Two parts go into each set, so P1 stands at 2 and then 4, at no price. Its cost is
    // `scost` 5, not `cost` 7, and `gnote15` keeps the quantity per set, padded to 13 columns.
    EXPECT_THAT(lines("line_no pkno goodno tradeqty saleprice rem okind prodno gnote15 cost"),
                ElementsAre("1|1|123456|1|290|99||||0", "2|2|P1|2|0||附|123456|            2|5"));
    touch("1234560025099");
    EXPECT_THAT(lines("goodno tradeqty saleprice"), ElementsAre("123456|2|280", "P1|4|0"));
    settings.set(Switch{Mark::Five, 206}, u'0');
    touch("A1");
    // A10 begins with A1 as well; the price of 10, not 20, shows that the whole number is matched.
    EXPECT_THAT(lines("line_no goodno saleprice"), ElementsAre("1|123456|280", "2|P1|0", "3|A1|10"));
    // Three lines hold 2 + 4 + 1 = 7 pieces, parts included.
    EXPECT_EQ(host.box(Box::stextbox8), Value{3});
    EXPECT_EQ(host.box(Box::stextbox9), Value{7});
}

TEST_F(Retail, AQuantityPromotionOffersItsAddOnOnceEarned) {
    settings.set(Switch{Mark::Nine, 300}, u'1');
    makeShop(runtime, {{{"goodno", "A1"}, {"goodname", "茶"}, {"listprice", 100}},
                       {{"goodno", "A10"}, {"listprice", 100}},
                       {{"goodno", "G1"}, {"goodname", "杯"}, {"listprice", 50}, {"cost", 20}}});
    addPromotion("promotion2",
                 {{"goodno", "A1"}, {"goodno2", "G1"}, {"tradeqty", 2}, {"tradeqty2", 1}, {"promdis", 50}});
    // This row would grant after a single piece, so an offer on the first touch of A1 would mean
    // that A10's promotion was taken for A1's.
    addPromotion("promotion2",
                 {{"goodno", "A10"}, {"goodno2", "G1"}, {"tradeqty", 1}, {"tradeqty2", 1}, {"promprice", 1}});
    host.addOns = {{1, true}};

    touch("A1");
    EXPECT_TRUE(host.forms.isEmpty());
    touch("A1");
    ASSERT_EQ(host.offers.size(), 1U);
    EXPECT_EQ(host.offers[0].addOnName, "杯");
    EXPECT_EQ(host.offers[0].maximum, Decimal{1});
    // The bought lines that earned the offer and the add-on's own line carry `Y`. G1 costs 50
    // percent of 50, so 25, and takes the next number, 3, after the lines that earned it.
    EXPECT_THAT(lines("line_no pkno goodno saleprice okind gnote15 cost"),
                ElementsAre("1|1|A1|100||Y|0", "2|2|A1|100||Y|0", "3|3|G1|25|促|Y|20"));
    touch("A1");
    EXPECT_EQ(host.offers.size(), 1U);
    EXPECT_EQ(must(runtime.cursors().get("outp_v"))->value("imaxno"), Value{4});
}

TEST_F(Retail, AnAddOnIsBoundByWhatThePromotionGrants) {
    settings.set(Switch{Mark::Nine, 300}, u'1');
    makeShop(runtime, {{{"goodno", "A1"}, {"goodname", "茶"}, {"listprice", 100}},
                       {{"goodno", "G1"}, {"goodname", "杯"}, {"listprice", 50}}});
    addPromotion("promotion2",
                 {{"goodno", "A1"}, {"goodno2", "G1"}, {"tradeqty", 2}, {"tradeqty2", 2}, {"promprice", 5}});
    // What the host answers, and the add-on line that comes of it.
    const struct {
        // The maximum is 2: a smaller accepted quantity is taken as it is, 3 is cut to 2, and 0 or
        // a refusal adds no line, even if the refusal names a quantity.
        AddOnChoice answer;
        const char* line;
    } answers[] = {{{0, true}, nullptr},
                   {{1, true}, "G1|1|5"},
                   {{2, true}, "G1|2|5"},
                   {{3, true}, "G1|2|5"},
                   {{2, false}, nullptr}};
    for (const auto& [answer, line] : answers) {
        // A fresh document in each round sets the bought quantity back to zero, so that the second
        // touch is again the one that earns the offer.
        openDocument(runtime);
        host.offers.clear();
        host.addOns = {answer};
        touch("A1");
        touch("A1");
        ASSERT_EQ(host.offers.size(), 1U);
        EXPECT_EQ(host.offers[0].maximum, Decimal{2});
        // The first two lines are the bought A1; what follows them can only be the add-on.
        const QStringList added = lines("goodno tradeqty saleprice").mid(2);
        EXPECT_EQ(added, line ? QStringList{line} : QStringList{}) << answer.quantity.toString().toStdString();
        // Three bought earn nothing by the promotion's count: the host is not asked.
        if (!line) {
            touch("A1");
            EXPECT_EQ(host.offers.size(), 1U);
        }
    }
}

TEST_F(Retail, AGoodsOfOtherWeekdaysGoesWithTheChildrenItBrought) {
    settings.set(Switch{Mark::Nine, 299}, u'1');
    settings.set(Switch{Mark::Seven, 84}, u'1');
    settings.set(Switch{Mark::Six, 208}, u'1');
    settings.set(Switch{Mark::Six, 308}, u'1');
    settings.setVariable("_xSoftverno", "001");
    makeSecondScreen(runtime);
    makeShop(runtime, {{{"goodno", "K1"}, {"goodname", "組"}, {"listprice", 100}, {"cobmk", 1}},
                       {{"goodno", "P1"}, {"goodname", "件"}},
                       {{"goodno", "A1"}, {"listprice", 5}}});
    makeHostTable(runtime, "bom", "prodno C(20)", {{{"prodno", "K1"}}});
    makeHostTable(runtime, "bitem", "prodno C(20), line_no N(5,1), goodno C(20), bomqty N(13,3)",
                  {{{"prodno", "K1"}, {"line_no", 1}, {"goodno", "P1"}, {"bomqty", 1}}});
    addPromotion("promotion1", {{"goodno", "K1"}, {"day1", 1}, {"day10", 1}, {"promprice", 80}});

    touch("A1");
    touch("K1");
    EXPECT_THAT(prompts.messages(), ElementsAre("此商品為限時促銷"));
    EXPECT_THAT(lines("goodno"), ElementsAre("A1"));
    EXPECT_EQ(host.box(Box::stextbox2), Value{1});
    // A1 took number 1, K1 2 and its part P1 3. Removing the last two does not give their numbers
    // back.
    EXPECT_EQ(must(runtime.cursors().get("outp_v"))->value("imaxno"), Value{3});
    // The second screen keeps both removed lines and marks them with `delmark` 1, where the
    // document drops them.
    EXPECT_THAT(listed(must(runtime.tables().cursor("scr2_datai")), "pkno goodname2 delmark"),
                ElementsAre("1||0", "2|組|1", "3|件|1"));

    // Three days on, the promotion's weekday marks allow the sale: K1 stays at 80 instead of 100
    // and keeps its part.
    clock.time = clock.time.addDays(3);
    touch("K1");
    EXPECT_THAT(lines("goodno saleprice okind"), ElementsAre("A1|5|", "K1|80|促", "P1|0|附"));
}

TEST_F(Retail, AnEmptyDocumentShowsNoLine) {
    makeShop(runtime, {});
    // Said in the user's language, as every tile says it.
    settings.set(setting::english, u'!');
    touch("nothing");
    EXPECT_THAT(prompts.messages(), ElementsAre("The absence of such goods, please re-enter"));
    // Messages pile up over touches; clearing them leaves only the second one to compare.
    prompts.boxes.clear();
    settings.set(setting::english, u' ');
    touch("nothing");
    EXPECT_THAT(prompts.messages(), ElementsAre("無此貨品,請重新輸入"));
    EXPECT_EQ(shown(Box::stextbox1), "");
    EXPECT_EQ(host.box(Box::stextbox2), Value{0});
    EXPECT_EQ(host.box(Box::stextbox10), Value{0});
    EXPECT_EQ(host.box(Box::stextbox3), Value{0});
}

TEST_F(Retail, AnEarnedAddOnLeavesThePartsQuantitiesAndATouchDuringATouchIsIgnored) {
    settings.set(Switch{Mark::Nine, 300}, u'1');
    settings.set(Switch{Mark::Seven, 84}, u'1');
    settings.set(Switch{Mark::Seven, 255}, u'1');
    settings.setVariable("_xSoftverno", "001");
    makeShop(runtime, {{{"goodno", "K1"}, {"goodname", "組"}, {"listprice", 100}, {"cobmk", 1}},
                       {{"goodno", "P1"}, {"goodname", "件"}},
                       {{"goodno", "G1"}, {"listprice", 50}}});
    makeHostTable(runtime, "bom", "prodno C(20)", {{{"prodno", "K1"}}});
    makeHostTable(runtime, "bitem", "prodno C(20), line_no N(5,1), goodno C(20), bomqty N(13,3)",
                  {{{"prodno", "K1"}, {"line_no", 1}, {"goodno", "P1"}, {"bomqty", 3}}});
    addPromotion("promotion2",
                 {{"goodno", "K1"}, {"goodno2", "G1"}, {"tradeqty", 1}, {"tradeqty2", 1}, {"promprice", 9}});
    host.addOns = {{1, true}};
    sales::TouchGuard guard;
    // Starts as true, so the false below proves both that the click ran the inner touch and that
    // the guard turned it away.
    bool inner = true;
    // The lambda refers to the locals `guard` and `inner`, although `host` outlives them; it may
    // only run during the touch below. It uses the same guard as the outer touch, which is what
    // makes the inner one a touch during a touch.
    host.whileClicked = [&] { inner = guard.run(runtime, [&] { return touchRetail(runtime, host, "G1"); }); };

    EXPECT_TRUE(guard.run(runtime, [&] { return touchRetail(runtime, host, "K1"); }));
    EXPECT_FALSE(inner);
    // Earning the add-on puts `Y` on K1 but must not overwrite the part's `gnote15`, which holds
    // its 3 per set. The single G1 line is the add-on at 促; the inner touch of G1 left none.
    EXPECT_THAT(lines("goodno okind gnote15"), ElementsAre("K1||Y", "P1|附|            3", "G1|促|Y"));
    EXPECT_THAT(host.clicks, ElementsAre("shape9"));
}

} // namespace
} // namespace qn::tiles
