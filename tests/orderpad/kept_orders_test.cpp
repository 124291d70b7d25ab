/*
 * Sends the order of table A1 into the kept tables tstable, toutp and toutpi, opens it again and
 * compares what comes back. The fixture runs its tests on local tables and on a test server.
 * Control runs from openTableOrder, which brings the kept order into the runtime, through a
 * sales::Document opened on that runtime, to sendTableOrder, which needs the OpenOrder of the
 * opening. Reading back goes through a store of its own, partly in another process, so that stored
 * rows are compared and not the sender's memory. The test on disk makes one file operation fail
 * per pass and checks that the three tables agree with the send's answer.
 */
#include "orderpad/open_orders.h"
#include "orderpad/pad_store.h"
#include "platform/base/text.h"
#include "sales/document.h"
#include "support/checks.h"
#include "support/faults.h"
#include "support/processes.h"
#include "support/runtime/test_runtime.h"
#include "support/sales/shop.h"
#include "support/test_server.h"

namespace qn::orderpad {
namespace {

using table::toutpi;

// heldTable gives no inpeople or tamount, so seat() reads both as 0 until a send fills them.
const QString seatColumns =
    "areano C(10), tableno C(20), nowcond C(10), intime C(5), inpeople I, tamount N(14,4), opmark N(1), opuser C(30)";
/// A1, free, with the mark of the station that has it open for its order.
const Changes heldTable{{"areano", "A"}, {"tableno", "A1"}, {"nowcond", ""},
                        {"intime", ""},  {"opmark", 1},     {"opuser", "_till"}};

/// A table of the map with its kept orders, on the local tables or on the server.
struct KeptOrders : testing::TestWithParam<bool>, TestRuntime {
    // The server has to be connected before any table is made. A local run leaves `server` empty,
    // and that is what reopened() tests.
    KeptOrders() {
        if (GetParam())
            connectTo(runtime, server.emplace());
    }

    // The head table starts empty here; only the line table varies. A test passes fewer fields to
    // make the send fail, or rows to leave lines of an older order behind.
    void makeTables(const QString& lineClauses = openOrderLineFields(), const std::vector<Changes>& keptLines = {}) {
        make("tstable", seatColumns, {heldTable});
        make("toutp", "tradeno C(16), deskno C(20), " + openOrderHeadFields(), {});
        make("toutpi", lineClauses, keptLines);
    }

    // A server table carries the prefix "st_" and a local one its plain name, so the SQL of the
    // tests takes the name from store.nameOf.
    void make(const QString& name, const QString& clauses, const std::vector<Changes>& rows) {
        if (GetParam())
            makeServerTable(runtime, "st_" + name, clauses, rows);
        else
            makeHostTable(runtime, name, clauses, rows, name == "tstable" ? QStringList{} : QStringList{"tradeno"});
    }

    /// Opens the table's order in a fresh store, as a station that starts again would.
    QStringList reopened() {
        // After the restart the server connection is made anew, and this must happen before the
        // store is opened on the runtime.
        must(restart());
        if (server)
            connectTo(runtime, *server);
        orderpad::PadStore store{runtime, GetParam()};
        // openTableOrder comes before Document::open: the document is given the runtime alone and
        // finds there the lines that the opening brought in.
        const OpenOrder order = must(openTableOrder(store, request));
        const sales::Document document = must(sales::Document::open(runtime));
        // The first entry reads number, diners, highest line key, highest group: "T240517093000A1
        // 3 3 1" is three diners, keys up to 3 and one group.
        QStringList seen{QString{"%1 %2 %3 %4"}
                             .arg(order.tradeno)
                             .arg(order.diners)
                             .arg(document.head()["imaxno"].integer())
                             .arg(document.head()["bmaxno"].integer())};
        // Empty texts still take their place: "1 1 午間套餐  190 " has an empty memo between its two
        // blanks and an empty kind at its end.
        for (const Row& line : must(document.lines()))
            seen << QString{"%1 %2 %3 %4 %5 %6"}.arg(
                line["line_no"].number().toString(), QString::number(line["pkno"].integer()),
                sales::textOf(line, "goodname2"), sales::textOf(line, "omemo"), line["saleprice"].number().toString(),
                sales::textOf(line, "okind"));
        return seen;
    }

    /// A set meal with a taste on its part, as the pad leaves it.
    void order(sales::Document& document) {
        // The group is taken once for the whole set and a key for each line, so the head ends with
        // bmaxno 1 and imaxno 3.
        const std::int64_t group = must(document.takeGroup());
        // The memo is one entry of ten characters after its comma; read back through the table it
        // shows as ",4", without the blanks.
        for (const Changes& line : std::vector<Changes>{
                 {{"line_no", 1}, {"goodname2", "午間套餐"}, {"saleprice", 190}, {"saleprice2", 180}, {"oaddpri", 10}},
                 {{"line_no", 2}, {"goodname2", "-炸排骨"}, {"okind", "附"}, {"omemo", ",4         "}},
                 {{"line_no", 3}, {"goodname2", "-味噌湯"}, {"okind", "附"}}}) {
            Changes keyed = line;
            keyed.push_back({"pkno", must(document.takeKey())});
            keyed.push_back({"bpkno", group});
            keyed.push_back({"tradeqty", 1});
            must(document.append(keyed));
        }
    }

    QString seat() {
        // A store of its own reads the row as it is stored. A1 must exist, since value() is taken
        // unchecked.
        orderpad::PadStore store{runtime, GetParam()};
        const Row table = must(store.first(orderpad::table::tstable, {{"tableno", "A1"}})).value();
        return QString{"%1 %2 %3"}
            .arg(sales::textOf(table, "nowcond"))
            .arg(table["inpeople"].integer())
            .arg(table["tamount"].number().toString());
    }

    std::optional<TestServer> server;
    // The last value equals opuser in heldTable: the request comes from the station whose mark is
    // on the table. A station whose table was taken over by another has its send refused.
    const orderpad::OrderRequest request{"A1", "12:05", "A", "S01", "", false, "_till"};
};

TEST_P(KeptOrders, ASentOrderReopensWholeInAFreshStationAndIsRewrittenWholeWhenSentAgain) {
    // The lines of an order whose table was cleared.
    makeTables(openOrderLineFields(), {{{"tradeno", "T240516200000A1"}, {"pkno", 1}, {"goodname2", "昨天的麵"}}});
    {
        // The block ends the store and the document before anything is read back.
        orderpad::PadStore store{runtime, GetParam()};
        const OpenOrder fresh = must(openTableOrder(store, request));
        EXPECT_TRUE(fresh.tradeno.isEmpty());
        sales::Document document = must(sales::Document::open(runtime));
        order(document);
        // The fresh order had no number; the send gives it one and returns it. The 3 and the 190
        // are the diners and the total that seat() shows next.
        EXPECT_EQ(must(sendTableOrder(store, request, fresh, document, 3, 190)), "T240517093000A1");
    }
    EXPECT_EQ(seat(), "用餐中 3 190");
    {
        // toutp never had a head for T240516200000A1, so opening or sending the new order is what
        // removed its line.
        orderpad::PadStore store{runtime, GetParam()};
        EXPECT_TRUE(must(store.rows(toutpi, {{"tradeno", "T240516200000A1"}})).empty()) << "the new order took them";
    }
    const QStringList kept{"T240517093000A1 3 3 1", "1 1 午間套餐  190 ", "2 2 -炸排骨 ,4 0 附", "3 3 -味噌湯  0 附"};
    bool reopenedElsewhere = false;
    // The child's write to reopenedElsewhere stays in its own process, so the result comes back as
    // the exit code. ::_exit runs no destructors, which keeps the child from tearing down the
    // folder and the server that this process goes on using.
    Child station{[&] {
        reopenedElsewhere = reopened() == kept;
        ::_exit(reopenedElsewhere ? 0 : 1);
    }};
    EXPECT_TRUE(station.succeeded()) << "another process reads the order back";
    EXPECT_EQ(reopened(), kept);

    // The waiter takes the soup off and adds a drink; the next send replaces the kept lines.
    orderpad::PadStore store{runtime, GetParam()};
    // This opening finds the kept head, so `again` carries its number and the next send keeps
    // T240517093000A1 instead of starting a second order.
    const OpenOrder again = must(openTableOrder(store, request));
    sales::Document document = must(sales::Document::open(runtime));
    must(document.remove(3));
    // Keys go on from the head's kept counters: imaxno 3 gives key 4, although 3 has just become
    // free, and bmaxno 1 gives group 2. Counting from the start would give the drink the key of
    // the set meal.
    must(document.append({{"line_no", 4},
                          {"pkno", must(document.takeKey())},
                          {"bpkno", must(document.takeGroup())},
                          {"goodname2", "紅茶"},
                          {"tradeqty", 2},
                          {"saleprice", 35}}));
    // The set's 190 and two drinks at 35 make 260. A table that summed its sends would show 190 +
    // 260 = 450.
    must(sendTableOrder(store, request, again, document, 4, 260));
    EXPECT_EQ(seat(), "用餐中 4 260") << "the table shows the order's total, not a sum of sends";
    EXPECT_EQ(reopened(),
              (QStringList{"T240517093000A1 4 4 2", "1 1 午間套餐  190 ", "2 2 -炸排骨 ,4 0 附", "4 4 紅茶  35 "}));
    // The rest reads local table files, which a server run does not have.
    if (GetParam())
        return;
    // dbfread reads the files without the program's own table code, so an error made alike in
    // writing and reading would show here. Quantities and the total come back as floats, such as
    // 2.0 and 260.0, keys and counters as whole numbers.
    EXPECT_EQ(runPython("from dbfread import DBF\n"
                        "for r in DBF('toutpi.dbf', 'cp950', lowernames=True):\n"
                        "  print(r['tradeno'], r['pkno'], r['goodname2'], r['tradeqty'])\n"
                        "for r in DBF('toutp.dbf', 'cp950', lowernames=True):\n"
                        "  print(r['tradeno'], r['deskno'], r['imaxno'], r['bmaxno'], r['tamount'])\n",
                        folder.path())
                  .trimmed(),
              "T240517093000A1 1 午間套餐 1.0\nT240517093000A1 2 -炸排骨 1.0\nT240517093000A1 4 紅茶 2.0\n"
              "T240517093000A1 A1 4 2 260.0");
}

// Rate 0 is the case at risk: code that took zero for "no rate kept" would put another rate in its
// place, while 10 would still pass.
TEST_P(KeptOrders, AKeptHeadReopensWithItsOwnTaxRateZeroIncluded) {
    makeTables();
    for (const int rate : {0, 10}) {
        orderpad::PadStore store{runtime, GetParam()};
        // The head of the pass before is deleted first, or A1 would have two heads.
        must(store.execute("delete from " + store.nameOf(orderpad::table::toutp)));
        must(store.execute("insert into " + store.nameOf(orderpad::table::toutp) +
                               " (tradeno, deskno, taxrate, imaxno, bmaxno, inpeople) values ('T1', 'A1', ?, 0, 0, 2)",
                           {rate}));
        // Only the effect on the runtime counts here; the returned order is dropped and the rate
        // is read from the document's head.
        must(openTableOrder(store, request));
        EXPECT_EQ(must(sales::Document::open(runtime)).head()["taxrate"].number(), rate);
    }
}

// The head keeps the invoice kind, the tax and the pad that the screen showed, and another station reads them back.
// An order table made before it kept them opens its orders as before, and sends without them.
TEST_P(KeptOrders, AHeadKeepsWhatTheScreenShowedWhereItsTableHasTheFields) {
    for (const bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "an earlier order table" : "an order table of today");
        // Each pass makes its three tables again on a restarted runtime, so the second finds
        // nothing of the first in memory.
        must(restart());
        if (server)
            connectTo(runtime, *server);
        const QString head = earlier ? "tradeno C(16), deskno C(20), ctmno C(10), tradedate D, tradetime C(8), "
                                       "taxrate N(10,4), imaxno I, bmaxno I, sendtype C(10), areano C(10), "
                                       "inpeople I, tamount N(14,4)"
                                     : "tradeno C(16), deskno C(20), " + openOrderHeadFields();
        make("tstable", seatColumns, {heldTable});
        // The head is written without the shown figures, so kept.shown is empty in both passes,
        // even where the table has the fields. Its imaxno 2 matches the key of the one line.
        make("toutp", head, {{{"tradeno", "T1"}, {"deskno", "A1"}, {"taxrate", 10}, {"imaxno", 2}, {"inpeople", 2}}});
        make("toutpi", openOrderLineFields(), {{{"tradeno", "T1"}, {"pkno", 2}, {"goodname2", "滷肉飯"}}});
        orderpad::PadStore store{runtime, GetParam()};
        const OpenOrder kept = must(openTableOrder(store, request));
        EXPECT_EQ(kept.tradeno, "T1");
        EXPECT_FALSE(kept.shown) << "nothing kept says what was shown";
        sales::Document document = must(sales::Document::open(runtime));
        EXPECT_EQ(document.head()["taxrate"].number(), 10);
        EXPECT_EQ(must(document.lines()).size(), 1u);
        // The figures go along in both passes. On the earlier table the send must still succeed,
        // though it has no place for them.
        must(sendTableOrder(store, request, kept, document, 2, Decimal::parse("47.3").value(),
                            {"三聯", Decimal::parse("2.3").value(), orderpad::Pad::TwoLevel}));
        EXPECT_EQ(seat(), "用餐中 2 47.3");
        // Runs first in a child and then here, each time with a store of its own; "none" stands
        // for a head that gave no shown figures.
        const auto read = [this] {
            orderpad::PadStore station{runtime, GetParam()};
            const std::optional<ShownFigures> shown = must(openTableOrder(station, request)).shown;
            return shown ? QString{"%1 %2 %3"}.arg(shown->invoiceKind, shown->tax.toString(),
                                                   shown->pad == orderpad::Pad::TwoLevel ? "two-level" : "three-level")
                         : QString{"none"};
        };
        const QString expected = earlier ? "none" : "三聯 2.3 two-level";
        bool elsewhere = false;
        Child station{[&] {
            elsewhere = read() == expected;
            ::_exit(elsewhere ? 0 : 1);
        }};
        EXPECT_TRUE(station.succeeded()) << "another process reads the head back";
        EXPECT_EQ(read(), expected);
    }
}

TEST_P(KeptOrders, ATableWithoutRoomForALineFieldSendsNothingAndSaysWhy) {
    // order() fills bpkno, tradeqty, saleprice and other fields that this line table lacks.
    makeTables("tradeno C(16), line_no N(7,1), pkno I, goodname2 C(60)");
    orderpad::PadStore store{runtime, GetParam()};
    const OpenOrder fresh = must(openTableOrder(store, request));
    sales::Document document = must(sales::Document::open(runtime));
    order(document);
    // The result converts to false when it holds an error. The two checks below then show that
    // neither the seat nor the head was written ahead of the lines.
    EXPECT_FALSE(sendTableOrder(store, request, fresh, document, 3, 190));
    EXPECT_EQ(seat(), " 0 0") << "the seat waits for the lines";
    EXPECT_TRUE(must(store.rows(orderpad::table::toutp, {})).empty());
}

// Bool() yields false and then true, so each TEST_P above runs locally first and on the server
// second.
INSTANTIATE_TEST_SUITE_P(LocalAndServer, KeptOrders, testing::Bool());

// Whichever file operation fails, the send either stores the head, every line and the seat, or nothing at all and
// says so.
TEST(KeptOrdersOnDisk, ASendIsAllOrNothingWhereverTheDiskFails) {
    int refused = 0;
    // There is no upper bound: pass n fails the nth operation, and the loop ends with the first
    // pass whose fault finds no operation left to strike. Tables and runtime are new in each pass,
    // so no failure carries over.
    for (int operation = 1;; ++operation) {
        SCOPED_TRACE(operation);
        TestRuntime test;
        makeHostTable(test.runtime, "tstable", seatColumns,
                      {{{"areano", "A"},
                        {"tableno", "A1"},
                        {"nowcond", ""},
                        {"intime", ""},
                        {"opmark", 1},
                        {"opuser", "_till"}}});
        makeHostTable(test.runtime, "toutp", "tradeno C(16), deskno C(20), " + openOrderHeadFields(), {}, {"tradeno"});
        makeHostTable(test.runtime, "toutpi", openOrderLineFields(), {}, {"tradeno"});
        const orderpad::OrderRequest request{"A1", "12:05", "A", "S01", "", false, "_till"};
        // Both outlive the block below, because store, document and fault must be gone before the
        // restart.
        bool sent = false, struck = false;
        {
            orderpad::PadStore store{test.runtime, false};
            const OpenOrder fresh = must(openTableOrder(store, request));
            sales::Document document = must(sales::Document::open(test.runtime));
            for (int line = 1; line <= 3; ++line)
                must(document.append({{"line_no", line},
                                      {"pkno", must(document.takeKey())},
                                      {"goodname2", "品項" + QString::number(line)},
                                      {"tradeqty", 1}}));
            // The fault is set only once the order is open and its lines are in, so that it falls
            // in the send and not in the preparation.
            const Fault fault{Fault::Once, operation};
            sent = sendTableOrder(store, request, fresh, document, 2, 100).has_value();
            struck = fault.struck();
        }
        must(test.restart());
        orderpad::PadStore store{test.runtime, false};
        const auto heads = must(store.rows(orderpad::table::toutp, {})).size();
        const auto lines = must(store.rows(toutpi, {})).size();
        const QString seat =
            sales::textOf(must(store.first(orderpad::table::tstable, {{"tableno", "A1"}})).value(), "nowcond");
        // A struck fault need not mean a refused send. Either answer passes as long as the tables
        // agree with it: one head, three lines and the seat, or none of them.
        if (sent) {
            EXPECT_EQ(heads, 1u);
            EXPECT_EQ(lines, 3u);
            EXPECT_EQ(seat, "用餐中");
        } else {
            ++refused;
            EXPECT_EQ(heads, 0u);
            EXPECT_EQ(lines, 0u);
            EXPECT_EQ(seat, "");
        }
        // Tested after the expectations, so the pass without a fault is checked as well.
        if (!struck)
            break;
    }
    // Without this the test would pass even if no fault ever struck: the first pass would end the
    // loop with refused at 0.
    EXPECT_GT(refused, 3) << "the faults reached the send";
}

} // namespace
} // namespace qn::orderpad
