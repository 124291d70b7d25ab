/*
 * Checks the commission, process, points and service tiles when the goods come from a database
 * server. `psqlquery` on the host goes with the connection made in the fixture, and each test
 * fills the server's shop and adds the tables that stay local. Touches of different tiles then add
 * to one shared document, so a test's line numbers and totals cover all the tiles it used.
 */
#include "support/checks.h"
#include "support/test_server.h"
#include "support/tiles/counter.h"
#include "tiles/commission/commission.h"
#include "tiles/points/points.h"
#include "tiles/process/process.h"

namespace qn::tiles {
namespace {

using testing::ElementsAre;

struct ServerTiles : testing::Test, TestRuntime {
    ServerTiles() {
        zeroSettings(runtime);
        openDocument(runtime);
        connectTo(runtime, server);
        host.set.psqlquery = true;
        host.boxes[Box::getkey11] = "三聯";
    }

    QStringList lines(const QString& fields) { return documentLines(runtime, fields); }

    TestServer server;
    TestHost host;
};

TEST_F(ServerTiles, PackageUnitsAndProcessGoodsComeFromTheServer) {
    settings.set(Switch{Mark::Six, 348}, u'1');
    settings.set(Switch{Mark::Six, 34}, u'1');
    makeServerShop(
        runtime,
        {{{"goodno", "W1"}, {"goodname", "水"}, {"listprice", 10}, {"unit", "瓶"}, {"pqty", 0}},
         {{"goodno", "W12"}, {"goodname", "水箱"}, {"listprice", 100}, {"unit", "箱"}, {"pgoodno", "W1"}, {"pqty", 12}},
         {{"goodno", "N1"}, {"goodname", "麵"}, {"listprice", 150}, {"prmark", 1}}});
    makeHostTable(runtime, "prbitem", "goodno C(20), mkno C(10), pkno I, mkspec C(60)",
                  {{{"goodno", "N1"}, {"mkno", "M1"}, {"pkno", 5}}});
    makeHostTable(runtime, "makei", "mkno C(10), mkname C(40)", {{{"mkno", "M1"}, {"mkname", "大碗"}}});
    // One answer for each of the two touches of W1: both times the package W12 is picked in place
    // of the single bottle.
    host.choices = {"W12", "W12"};
    // Marks the choice in the caller's own list, and needs at least one option in it, which the
    // `prbitem` row of N1 provides. The returned 160 replaces the list price of 150.
    host.process = [](std::vector<ProcessOption>& options) {
        options[0].chosen = true;
        return ProcessChoice{true, 1, 160};
    };

    must(touchCommission(runtime, host, "W1", thobjp()));
    must(touchCommission(runtime, host, "W1", thobjp()));
    must(touchProcess(runtime, host, "N1"));
    // The package stands in `goodno` and the touched W1 in `goodno2`. The second touch joins the
    // first line: 2 boxes of 12 make 24 in `wtradeqty`. The chosen option gets a line of its own
    // without a goods number or price, its name taken from the local `makei`.
    EXPECT_THAT(lines("line_no goodno goodno2 goodname2 tradeqty wtradeqty saleprice gamount okind"),
                ElementsAre("1|W12|W1||2|24|100|200|", "2|N1|||1|0|160|0|", "3|||-大碗|1|0|0|0|附"));
    // 200 + 160 = 360, and 5 percent tax adds 18.
    EXPECT_EQ(host.box(Box::stextbox3), Value{378});
}

TEST_F(ServerTiles, PointsAndMinutesComeFromTheServerAndTheMemberFromHere) {
    settings.set(Switch{Mark::Five, 178}, u'1');
    makeSecondScreen(runtime);
    makeServerShop(runtime,
                   {{{"goodno", "G1"},
                     {"goodname", "杯"},
                     {"listprice", 0},
                     {"pointtype", 3},
                     {"pointqty", 50},
                     {"stopmark", 0},
                     {"cost", 0},
                     {"scost", 0},
                     {"pgoodno", ""}},
                    {{"goodno", "G2"}, {"stopmark", 1}},
                    {{"goodno", "F1"},
                     {"goodname", "按摩"},
                     {"listprice", 900},
                     {"listprice1", 600},
                     {"discrate", 0},
                     {"tunitqty", 45},
                     {"stopmark", 0},
                     {"cost", 0},
                     {"scost", 0}}},
                   {{{"ctmno", "V1"}, {"outside", 1}, {"discrate", 0}}});
    // The member's name and `vipno` are only in this local table; the server's customer row has
    // just the number, the price class and the discount.
    makeHostTable(runtime, "ctm", customerColumns, {{{"ctmno", "V1"}, {"ctmname", "本地會員"}, {"vipno", "VIP1"}}},
                  {"ctmno"});
    makeHostTable(runtime, "opitem", "ctmno C(10), tradedate D, goodno C(20)",
                  {{{"ctmno", "V1"}, {"tradedate", QDate{2024, 5, 17}}, {"goodno", "G1"}}});
    // The member is set both in the document's head and in the host's box, before the first touch.
    must(must(runtime.cursors().get("outp_v"))->set("ctmno", "V1"));
    host.boxes[Box::fgetkey2] = "V1";
    host.boxes[Box::getkey1] = QDate{2024, 5, 17};
    settings.set(Switch{Mark::Four, 385}, u'1');

    must(touchPoints(runtime, host, "G1"));
    // `stopmark` is 1, so this touch ends in the prompt and adds no line.
    must(touchPoints(runtime, host, "G2"));
    must(touchService(runtime, host, "F1"));
    EXPECT_THAT(prompts.messages(), ElementsAre("此品項目前停用狀態,請選擇其它品項"));
    // Goods paid with points show the 50 as -50 at a price of 0. The service costs the member 600,
    // from `listprice1` with `outside` 1, not 900.
    EXPECT_THAT(lines("goodno pointqty saleprice tunitqty"), ElementsAre("G1|-50|0|0", "F1|0|600|45"));
    // 45 minutes shown in hours: 45 / 60 = 0.75.
    EXPECT_EQ(host.box(Box::stextbox11), Value{"(0.75)"});
    // The two items are G1 and F1; the stopped G2 is not counted.
    EXPECT_THAT(listed(must(runtime.tables().cursor("scr2_data")), "ctmname vipno itemcount"),
                ElementsAre("本地會員|VIP1|2"));
}

} // namespace
} // namespace qn::tiles
