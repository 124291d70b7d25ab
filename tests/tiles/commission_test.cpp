/*
 * Runs touchCommission on a small shop and reads back what it leaves behind: the lines of the open
 * document, the values in the host's boxes, and the forms and prompts it raised. The test host
 * answers a form from lists filled beforehand, such as choices and headCounts, so these and the
 * switches must be set before the touch that uses them. A repeated touch builds on the lines
 * already there, which makes the order of touches part of each expectation.
 */
#include "core/decimals.h"
#include "platform/base/text.h"
#include "support/checks.h"
#include "support/test_server.h"
#include "support/tiles/counter.h"
#include "tiles/commission/commission.h"

namespace qn::tiles {
namespace {

using testing::ElementsAre;

// The bases are built first and then host, so the constructor body can already use both runtime
// and host. The settings are zeroed and the document opened here, ahead of the test body, so a
// test's own switches are set afterwards. GoogleTest builds a new fixture for each test, so no
// line or box carries over.
struct Commission : testing::Test, TestRuntime {
    Commission() {
        zeroSettings(runtime);
        openDocument(runtime);
        host.boxes[Box::getkey11] = "三聯";
    }

    // A touch that is expected to fail has to call touchCommission directly, because must demands
    // a result.
    void touch(const QString& goodno, const CommissionProfile& profile) {
        must(touchCommission(runtime, host, goodno, profile));
    }
    QStringList lines(const QString& fields) { return documentLines(runtime, fields); }

    TestHost host;
};

TEST_F(Commission, LinesCarryTheSplitRatesAndFollowTheirQuantity) {
    settings.set(Switch{Mark::Six, 34}, u'1');
    settings.set(Switch{Mark::Five, 293}, u'1');
    settings.set(Switch{Mark::Five, 400}, u'1');
    settings.set(Switch{Mark::One, 399}, u'!');
    settings.set(Switch{Mark::Six, 84}, u'1');
    makeSecondScreen(runtime);
    makeShop(runtime, {{{"goodno", "M1"}, {"goodname", "按摩"}, {"listprice", 500}, {"gdrate1", 60}, {"gdrate2", 40}},
                       {{"goodno", "C1"}, {"goodname", "套餐"}, {"listprice", 900}, {"bommark", 1}}});
    // This line hangs on M1 through prodno and carries its ratio in gnote15. When M1 reaches
    // quantity 2, the line's own quantity becomes 2 × 2.000 = 4.
    must(must(runtime.cursors().get("opitem_v"))
             ->append({{"goodno", "P1"}, {"okind", "附"}, {"prodno", "M1"}, {"gnote15", "2.000"}, {"pkno", 9}}));

    touch("M1", thobjps());
    touch("M1", thobjps());
    EXPECT_THAT(lines("goodno tradeqty gamount rate1 rate2"), ElementsAre("P1|4|0|0|0", "M1|2|1000|60|40"));
    // C1 has bommark 1, so the touch opens the bomadd form and adds no line itself. M1 holds pkno
    // 1, yet imaxno stands at 2 after this touch.
    touch("C1", thobjps());
    EXPECT_THAT(host.forms, ElementsAre("bomadd"));
    EXPECT_EQ(must(runtime.cursors().get("outp_v"))->value("imaxno"), Value{2});
    EXPECT_THAT(lines("goodno"), ElementsAre("P1", "M1"));
    EXPECT_THAT(listed(must(runtime.tables().cursor("scr2_datai")), "pkno goodname2 tradeqty"),
                ElementsAre("9||4", "1|按摩|2"));
    // M1 comes to 2 × 500 = 1000, and 5% tax of 50 is added on top.
    EXPECT_EQ(host.box(Box::stextbox3), Value{1050});
}

TEST_F(Commission, APackageUnitIsChosenAndCountedInBaseUnits) {
    settings.set(Switch{Mark::Seven, 66}, u'1');
    settings.set(Switch{Mark::Six, 34}, u'1');
    makeShop(runtime, {{{"goodno", "W1"}, {"goodname", "水"}, {"listprice", 10}, {"unit", "瓶"}},
                       {{"goodno", "W12"},
                        {"goodname", "水箱"},
                        {"listprice", 100},
                        {"unit", "箱"},
                        {"pgoodno", "W1"},
                        {"pqty", 12},
                        {"bpdate", QDate{2024, 5, 1}},
                        {"epdate", QDate{2024, 5, 31}},
                        {"promprice", 90}},
                       {{"goodno", "X1"}, {"listprice", 5}}});
    // One answer for each time the package list opens. X1 has no package, so its touch opens no
    // form and needs no answer.
    host.choices = {"W12", "W12"};

    touch("W1", thobjp());
    touch("W1", thobjp());
    touch("X1", thobjp());
    EXPECT_THAT(host.forms, ElementsAre("lookpgood 2 2 W1", "lookpgood 2 2 W1"));
    // An assertion that stops the test, because the next lines index both rows: W1 itself first,
    // then its package W12.
    ASSERT_EQ(host.shownRows[0].size(), 2U);
    const Row& box = host.shownRows[0][1];
    EXPECT_EQ(box.structure().names(), QStringList({"goodno", "goodname", "unit", "pgoodno", "pqty", "ounit"}));
    EXPECT_EQ(trimRight(box["ounit"].text()), "瓶") << "the unit of the goods touched";
    EXPECT_EQ(host.shownRows[0][0]["pqty"], Value{1}) << "a pqty of 0 reads 1";
    // The two W12 choices merge into one line of 2 boxes, counted as 2 × 12 = 24 base units. The
    // price is the promprice of 90 instead of the list price of 100, giving 180. X1 has no pqty
    // and counts as 1 for 1.
    EXPECT_THAT(lines("goodno goodno2 tradeqty wtradeqty saleprice gamount"),
                ElementsAre("W12|W1|2|24|90|180", "X1||1|1|5|5"));
    EXPECT_EQ(host.box(Box::stextbox2), Value{2});
}

TEST_F(Commission, APairedPromotionAddsItsGoodsAndAnAllowance) {
    settings.set(Switch{Mark::Nine, 130}, u'1');
    settings.set(Switch{Mark::Six, 32}, u'3');
    settings.set(Switch{Mark::Seven, 310}, u'1');
    settings.set(SettingField{Mark::Six, 12, 20}, "DIS");
    // Member V has a discrate of 90, but A1 carries nodismk and stays at 100. Its stock equals its
    // safety stock, so selling a single one is enough to bring up the stock warning.
    makeShop(
        runtime,
        {{{"goodno", "A1"}, {"goodname", "茶"}, {"listprice", 100}, {"nodismk", 1}, {"quantity", 5}, {"safeqty", 5}},
         {{"goodno", "B1"}, {"goodname", "杯"}, {"listprice", 40}, {"cost", 15}}},
        {{{"ctmno", "V"}, {"discrate", 90}}});
    makeHostTable(runtime, "promo",
                  "promono C(10), goodno C(20), goodno2 C(20), promtype N(1,0), pbdate D, pedate D, pbtime C(8), "
                  "petime C(8), promt2 N(1,0), mprice N(14,4), mdis N(14,4)",
                  {{{"promono", "P1"},
                    {"goodno", "A1"},
                    {"goodno2", "B1"},
                    {"promtype", 2},
                    {"pbdate", QDate{2024, 5, 1}},
                    {"pedate", QDate{2024, 5, 31}},
                    {"pbtime", "00:00"},
                    {"petime", "23:59"},
                    {"promt2", 0},
                    {"mdis", 10}}});
    // The promotion has hours as well as dates, so the sale needs a time within 00:00 to 23:59
    // before the touch.
    must(must(runtime.cursors().get("outp_v"))->set("tradetime", "09:30"));
    host.boxes[Box::fgetkey2] = "V";
    host.choices = {"P1"};

    touch("A1", thobjpst());
    EXPECT_THAT(lines("line_no pkno goodno saleprice cost okind gamount rem"),
                ElementsAre("1|1|A1|100|0||0|", "2|2|B1|40|15||0|", "2.1|3|DIS|-10|0|折|0|搭配促銷單品折讓(10元)"));
    EXPECT_THAT(prompts.messages(), ElementsAre("注意!銷售後庫存量: 4 將小於安全庫存"));
    EXPECT_EQ(host.focused, Box::scmdbtn28);
    EXPECT_EQ(host.box(Box::stextbox2), Value{1});
    EXPECT_EQ(host.redrawn.back(), Redraw::form);
}

TEST_F(Commission, TheServerAsksTheHeadCountOfATicketForItsOwnLine) {
    TestServer server;
    connectTo(runtime, server);
    host.set.psqlquery = true;
    settings.set(Switch{Mark::Five, 123}, u'1');
    settings.set(Switch{Mark::Five, 324}, u'1');
    settings.set(Switch{Mark::Five, 325}, u'1');
    makeServerShop(runtime, {{{"goodno", "T1"},
                              {"gbarcode", "T1B"},
                              {"goodname", "門票"},
                              {"listprice", 300},
                              {"peoplemk", 1},
                              {"gdrate1", 30}},
                             {{"goodno", "T2"}, {"goodname", "飲料"}, {"listprice", 50}, {"peoplemk", 0}}});
    host.headCounts = {4};

    // T1 is found by its barcode, and its peoplemk of 1 opens the head count form, whose answer 4
    // lands on that line alone. T2 has peoplemk 0 and asks nothing.
    touch("T1B", thobjps());
    touch("T2", thobjps());
    EXPECT_THAT(host.forms, ElementsAre("peopleadd 0 0 0"));
    EXPECT_THAT(lines("goodno peopleqty rate1"), ElementsAre("T1|4|30", "T2|0|0"));
    server.stop();
    // With the server stopped the touch reports failure, and the two lines written earlier remain.
    EXPECT_FALSE(touchCommission(runtime, host, "T1", thobjps()));
    EXPECT_EQ(lines("goodno").size(), 2);
}

} // namespace
} // namespace qn::tiles
