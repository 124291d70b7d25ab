/*
 * Checks the tiles for process goods, rentals, points, services and invoices, each of which adds
 * lines to an open document and then refreshes totals in the host's boxes. A test prepares
 * settings, tables and boxes, touches goods by number, then compares the lines and the totals
 * drawn from them. Price level, repeated purchase and tax all depend on the member, the date or
 * the head of the document, so those are set before the touch. The invoice test runs once on local
 * tables and once through a server, with the same expectations.
 */
#include "core/decimals.h"
#include "sales/second_screen.h"
#include "support/checks.h"
#include "support/test_server.h"
#include "support/tiles/counter.h"
#include "tiles/invoice/invoice.h"
#include "tiles/points/points.h"
#include "tiles/process/process.h"
#include "tiles/rental/rental.h"

namespace qn::tiles {
namespace {

using testing::ElementsAre;

// Leaves opening the document to each test, because the rental test needs its own pair of cursors
// with other columns, and the language test opens a new document in each pass.
struct LineTiles : testing::Test, TestRuntime {
    LineTiles() {
        zeroSettings(runtime);
        host.boxes[Box::getkey11] = "三聯";
    }

    QStringList lines(const QString& fields, const QString& alias = "opitem_v") {
        return documentLines(runtime, fields, alias);
    }

    TestHost host;
};

TEST_F(LineTiles, AProcessGoodsAndItsChosenOptionsMakeOneGroup) {
    openDocument(runtime);
    settings.set(Switch{Mark::Six, 333}, u'1');
    makeShop(runtime, {{{"goodno", "N1"}, {"goodname", "牛肉麵"}, {"listprice", 150}, {"prmark", 1}},
                       {{"goodno", "D1"}, {"goodname", "紅茶"}, {"listprice", 30}}});
    // M2 has no row in makei, yet it still takes a place in the option list. That is why the
    // callback below reaches M3 as options[2].
    makeHostTable(runtime, "prbitem", "goodno C(20), mkno C(10), pkno I, mkspec C(60)",
                  {{{"goodno", "N1"}, {"mkno", "M1"}, {"pkno", 11}},
                   {{"goodno", "N1"}, {"mkno", "M2"}, {"pkno", 12}},
                   {{"goodno", "N1"}, {"mkno", "M3"}, {"pkno", 13}}});
    makeHostTable(runtime, "makei", "mkno C(10), mkname C(40)",
                  {{{"mkno", "M1"}, {"mkname", "大碗"}}, {{"mkno", "M3"}, {"mkname", "加辣"}}});
    // Plays the part of the option form: it marks the chosen options in the list it is handed,
    // then returns the quantity of 2, the price of 150 and two texts. Only the first text, L2,
    // shows among the columns read below.
    host.process = [](std::vector<ProcessOption>& options) {
        options[0].chosen = options[2].chosen = true;
        options[2].mkspec = "小辣";
        return ProcessChoice{true, 2, 150, "L2", "L3"};
    };

    must(touchProcess(runtime, host, "D1"));
    must(touchProcess(runtime, host, "N1"));
    must(touchProcess(runtime, host, "D1"));
    EXPECT_THAT(host.forms, ElementsAre("prbom1"));
    EXPECT_THAT(lines("line_no pkno bpkno goodno goodname2 tradeqty saleprice rem pklist1 pklist2 okind"),
                ElementsAre("1|1|1|D1||2|30||||", "2|2|2|N1||2|150||11,13,|L2|", "3|3|2||-大碗|2|0||11,13,||附",
                            "4|4|2||-加辣|2|0|小辣|11,13,||附"));
    EXPECT_EQ(host.box(Box::stextbox8), Value{4});
    // Counts goods without their options: 2 of D1 and 2 of N1 make 4, where adding up all the
    // lines would give 8.
    EXPECT_EQ(host.box(Box::stextbox9), Value{4});
    // 2 × 30 + 2 × 150 = 360, and the 5% tax below is 18.
    EXPECT_EQ(host.box(Box::getkey6), Value{360});
    EXPECT_EQ(host.box(Box::getkey7), Value{18});

    // An empty ProcessChoice stands for a form that was not accepted, and the document keeps its
    // four lines.
    host.process = [](std::vector<ProcessOption>&) { return ProcessChoice{}; };
    must(touchProcess(runtime, host, "N1"));
    EXPECT_EQ(lines("pkno").size(), 4);
}

// A till may change its language between two touches of one sale: its count leaves out the options that either
// language wrote.
TEST_F(LineTiles, AProcessSaleCountsItsOptionsAlikeWhicheverLanguageWroteThem) {
    settings.set(Switch{Mark::Six, 333}, u'1');
    makeShop(runtime, {{{"goodno", "N1"}, {"goodname", "牛肉麵"}, {"listprice", 150}, {"prmark", 1}},
                       {{"goodno", "D1"}, {"goodname", "紅茶"}, {"listprice", 30}}});
    makeHostTable(runtime, "prbitem", "goodno C(20), mkno C(10), pkno I, mkspec C(60)",
                  {{{"goodno", "N1"}, {"mkno", "M1"}, {"pkno", 11}}});
    makeHostTable(runtime, "makei", "mkno C(10), mkname C(40)", {{{"mkno", "M1"}, {"mkname", "大碗"}}});
    host.process = [](std::vector<ProcessOption>& options) {
        options[0].chosen = true;
        return ProcessChoice{true, 1, 150, "", ""};
    };
    // Each pass opens a new document, writes one N1 group in each language, then adds D1 twice.
    // Running both orders shows that neither the language of the first group nor the one in force
    // at the end affects the count.
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "English after Chinese" : "Chinese after English");
        openDocument(runtime);
        settings.set(setting::english, english ? u' ' : u'!');
        must(touchProcess(runtime, host, "N1"));
        settings.set(setting::english, english ? u'!' : u' ');
        must(touchProcess(runtime, host, "N1"));
        must(touchProcess(runtime, host, "D1"));
        must(touchProcess(runtime, host, "D1"));
        // The mark in okind is stored in the language in force when the line was written, so one
        // sale can hold both forms.
        const QString before = english ? "附" : "Attach", now = english ? "Attach" : "附";
        EXPECT_THAT(lines("goodno goodname2 tradeqty okind"),
                    ElementsAre("N1||1|", "|-大碗|1|" + before, "N1||1|", "|-大碗|1|" + now, "D1||2|"));
        // 1 + 1 of N1 and 2 of D1, with both option lines left out whichever mark they carry.
        EXPECT_EQ(host.box(Box::stextbox9), Value{4});
        EXPECT_EQ(host.box(Box::getkey6), Value{360});
    }
}

TEST_F(LineTiles, ARentalPricesByLevelAndTaxesFivePercent) {
    openDocument(
        runtime, "rent_v", "rentitem_v",
        "line_no N(7,1), goodno C(20), rentqty N(13,3), tradeqty N(13,3), saleprice N(14,4), pkno I, unitp C(6)");
    settings.set(Switch{Mark::One, 336}, u'1');
    settings.set(Switch{Mark::Six, 264}, u'1');
    makeShop(runtime,
             {{{"goodno", "R1"}, {"goodname", "帳篷"}, {"listprice", 1234}, {"listprice3", 0}, {"unitp", "日"}}},
             {{{"ctmno", "L3"}, {"outside", 3}}, {{"ctmno", "L7"}, {"outside", 7}}});
    // Level 7 has no price among the goods' values and falls back to the list price of 1234. Level
    // 3 does have one, listprice3, and its 0 is used as it stands, without a fallback.
    host.boxes[Box::fgetkey2] = "L7";
    must(touchRental(runtime, host, "R1"));
    host.boxes[Box::fgetkey2] = "L3";
    must(touchRental(runtime, host, "R1"));
    must(touchRental(runtime, host, "none"));
    EXPECT_THAT(lines("line_no pkno rentqty saleprice unitp", "rentitem_v"),
                ElementsAre("1|1|1|1234|日", "2|2|1|0|日"));
    // 5% of 1234 is 61.7, rounded to 62, which brings the total to 1296.
    EXPECT_EQ(host.box(Box::getkey7), Value{62});
    EXPECT_EQ(host.box(Box::stextbox3), Value{1296});
    EXPECT_EQ(must(runtime.cursors().get("rent_v"))->value("taxamount"), Value{1234});
    // The touch of an unknown number also clicks shape9, although it adds no line.
    EXPECT_THAT(host.clicks, ElementsAre("shape9", "shape9", "shape9"));
}

TEST_F(LineTiles, PointsAreSignedByTheirTypeAndARepeatedPurchaseWarns) {
    openDocument(runtime);
    settings.set(Switch{Mark::Four, 67}, u'1');
    settings.set(Switch{Mark::Four, 70}, u'2');
    host.digits.isOpen = true;
    makeShop(runtime, {{{"goodno", "G1"},
                        {"goodname", "兌換"},
                        {"listprice", 500},
                        {"pointtype", 3},
                        {"pointqty", 50},
                        {"repeat", 1},
                        {"pgoodno", "X"}},
                       {{"goodno", "G2"}, {"pointtype", 1}, {"pointqty", 9}},
                       {{"goodno", "G3"}, {"stopmark", 1}}});
    // Member M1 already bought G1 on the date that getkey1 holds below. Together with the goods'
    // repeat mark, this triggers the warning.
    makeHostTable(runtime, "opitem", "ctmno C(10), tradedate D, goodno C(20)",
                  {{{"ctmno", "M1"}, {"tradedate", QDate{2024, 5, 17}}, {"goodno", "G1"}}});
    host.boxes[Box::fgetkey2] = "M1";
    host.boxes[Box::getkey1] = QDate{2024, 5, 17};

    must(touchPoints(runtime, host, "G1"));
    must(touchPoints(runtime, host, "G1"));
    must(touchPoints(runtime, host, "G2"));
    must(touchPoints(runtime, host, "G3"));
    // Type 3 turns the 50 points into -50, while type 1 leaves the line at 0 despite its pointqty
    // of 9. The warning doesn't stop the sale, so G1 is there twice, on separate lines. G3 is
    // stopped and adds none.
    EXPECT_THAT(lines("goodno pointqty goodno2"), ElementsAre("G1|-50|X", "G1|-50|X", "G2|0|"));
    EXPECT_EQ(host.box(Box::stextbox9), Value{-100});
    EXPECT_THAT(prompts.messages(),
                ElementsAre("此商品今日已購入過!", "此商品今日已購入過!", "此品項目前停用狀態,請選擇其它品項"));
    EXPECT_EQ(host.digits.sent.back(), "\033s1");
    EXPECT_EQ(host.digits.sent[host.digits.sent.size() - 2], "\033QA0\r");
}

TEST_F(LineTiles, AServiceShowsItsMinutesHoursAndTheMemberOnTheSecondScreen) {
    openDocument(runtime);
    settings.set(Switch{Mark::Four, 385}, u'2');
    settings.set(Switch{Mark::Five, 178}, u'1');
    makeSecondScreen(runtime);
    makeShop(runtime,
             {{{"goodno", "S90"},
               {"goodname", "足療"},
               {"listprice", 900},
               {"listprice1", 300},
               {"discrate", 85},
               {"tunitqty", 90}}},
             {{{"ctmno", "V1"}, {"ctmname", "林"}, {"outside", 1}, {"vipno", "VIP9"}, {"prepay", 1000}}});
    // The member is set both on the document head and in the host's box before the first touch.
    must(must(runtime.cursors().get("outp_v"))->set("ctmno", "V1"));
    host.boxes[Box::fgetkey2] = "V1";

    must(touchService(runtime, host, "S90"));
    must(touchService(runtime, host, "S90"));
    // Level 1 takes listprice1, and the member's discount applies to it: 300 × 85% = 255.
    EXPECT_THAT(lines("saleprice tunitqty"), ElementsAre("255|90", "255|90"));
    EXPECT_EQ(host.box(Box::stextbox9), Value{180});
    // The minutes of both lines, 2 × 90 = 180, expressed as hours.
    EXPECT_EQ(host.box(Box::stextbox11), Value{"(3.00)"});
    EXPECT_THAT(listed(must(runtime.tables().cursor("scr2_data")), "ctmno vipno ctmname prepay itemcount"),
                ElementsAre("V1|VIP9|林|1000|2"));
    EXPECT_THAT(listed(must(runtime.tables().cursor("scr2_datai")), "pkno goodname2 tunitqty"),
                ElementsAre("1|足療|90", "2|足療|90"));
}

// The parameter chooses where the goods are read from: false for local tables, true for the
// server.
struct InvoiceEntry : LineTiles, testing::WithParamInterface<bool> {};

TEST_P(InvoiceEntry, LinesInAForeignCurrencyAndTaxFromTheGoodsMarks) {
    const bool onServer = GetParam();
    openDocument(runtime);
    must(must(runtime.cursors().get("outp_v"))->set({{"curtype", "USD"}, {"exrate", 30}, {"recptype", 1}}));
    settings.set(Switch{Mark::Two, 339}, u'!');
    settings.set(Switch{Mark::Two, 340}, u'1');
    settings.set(Switch{Mark::Two, 344}, u'1');
    settings.set(setting::foreignPriceDecimals, u'2');
    settings.set(setting::foreignAmountDecimals, u'2');
    // Has to follow the two decimal settings, since it reads the number of decimals from them. The
    // foreign prices below are rounded to those 2 places.
    loadDecimals(settings);
    host.boxes[Box::getkey11] = "應稅";
    const std::vector<Changes> goods{
        {{"goodno", "A"},
         {"gbarcode", "A-BAR"},
         {"listprice", 100},
         {"notaxmk", 0},
         {"zmark", 0},
         {"staxmk", 0},
         {"shmark", 0},
         {"stax", 0}},
        {{"goodno", "B"}, {"listprice", 50}, {"notaxmk", 1}, {"zmark", 0}, {"staxmk", 0}, {"shmark", 0}, {"stax", 0}},
        {{"goodno", "Z"}, {"listprice", 200}, {"notaxmk", 0}, {"zmark", 1}, {"staxmk", 0}, {"shmark", 0}, {"stax", 0}}};
    // Declared outside the branch so that the server lives on through the touches. In the local
    // run it stays empty and none is started.
    std::optional<TestServer> server;
    if (onServer) {
        connectTo(runtime, server.emplace());
        host.set.psqlquery = true;
        makeServerShop(runtime, goods);
    } else {
        makeShop(runtime, goods);
    }

    for (const char* key : {"A-BAR", "B", "Z", "none"})
        must(touchInvoice(runtime, host, key));
    // Foreign figures are the local ones divided by the exrate of 30: 100 / 30 = 3.33, 50 / 30 =
    // 1.67 and 200 / 30 = 6.67.
    EXPECT_THAT(lines("line_no pkno goodno saleprice amount oprice oamount"),
                ElementsAre("1|1|A|100|100|3.33|3.33", "2|2|B|50|50|1.67|1.67", "3|3|Z|200|200|6.67|6.67"));
    const std::shared_ptr<Cursor> head = must(runtime.cursors().get("outp_v"));
    // A and Z make up the 300, while B is left out by its notaxmk. Z has zmark and is also counted
    // in taxamount0, so tax falls on A alone: 5% of 100 is 5.
    EXPECT_EQ(head->value("taxamount"), Value{300});
    EXPECT_EQ(head->value("taxamount0"), Value{200});
    EXPECT_EQ(host.box(Box::getkey7), Value{5});
    // All three lines, 350, plus the tax of 5. The foreign total is 350 / 30 = 11.67 and leaves
    // the tax out.
    EXPECT_EQ(host.box(Box::stextbox3), Value{355});
    EXPECT_EQ(host.box(Box::stextbox2), Value{"USD$ 11.67"});
    EXPECT_THAT(prompts.messages(), ElementsAre("無此貨品,請重新輸入"));
}

// testing::Bool() supplies false and then true, so the local run comes first.
INSTANTIATE_TEST_SUITE_P(LocalAndServer, InvoiceEntry, testing::Bool());

} // namespace
} // namespace qn::tiles
