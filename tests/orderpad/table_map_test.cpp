/*
 * Drives the table map through touches and checks what they leave behind: the stored tables and
 * open orders, the prompts shown and the calls made to the host. A test sets the area and command
 * in the map's state, queues the answers for coming questions, touches a button and then reads the
 * store again. Tests about several stations run the others as child processes, which are killed or
 * held at a chosen moment by signals and marker files. The map tests run both locally and on a
 * server, and branch where the two differ; the last test checks the look of a table without a map.
 */
#include "orderpad/open_orders.h"
#include "orderpad/pad_store.h"
#include "orderpad/positions.h"
#include "orderpad/table_look.h"
#include "orderpad/table_map.h"
#include "orderpad/table_map_fixture.h"
#include "platform/table/table.h"
#include "sales/document.h"
#include "support/checks.h"
#include "support/processes.h"
#include "support/runtime/test_runtime.h"
#include "support/sales/shop.h"
#include "support/test_server.h"

#include <QFile>
#include <QThread>
#include <csignal>

namespace qn::orderpad::map_tests {
namespace {

// An open order names its table by number alone: where another area has a table of that number, the order, the
// change and the clear are refused, naming both areas, and nothing changes.
TEST_P(TableMapTest, ATableNumberThatAnotherAreaHasTooIsRefusedForOrderChangeAndClear) {
    PadStore store{runtime, GetParam()};
    // Each string fills the first eight columns, and the three zeros appended below fill opmark,
    // tablebind and qnmark. Afterwards A1 and A2 exist in both areas, while A10 stays unique to
    // area A.
    for (const char* row : {"'B', 'A1', 3, 3, '用餐中', '12:30', 2, 77", "'B', 'A2', 4, 4, '', '', 0, 0"})
        must(store.execute("insert into " + store.nameOf(table::tstable) +
                           " (areano, tableno, pkno, line_no, nowcond, intime, inpeople, tamount, opmark, tablebind, "
                           "qnmark) values (" +
                           QString{row} + ", 0, 0, 0)"));
    // Together with the fixture's T001 there are now two open orders for desk A1, and nothing in
    // either row tells which area it belongs to.
    must(store.execute("insert into " + store.nameOf(table::toutp) + " (tradeno, deskno) values ('T002', 'A1')"));
    const QStringList before = tables(store);
    // The area of the touched table comes first and the other area second, so the same number
    // gives a different text when touched from the other side.
    const QString refusal = "Table %1 is in area %2 and in area %3. An open order names its table by number alone, so "
                            "this table's order cannot be told from the other's: give the tables numbers of their own "
                            "first.";
    struct Touch {
        QString area;
        TableCommand command;
        TableButton button;
        QString said;
    };
    // Free and seated tables are both covered, since a shared number is refused whatever the
    // table's state. The Clear cases stand last: the host is shared by all cases, and a timer that
    // a Clear left off would otherwise carry over into an Order or Change case.
    const std::vector<Touch> touches{
        {"A", TableCommand::Order, {2, "A2", ""}, refusal.arg("A2", "A", "B")},
        {"B", TableCommand::Order, {3, "A1", "用餐中"}, refusal.arg("A1", "B", "A")},
        {"A", TableCommand::Change, {1, "A1", "用餐中"}, refusal.arg("A1", "A", "B")},
        {"B", TableCommand::Clear, {3, "A1", "用餐中"}, refusal.arg("A1", "B", "A")},
        {"A", TableCommand::Clear, {2, "A2", ""}, refusal.arg("A2", "A", "B")},
    };
    for (const Touch& each : touches) {
        SCOPED_TRACE(each.said.toStdString());
        // A new map for each case starts with no picks and no recorded source, so the checks on
        // picks and oldPkno show what this one touch did.
        TableMap map{store, host};
        map.state.area = each.area;
        map.state.command = each.command;
        must(map.touch(each.button));
        EXPECT_EQ(prompts.messages().last(), each.said);
        EXPECT_TRUE(map.state.picks.isEmpty());
        EXPECT_EQ(map.state.oldPkno, 0);
        // A refused order or change must leave the timer running; for Clear its state is left open
        // here.
        EXPECT_TRUE(host.timerOn || each.command == TableCommand::Clear);
    }
    // A change to a free table of a shared number is refused too; the source stays recorded for another target.
    TableMap map{store, host};
    map.state.area = "A";
    map.state.command = TableCommand::Change;
    must(map.touch({10, "A10", "用餐中"}));
    // Gives A10 an open order before it is touched again as the source, so that there is something
    // to move and only the target's number stands in the way.
    must(store.execute("insert into " + store.nameOf(table::toutp) + " (tradeno, deskno) values ('T010', 'A10')"));
    map.state.command = TableCommand::Change;
    must(map.touch({10, "A10", "用餐中"}));
    prompts.answers.push_back(Answer::Yes);
    must(map.touch({2, "A2", ""}));
    EXPECT_EQ(prompts.messages().last(), refusal.arg("A2", "A", "B"));
    EXPECT_TRUE(host.orders.isEmpty());
    EXPECT_EQ(tables(store), before);
    // Lists every open order with its desk; T010 still at A10 shows that the refused change did
    // not move it.
    QStringList desks;
    for (const Row& order : must(store.rows(table::toutp, {}, {"tradeno"})))
        desks << sales::textOf(order, "tradeno") + u' ' + sales::textOf(order, "deskno");
    EXPECT_EQ(desks, (QStringList{"T001 A1", "T002 A1", "T010 A10"}));
}

// A station that was killed while it had a table open leaves its mark. Locally the lock that it held went with it, so
// the next station takes the table over; on the server nothing tells, and the user is asked, the station named.
TEST_P(TableMapTest, AMarkLeftByAKilledStationNoLongerBlocksTheTable) {
    // SIGKILL cannot be caught, so the child ends inside the order form without running any
    // destructor or the code that would take its mark away.
    Child killed{station("_one", [](PadStore&, const OrderRequest&) { ::raise(SIGKILL); })};
    EXPECT_FALSE(killed.succeeded());
    EXPECT_EQ(a2()["opmark"].integer(), 1);
    // The mark holds the station's run id, a blank and its position name. The question further
    // down names only the position part, "Till one".
    EXPECT_EQ(sales::textOf(a2(), "opuser"), "_one Till one");

    PadStore store{runtime, GetParam()};
    TableMap map{store, host};
    map.state.area = "A";
    const QString question = "Station Till one has table A2 open for an order. Take the table over? Only when that "
                             "station has stopped: what it has not sent yet is lost.";
    if (GetParam()) {
        prompts.answers.push_back(Answer::No);
        must(map.touch({2, "A2", ""}));
        EXPECT_EQ(prompts.messages(), QStringList{question});
        EXPECT_TRUE(host.orders.isEmpty());
        EXPECT_EQ(sales::textOf(a2(), "opuser"), "_one Till one") << "declined, the mark stays";
        prompts.answers.push_back(Answer::Yes);
    }
    QString during;
    // Reads the mark while the form is open, the only time this station's own name can be seen in
    // it, as the row is released when the form closes.
    host.whileOrdering = [&] { during = sales::textOf(a2(), "opuser"); };
    must(map.touch({2, "A2", ""}));
    EXPECT_EQ(host.orders, QStringList{"A/A2"});
    EXPECT_EQ(during, "_station1 櫃台1");
    EXPECT_EQ(a2()["opmark"].integer(), 0) << "the mark goes when the order form closes";
    // On the server the question comes twice, once declined and once accepted. Locally the table
    // is taken over without a prompt.
    EXPECT_EQ(prompts.messages().size(), GetParam() ? 2 : 0);
}

// A station killed just after its send was committed leaves the order whole, and no mark that keeps the table.
TEST_P(TableMapTest, AStationKilledJustAfterItsSendLeavesItsOrderWholeAndTheTableOpen) {
    // The fixture's toutp has only two columns. Opening and sending a real order needs the full
    // head fields and a table for the lines, both in place before the child starts.
    make("toutp", "tradeno C(16), deskno C(20), " + openOrderHeadFields(), {});
    make("toutpi", openOrderLineFields(), {});
    Child killed{station("_one", [](PadStore& store, const OrderRequest& request) {
        // Goes through what an order form does: open the table's order, append a line to the sales
        // document with a key and group taken from it, then send. Nothing is reported as failed
        // before the kill, because must guards each step.
        const OpenOrder fresh = must(openTableOrder(store, request));
        sales::Document document = must(sales::Document::open(store.runtime()));
        must(document.append({{"line_no", 1},
                              {"pkno", must(document.takeKey())},
                              {"bpkno", must(document.takeGroup())},
                              {"goodname2", "牛肉麵"},
                              {"tradeqty", 2},
                              {"saleprice", 160}}));
        // The 2 is the number of diners and 320 the total, 2 bowls at 160 each. They come back
        // below as inpeople and tamount of table A2.
        must(sendTableOrder(store, request, fresh, document, 2, 320));
        ::raise(SIGKILL);
    })};
    EXPECT_FALSE(killed.succeeded());
    EXPECT_EQ(QString{"%1 %2 %3"}
                  .arg(sales::textOf(a2(), "nowcond"))
                  .arg(a2()["inpeople"].integer())
                  .arg(a2()["tamount"].number().toString()),
              "用餐中 2 320");

    PadStore store{runtime, GetParam()};
    TableMap map{store, host};
    map.state.area = "A";
    prompts.answers.push_back(Answer::Yes); // on the server, to take the table over from the station that stopped
    QStringList reopened;
    // Reopens the order from within the form, as the next station would. The document is read only
    // after openTableOrder has run. Just the first letter of the order number is kept, followed by
    // the diners, so "T2" does not depend on the number that was given out.
    host.whileOrdering = [&] {
        const OpenOrder order = must(openTableOrder(store, host.ordered));
        reopened << order.tradeno.left(1) + QString::number(order.diners);
        for (const Row& line : must(must(sales::Document::open(runtime)).lines()))
            reopened << sales::textOf(line, "goodname2") + u' ' + line["tradeqty"].number().toString();
    };
    // The button now carries the seated state, because the killed station's send had already
    // seated the table.
    must(map.touch({2, "A2", "用餐中"}));
    EXPECT_EQ(reopened, (QStringList{"T2", "牛肉麵 2"}));
    EXPECT_EQ(prompts.messages().size(), GetParam() ? 1 : 0);
    EXPECT_EQ(a2()["opmark"].integer(), 0);
}

// A station that is still ordering keeps the table: locally its lock says so, and nobody is asked.
TEST_P(TableMapTest, AMarkOfAStationStillOrderingKeepsTheTable) {
    // Two files keep the processes in step: the child creates the first once it is inside the
    // order form, and stays there until the second appears. The touch under test falls between the
    // two, while the table is certainly held.
    const QString holding = folder.path("holding"), done = folder.path("done");
    Child ordering{station("_one", [&](PadStore&, const OrderRequest&) {
        QFile{holding}.open(QIODevice::WriteOnly);
        awaitFile(done);
    })};
    // Without this file the child may not have reached the form yet, and the touch below could
    // find the table free.
    ASSERT_TRUE(awaitFile(holding));
    PadStore store{runtime, GetParam()};
    TableMap map{store, host};
    map.state.area = "A";
    prompts.answers.push_back(Answer::No);
    must(map.touch({2, "A2", ""}));
    // Lets the child leave its form. This has to come before its success is checked, as the child
    // would otherwise sit in its wait until the time limit.
    QFile{done}.open(QIODevice::WriteOnly);
    EXPECT_TRUE(ordering.succeeded());
    EXPECT_TRUE(host.orders.isEmpty());
    // Both kinds of storage give exactly one prompt, but a different one: a question about taking
    // over on the server, a plain notice locally.
    EXPECT_EQ(prompts.messages().size(), 1);
    if (GetParam())
        EXPECT_TRUE(prompts.messages().front().startsWith("Station Till one has table A2 open"));
    else
        EXPECT_EQ(prompts.messages().front(), "目前此桌Till one已在點餐中");
    // The child's normal end removed its mark; the refused touch neither took the mark over nor
    // left one of its own.
    EXPECT_EQ(a2()["opmark"].integer(), 0);
}

// B1 and B2 have the same keys, 1 and 2, as the tables moved here. A write that selected by key
// without the area would change them as well, which the full listing would show.
TEST_P(TableMapTest, AMoveTouchesOnlyTheTwoTablesOfItsArea) {
    PadStore store{runtime, GetParam()};
    TableMap map{store, host};
    map.state.area = "A";
    map.state.command = TableCommand::Change;
    // The first touch only records the source: it is marked as picked and the timer stops until
    // the change is finished.
    must(map.touch({1, "A1", "用餐中"}));
    EXPECT_EQ(host.marks[1], TableMark::Picked);
    EXPECT_FALSE(host.timerOn);
    prompts.answers.push_back(Answer::Yes);
    must(map.touch({2, "A2", ""}));

    // State, time and amount went from A1 to A2, and A1 is left as a free table with amount 0. A10
    // and area B are as they were made.
    EXPECT_EQ(tables(store), (QStringList{"A A1   0", "A A2 用餐中 12:05 480.5", "A A10 用餐中 12:05 90",
                                          "B B1 用餐中 12:05 300", "B B2   0"}));
    EXPECT_EQ(must(store.rows(table::toutp, {}))[0]["deskno"].text(), "A2");
    EXPECT_EQ(prompts.messages().last(), "換桌完成!");
    // A finished change falls back to ordering, so another change needs the command set again.
    EXPECT_EQ(map.state.command, TableCommand::Order);
    EXPECT_TRUE(host.timerOn);
}

TEST_P(TableMapTest, AMoveToATableTakenMeanwhileChangesNothing) {
    PadStore store{runtime, GetParam()};
    TableMap map{store, host};
    map.state.area = "A";
    map.state.command = TableCommand::Change;
    must(map.touch({1, "A1", "用餐中"}));
    // Seats the target between the two touches, behind the map's back. The button passed below
    // still says it is free, so the refusal can only come from reading the stored row again.
    must(store.execute("update " + store.nameOf(table::tstable) +
                       " set nowcond = '用餐中' where areano = 'A' and "
                       "tableno = 'A2'"));
    prompts.answers.push_back(Answer::Yes);
    must(map.touch({2, "A2", ""})); // drawn before the other station seated it
    EXPECT_EQ(prompts.messages().last(), "本桌不是空桌,無法執行換桌作業,請重新點選");
    EXPECT_EQ(tables(store)[0], "A A1 用餐中 12:05 480.5");
    EXPECT_EQ(must(store.rows(table::toutp, {}))[0]["deskno"].text(), "A1");
}

TEST_P(TableMapTest, AMoveWhoseOldTableCannotBeReadOnTheServerSaysSoAndMovesNothing) {
    if (!GetParam())
        GTEST_SKIP() << "a server read";
    PadStore store{runtime, true};
    TableMap map{store, host};
    map.state.area = "A";
    map.state.command = TableCommand::Change;
    must(map.touch({1, "A1", "用餐中"}));
    // Renaming the table after the source was picked makes the next read of it fail, while the
    // order table stays readable for the check at the end.
    must(store.execute("alter table st_tstable rename to st_tstable_away"));
    prompts.answers.push_back(Answer::Yes);
    // Called without must, since a failure is the expected result here. The assertion that follows
    // has to stop the test on success, as there would be no error to read.
    const Result<> moved = map.touch({2, "A2", ""});
    ASSERT_FALSE(moved);
    EXPECT_EQ(moved.error().message, "無法建立通道,請重新進入系統x");
    must(store.execute("alter table st_tstable_away rename to st_tstable"));
    EXPECT_EQ(must(store.rows(table::toutp, {}))[0]["deskno"].text(), "A1") << "the order stays at its table";
}

TEST_P(TableMapTest, TwoStationsTouchingOneFreeTableSeatOneOfThem) {
    const QString go = folder.path("go"), seated = folder.path("seated");
    const auto seat = [&](const QString& id) {
        // The id is copied into the callback because the returned function can run after the
        // argument of seat is gone; the paths are captured by reference and live as long as the
        // test.
        return station(
            id,
            [&, id](PadStore&, const OrderRequest&) {
                QFile mark{seated + id};
                mark.open(QIODevice::WriteOnly);
                // Holds the table well beyond the other station's touch. With a short hold the
                // second station could arrive after the release, find the table free and be seated
                // too.
                QThread::msleep(1500);
            },
            [&] {
                // Both stations wait here with everything set up, so their touches start within
                // about a millisecond of the file's appearance, however long each took to start.
                while (!QFile::exists(go))
                    QThread::msleep(1);
            });
    };
    Child first{seat("_one")}, second{seat("_two")};
    QFile{go}.open(QIODevice::WriteOnly);
    EXPECT_TRUE(first.succeeded());
    // The station that is turned away ends normally as well: being refused a table is not an error
    // of the touch.
    EXPECT_TRUE(second.succeeded());
    // True when exactly one of the two files exists, so it catches both stations being seated as
    // well as neither.
    EXPECT_NE(QFile::exists(seated + "_one"), QFile::exists(seated + "_two"));
    PadStore store{runtime, GetParam()};
    EXPECT_EQ(must(store.first(table::tstable, {{"areano", "A"}, {"tableno", "A2"}}))->value("opmark").integer(), 0)
        << "the mark goes when the order form closes";
}

TEST_P(TableMapTest, AnOrderRefusesATableHeldByAnotherStation) {
    PadStore store{runtime, GetParam()};
    // Writes a mark with no running station behind it. The opuser has no position name after the
    // id, and so the question names "_other" itself.
    must(store.execute("update " + store.nameOf(table::tstable) +
                       " set opmark = 1, opuser = '_other' where areano = 'A' and tableno = 'A1'"));
    TableMap map{store, host};
    map.state.area = "A";
    prompts.answers.push_back(Answer::No); // on the server, whether to take the table over
    must(map.touch({1, "A1", "用餐中"}));
    if (!GetParam())
        return; // locally no station holds the table's lock: the mark was left behind, and is taken over
    EXPECT_TRUE(host.orders.isEmpty());
    EXPECT_EQ(prompts.messages(),
              QStringList{"Station _other has table A1 open for an order. Take the table over? Only when that station "
                          "has stopped: what it has not sent yet is lost."});
    // The same map goes on after the declined question: another table can be ordered, and the
    // timer runs again.
    must(map.touch({2, "A2", ""}));
    EXPECT_EQ(host.orders, QStringList{"A/A2"});
    EXPECT_TRUE(host.timerOn);
}

TEST_P(TableMapTest, ASplitAddsChildTablesAndItsUndoRemovesOnlyThem) {
    PadStore store{runtime, GetParam()};
    TableMap map{store, host};
    map.state.area = "A";
    map.state.command = TableCommand::Split;
    // The first entry is the split table itself, which keeps its row; the other two become new
    // rows.
    host.split =
        std::vector<SplitTable>{{"A2", 0, 0, 40, 60, 2}, {"A2-1", 0, 40, 40, 60, 2}, {"A2-2", 60, 0, 40, 60, 1}};
    must(map.touch({2, "A2", ""}));
    EXPECT_EQ(prompts.messages().last(), "A2拆桌作業完成!");
    QStringList keys;
    for (const Row& row : must(store.rows(table::tstable, {{"areano", "A"}}, {"pkno"})))
        keys << QString{"%1:%2:%3"}
                    .arg(row["pkno"].integer())
                    .arg(sales::textOf(row, "tableno"))
                    .arg(row["tablebind"].integer());
    // The children take the next keys after the area's highest, 10, and so become 11 and 12. The
    // parent keeps key 2, and all three carry 2 in tablebind.
    EXPECT_EQ(keys, (QStringList{"1:A1:0", "2:A2:2", "10:A10:0", "11:A2-1:2", "12:A2-2:2"}));

    // A child that is in use stops the undo, and the message names that child and its state, not
    // the parent that was touched.
    must(store.execute("update " + store.nameOf(table::tstable) +
                       " set nowcond = '待結帳' where areano = 'A' and tableno = 'A2-1'"));
    // The same command on a table that is already split offers to undo it, and the queued Yes
    // accepts.
    map.state.command = TableCommand::Split;
    prompts.answers.push_back(Answer::Yes);
    must(map.touch({2, "A2", ""}));
    EXPECT_EQ(prompts.messages().last(), "桌位A2-1待結帳無法取消拆桌!");
    must(store.execute("update " + store.nameOf(table::tstable) +
                       " set nowcond = '' where areano = 'A' and tableno = 'A2-1'"));
    map.state.command = TableCommand::Split;
    prompts.answers.push_back(Answer::Yes);
    must(map.touch({2, "A2", ""}));
    EXPECT_EQ(prompts.messages().last(), "桌位併桌已取消完成!");
    // The area is back to its three tables, and the two of area B were not touched by the removal.
    EXPECT_EQ(must(store.rows(table::tstable, {{"areano", "A"}})).size(), 3u);
    EXPECT_EQ(must(store.rows(table::tstable, {{"areano", "B"}})).size(), 2u);
}

TEST_P(TableMapTest, PicksAreListedOnceForClearingAndAsOftenAsTouchedForReserving) {
    PadStore store{runtime, GetParam()};
    TableMap map{store, host};
    map.state.area = "A";
    map.state.command = TableCommand::Clear;
    must(map.touch({2, "A2", ""}));
    must(map.touch({10, "A10", "用餐中"}));
    must(map.touch({2, "A2", ""}));
    // Each pick is added as a comma and the table's key, so the list starts with a comma. The
    // second touch of A2 adds nothing and is answered with a message.
    EXPECT_EQ(map.state.picks, ",2,10");
    EXPECT_EQ(prompts.messages().last(), "本桌已選入,不必重覆選取");
    map.state.command = TableCommand::Reserve;
    // Emptied by hand, because setting the command directly does not do it, and the keys picked
    // for clearing would stand before the new ones.
    map.state.picks.clear();
    must(map.touch({2, "A2", ""}));
    must(map.touch({2, "A2", ""}));
    EXPECT_EQ(map.state.picks, ",2,2");
    map.state.command = TableCommand::Order;
    // The stored row of A2 has an empty state; the paid state is only in the button, and that is
    // enough to refuse the order.
    must(map.touch({2, "A2", "已結帳"}));
    EXPECT_EQ(prompts.messages().last(), "請先清桌後,再行點餐!");
}

TEST_P(TableMapTest, TheFirstOrderMakesTheSecondScreenAndStartsItsProgramByItsFullPath) {
    settings.set(setting::padCustomerOutput, '2');
    PadStore store{runtime, GetParam()};
    TableMap map{store, host};
    map.state.area = "A";
    must(map.touch({2, "A2", ""}));
    // The second order must neither start the program again nor add a row: one start call and one
    // row are expected after two touches.
    must(map.touch({2, "A2", ""}));
    EXPECT_EQ(desktop.calls, QStringList{"start " + folder.path("duoview2.Exe")});
    const std::shared_ptr<Table> screen = must(runtime.tables().open("scr2_data"));
    EXPECT_EQ(must(screen->rowCount()), 1);
}

TEST_P(TableMapTest, ALayoutTouchSelectsOneTableFromTheEditorsRowsAndNothingWhileMovingOrResizing) {
    PadStore store{runtime, GetParam()};
    TableMap map{store, host};
    map.state.area = "A";
    for (const QString number : {"A2", "A10"}) {
        Row row = must(store.first(table::tstable, {{"areano", "A"}, {"tableno", number}})).value();
        // Changes only the copy handed to the host. The values 321 and 5 are not in the store, so
        // seeing them in shown proves that the layout came from the editor's rows.
        row.set(*row.structure().find("tbleft"), number == "A2" ? 321 : 5); // moved, not saved yet
        host.editorRows[row["pkno"].integer()] = row;
    }
    // The last value of the button, true, makes this a layout touch, which selects a table instead
    // of ordering.
    must(map.touch({2, "A2", "", 0, true}));
    must(map.touch({10, "A10", "用餐中", 0, true}));
    EXPECT_EQ(host.shown, (QStringList{"A2 321", "A10 5"}));
    // Selecting A10 takes the mark off A2, so one table at a time is selected.
    EXPECT_EQ(host.marks[2], TableMark::None);
    EXPECT_EQ(host.marks[10], TableMark::Layout);
    EXPECT_EQ(map.state.layoutPkno, 10);
    EXPECT_TRUE(host.orders.isEmpty());
    EXPECT_EQ(host.timerSwitches, 0) << "layout touches leave the timer alone";

    // While resizing, a touch on another table changes neither the selection nor its mark, and
    // shows no further layout.
    map.state.resizing = true;
    must(map.touch({2, "A2", "", 0, true}));
    EXPECT_EQ(map.state.layoutPkno, 10);
    EXPECT_EQ(host.marks[10], TableMark::Layout);
    EXPECT_EQ(host.shown.size(), 2);
    must(map.touch({1, "A1", "已結帳", 0, true}));
    EXPECT_EQ(prompts.messages().last(), "請先清桌後,再行點餐!") << "the paid-table guard comes first";
}

// Bool yields false and then true, so each test above runs once on local tables and once on the
// server.
INSTANTIATE_TEST_SUITE_P(LocalAndServer, TableMapTest, testing::Bool());

TEST(TableLook, TheBarCountsFromTheSeatingTimeAndYesterdaysSeatingTooLate) {
    // A seating time later than the current time is taken as the day before: 23:30 seen at 00:10
    // gives 30 + 10 = 40 minutes. An earlier one counts within the day, up to the 720 minutes from
    // 11:00 to 23:00.
    const QDateTime now{QDate{2024, 5, 17}, QTime{0, 10}};
    EXPECT_EQ(minutesSeated("23:30", now), 40);
    EXPECT_EQ(minutesSeated("00:05", now), 5);
    EXPECT_EQ(minutesSeated("11:00", QDateTime{QDate{2024, 5, 17}, QTime{23, 0}}), 720);
    TestRuntime test;
    const Structure columns = structureOf("nowcond C(10), intime C(5), usetime N(5), tamount N(14,4), "
                                          "inpeople I, tbcolor N(10), prncond N(1), tableno C(20), tablename C(20)");
    test.settings.setVariable("cAmodec", "0");
    test.settings.set(setting::tableShowsAmount, '1');
    test.settings.set(SettingField{setting::tableServicePercent}, "00010");
    // The values follow the order of the columns above: seated at 12:00 with 60 minutes allowed,
    // amount 100, 4 people, colour 255.
    const Row seated{columns, 1, {"用餐中", "12:00", 60, 100, 4, 255, 1, "A1", "窗邊"}};
    // 48 of 60 minutes is exactly 80 percent and the first light is still off; one minute later it
    // is on.
    const TableLook at48 = lookOf(seated, test.settings, {now.date(), {12, 48}}, {});
    EXPECT_FALSE(at48.firstLight);
    EXPECT_TRUE(lookOf(seated, test.settings, {now.date(), {12, 49}}, {}).firstLight);
    // The amount includes the service charge: 100 plus 10 percent gives 110.
    EXPECT_EQ(at48.diners, "4人$110");
    EXPECT_EQ(at48.caption, "A1窗邊");
    // A free table without a seating time shows the colour stored in its own row.
    EXPECT_EQ(lookOf({columns, 1, {"", "", 60, 0, 0, 255, 0, "A2", ""}}, test.settings, now, {}).colour, 255);
}

} // namespace
} // namespace qn::orderpad::map_tests
