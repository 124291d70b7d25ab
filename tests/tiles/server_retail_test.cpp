/*
 * Checks the retail touch that reads goods, customer and promotions from a database server,
 * `touchServerRetail`, while the document stays in the local runtime. The fixture opens the
 * document, connects the runtime to a `TestServer` and fills the server's shop with one goods and
 * one customer. One test follows a price through to tax and total; the other takes the server's
 * tables and then the server away and expects the document to be untouched.
 */
#include "core/decimals.h"
#include "sales/catalogue.h"
#include "support/checks.h"
#include "support/test_server.h"
#include "support/tiles/counter.h"
#include "tiles/retail/retail.h"

namespace qn::tiles {
namespace {

using testing::ElementsAre;

// Members are destroyed in reverse order and before the bases, so the host goes first, then the
// server, and the runtime that was connected to it last.
struct ServerRetail : testing::Test, TestRuntime {
    ServerRetail() {
        zeroSettings(runtime, 1);
        openDocument(runtime);
        connectTo(runtime, server);
        settings.set(setting::lookUpTries, "1");
        host.boxes[Box::getkey11] = "三聯";
        host.boxes[Box::fgetkey2] = "C1";
        settings.set(Switch{Mark::One, 274}, u'1');
        settings.set(Switch{Mark::Four, 79}, u'3');
        settings.set(Switch{Mark::A, 111}, u'1');
        settings.set(Switch{Mark::A, 113}, u'1');
        makeServerShop(runtime,
                       {{{"goodno", "T1"},
                         {"gbarcode", "471"},
                         {"goodname", "烏龍"},
                         {"listprice", 120},
                         {"listprice2", 105},
                         {"cobmk", 0},
                         {"notaxmk", 0},
                         {"staxmk", 0},
                         {"shmark", 0},
                         {"zmark", 0},
                         {"discrate", 0},
                         {"cost", 50},
                         {"scost", 40},
                         {"stax", 0}}},
                       {{{"ctmno", "C1"}, {"outside", 2}, {"discrate", 90}}});
    }

    TestServer server;
    TestHost host;
};

TEST_F(ServerRetail, ACustomersPriceMeetsTheServersPromotionOfTheDocumentsDay) {
    makeServerTable(runtime, "st_promotion1", promotionColumns,
                    {{{"goodno", "T1"},
                      {"begdate", QDate{2024, 5, 16}},
                      {"enddate", QDate{2024, 5, 16}},
                      {"beghour", 0},
                      {"begmin", 0},
                      {"endhour", 23},
                      {"endmin", 59},
                      {"promdis", 90},
                      {"promprice", 0},
                      {"day1", 0},
                      {"day2", 0},
                      {"day3", 0},
                      {"day4", 0},
                      {"day5", 0},
                      {"day6", 0},
                      {"day7", 0},
                      {"day10", 0}}});
    // The promotion lasts only for 16 May, so the document is dated to that day. The rate of 10 is
    // there to show that it plays no part.
    must(must(runtime.cursors().get("outp_v"))->set({{"tradedate", QDate{2024, 5, 16}}, {"taxrate", 10}}));

    // 471 is the bar code of T1, and the line has to carry the goods number instead. The price
    // goes from 105 over 94.5 to 85.05, rounded to 85.1; the amount is 85, 5 percent tax makes 4,
    // and the total is 89. The cost comes from `scost`, 40, not from `cost`, 50.
    must(touchServerRetail(runtime, host, "471"));
    EXPECT_THAT(documentLines(runtime, "goodno tradeqty saleprice gamount okind rem cost"),
                ElementsAre("T1|1|85.1|85|促||40"));
    EXPECT_EQ(host.box(Box::getkey7), Value{4});
    EXPECT_EQ(host.box(Box::stextbox3), Value{89});

    must(touchServerRetail(runtime, host, "nothing"));
    EXPECT_THAT(prompts.messages(), ElementsAre("無此貨品,請重新輸入"));
    // An unknown number empties the boxes of the touched goods, but the total of 89 stays, as the
    // T1 line is still in the document.
    EXPECT_EQ(host.box(Box::stextbox1), Value{""});
    EXPECT_EQ(host.box(Box::stextbox2), Value{0});
    EXPECT_EQ(host.box(Box::stextbox3), Value{89});
}

TEST_F(ServerRetail, AServerThatGivesUpEndsTheTouchBeforeItChangesAnything) {
    settings.set(Switch{Mark::A, 111}, u'1');
    // The server has to be running for the drop, so this case comes before the stop. The error
    // then names the step that failed, `prom1`; with the server stopped, the message stands
    // without a step.
    server.sql("drop table st_promotion1");
    EXPECT_TRUE(failed(touchServerRetail(runtime, host, "T1"), Error::Failed, sales::noConnection + "prom1"));
    server.stop();
    EXPECT_TRUE(failed(touchServerRetail(runtime, host, "T1"), Error::Failed, sales::noConnection));
    EXPECT_TRUE(documentLines(runtime, "goodno").isEmpty());
    // `imaxno` is still 0 after two failures: the server is asked before a line number is taken.
    EXPECT_EQ(must(runtime.cursors().get("outp_v"))->value("imaxno"), Value{0});
}

} // namespace
} // namespace qn::tiles
