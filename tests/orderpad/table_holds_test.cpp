#include "orderpad/open_orders.h"
#include "orderpad/table_hold.h"
#include "orderpad/table_map_fixture.h"
#include "support/processes.h"

#include <QSet>

#include <csignal>

namespace qn::orderpad::map_tests {
namespace {

/// Two stations on one map: "_one" (Till one) in a process of its own, and this one (櫃台1).
struct TableHolds : TableMapTest {
    TableHolds() {
        make("toutp", "tradeno C(16), deskno C(20), " + openOrderHeadFields(), {});
        make("toutpi", openOrderLineFields(), {});
        PadStore store{runtime, GetParam()};
        must(store.execute("insert into " + store.nameOf(table::toutp) + " (tradeno, deskno) values ('T001', 'A1')"));
    }

    /// Puts the map back as it was made, between the cases of one test.
    void reset(PadStore& store) {
        const std::vector<Changes> rows{table("A", "A1", 1, "用餐中", 480.5_d), table("A", "A2", 2),
                                        table("A", "A10", 10, "用餐中", 90), table("B", "B1", 1, "用餐中", 300),
                                        table("B", "B2", 2)};
        must(store.execute("delete from " + store.nameOf(table::tstable)));
        for (const Changes& row : rows) {
            QStringList fields, marks;
            Parameters values;
            for (const auto& [field, value] : row) {
                fields << field;
                marks << "?";
                values.push_back(value);
            }
            must(store.execute("insert into " + store.nameOf(table::tstable) + " (" + fields.join(", ") + ") values (" +
                                   marks.join(", ") + ")",
                               values));
        }
        must(store.execute("delete from " + store.nameOf(table::toutp)));
        must(store.execute("insert into " + store.nameOf(table::toutp) + " (tradeno, deskno) values ('T001', 'A1')"));
        host = {};
    }

    /// What the commands may change: every table, its mark and binding, and the orders' desks.
    QStringList stored(PadStore& store) {
        QStringList seen;
        for (const Row& row : must(store.rows(table::tstable, {}, {"areano", "pkno"})))
            seen << QString{"%1 %2 %3 %4 bind %5 split %6 mark %7 lock %8"}
                        .arg(sales::textOf(row, "areano"), sales::textOf(row, "tableno"), sales::textOf(row, "nowcond"),
                             row["tamount"].number().toString())
                        .arg(row["tablebind"].integer())
                        .arg(row["qnmark"].integer())
                        .arg(row["opmark"].integer())
                        .arg(row["paylock"].integer());
        for (const Row& order : must(store.rows(table::toutp, {}, {"tradeno"})))
            seen << sales::textOf(order, "tradeno") + u' ' + sales::textOf(order, "deskno");
        return seen;
    }

    Row row(PadStore& store, const QString& area, const QString& tableno) {
        return must(store.first(table::tstable, {{"areano", area}, {"tableno", tableno}})).value();
    }

    /// An order of one line sent by the station that has the table open; "sent" or why not.
    static QString sendOne(PadStore& store, const OrderRequest& request, const QString& goods, int price) {
        const OpenOrder fresh = must(openTableOrder(store, request));
        sales::Document document = must(sales::Document::open(store.runtime()));
        must(document.append({{"line_no", 1},
                              {"pkno", must(document.takeKey())},
                              {"bpkno", must(document.takeGroup())},
                              {"goodname2", goods},
                              {"tradeqty", 1},
                              {"saleprice", price}}));
        const Result<QString> sent = sendTableOrder(store, request, fresh, document, 2, price);
        return sent ? QString{"sent"} : sent.error().message;
    }

    void write(const QString& name, const QString& text) {
        QFile file{folder.path(name)};
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
    QString read(const QString& name) { return QString::fromUtf8(folder.read(name)); }
};

/// A command of the map carried out on A1, the dining table with the open order T001.
struct Command {
    const char* name;
    bool serverOnly;
    std::function<void(TableMap&, ScriptedMap&, TestPrompts&)> run;
    QString done; ///< a line of `stored` once the command went through
};

const std::vector<Command> commands{
    {"clear", false,
     [](TableMap& map, ScriptedMap&, TestPrompts&) {
         map.state.command = TableCommand::Clear;
         must(map.touch({1, "A1", "用餐中"}));
         must(map.carryOut());
     },
     "A A1  0 bind 0 split 0 mark 0 lock 0"},
    {"change", false,
     [](TableMap& map, ScriptedMap&, TestPrompts& prompts) {
         map.state.command = TableCommand::Change;
         must(map.touch({1, "A1", "用餐中"}));
         prompts.answers.push_back(Answer::Yes); // to move the order
         must(map.touch({2, "A2", ""}));
     },
     "T001 A2"},
    {"merge", false,
     [](TableMap& map, ScriptedMap&, TestPrompts&) {
         map.state.command = TableCommand::Merge;
         must(map.touch({1, "A1", "用餐中"}));
         must(map.touch({2, "A2", ""}));
         must(map.carryOut());
     },
     "A A1 用餐中 480.5 bind 1 split 0 mark 0 lock 0"},
    {"split", false,
     [](TableMap& map, ScriptedMap& host, TestPrompts&) {
         map.state.command = TableCommand::Split;
         host.split = std::vector<SplitTable>{{"A1", 0, 0, 40, 60, 2}, {"A1-1", 0, 40, 40, 60, 2}};
         must(map.touch({1, "A1", "用餐中"}));
     },
     "A A1 用餐中 480.5 bind 2 split 1 mark 0 lock 0"},
    {"lock handling", true,
     [](TableMap& map, ScriptedMap& host, TestPrompts&) {
         host.handlingLocks = true;
         must(map.touch({1, "A1", "用餐中"}));
     },
     "A A1 用餐中 480.5 bind 0 split 0 mark 1 lock 1"},
};

// While station one has A1 open for an order, no command of another station changes A1: its send would write over
// the change. Once station one has stopped, its mark is taken over as at an order's touch: locally no one holds its
// lock, and on the server the user says so.
TEST_P(TableHolds, EveryCommandRefusesATableThatARunningStationHasOpenAndTakesOverAStoppedStationsMark) {
    PadStore store{runtime, GetParam()};
    for (const bool running : {true, false})
        for (const Command& each : commands) {
            if (each.serverOnly && !GetParam())
                continue;
            SCOPED_TRACE(std::string{each.name} + (running ? ", station running" : ", station stopped"));
            reset(store);
            QFile::remove(folder.path("holding"));
            QFile::remove(folder.path("done"));
            const QString holding = folder.path("holding"), done = folder.path("done");
            Child one{station("_one",
                              [&](PadStore&, const OrderRequest&) {
                                  QFile{holding}.open(QIODevice::WriteOnly);
                                  if (!running)
                                      ::raise(SIGKILL);
                                  awaitFile(done);
                              },
                              {}, {1, "A1", "用餐中"})};
            ASSERT_TRUE(awaitFile(holding));
            if (!running) {
                EXPECT_FALSE(one.succeeded());
            }
            const QStringList before = stored(store);
            prompts.boxes.clear();
            prompts.answers.clear();
            // On the server nothing tells a running station from a stopped one: the user is asked.
            prompts.answers.push_back(running ? Answer::No : Answer::Yes);
            TableMap map{store, host};
            map.state.area = "A";
            each.run(map, host, prompts);
            if (running) {
                EXPECT_EQ(stored(store), before);
                EXPECT_TRUE(prompts.messages().join(u'\n').contains("Till one"))
                    << prompts.messages().join(u'\n').toStdString();
                EXPECT_EQ(sales::textOf(row(store, "A", "A1"), "opuser"), "_one Till one");
                QFile{done}.open(QIODevice::WriteOnly);
                EXPECT_TRUE(one.succeeded());
            } else {
                EXPECT_TRUE(stored(store).contains(each.done)) << stored(store).join(u'\n').toStdString();
                EXPECT_FALSE(prompts.messages().join(u'\n').contains("is open for an order at station"));
            }
        }
}

// Station one has A1 open. On the server station 櫃台1 takes A1 over after the question, as if one had stopped, and
// sends; one's own send then is refused, saying who has the table, and leaves 櫃台1's order alone.
TEST_P(TableHolds, ASendOfAStationWhoseTableWasTakenOverIsRefused) {
    if (!GetParam())
        GTEST_SKIP() << "locally a running station's lock keeps its table: no one takes it over";
    Child one{station("_one",
                      [&](PadStore& store, const OrderRequest& request) {
                          write("holding", {});
                          awaitFile(folder.path("go"));
                          write("sent", sendOne(store, request, "綠茶", 35));
                      },
                      {}, {1, "A1", "用餐中"})};
    ASSERT_TRUE(awaitFile(folder.path("holding")));
    PadStore store{runtime, true};
    TableMap map{store, host};
    map.state.area = "A";
    prompts.answers.push_back(Answer::Yes);
    QString here;
    host.whileOrdering = [&] {
        here = sendOne(store, host.ordered, "紅茶", 70);
        write("go", {});
        EXPECT_TRUE(one.succeeded());
    };
    must(map.touch({1, "A1", "用餐中"}));
    EXPECT_TRUE(prompts.messages().value(0).startsWith("Station Till one has table A1 open for an order."));
    EXPECT_EQ(here, "sent");
    EXPECT_EQ(read("sent"), "station 櫃台1 took table A1 over while it was open here");
    EXPECT_EQ(row(store, "A", "A1")["tamount"].number(), 70);
    const std::vector<Row> lines = must(store.rows(table::toutpi, {}));
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(sales::textOf(lines.front(), "goodname2"), "紅茶");
}

// Station one has A2 open while area B's table is renamed A2 by another program: one's send is refused, naming the
// areas, and stores nothing.
TEST_P(TableHolds, ASendToATableWhoseNumberAnotherAreaTookIsRefused) {
    Child one{station("_one", [&](PadStore& store, const OrderRequest& request) {
        write("holding", {});
        awaitFile(folder.path("go"));
        write("sent", sendOne(store, request, "綠茶", 35));
    })};
    ASSERT_TRUE(awaitFile(folder.path("holding")));
    PadStore store{runtime, GetParam()};
    must(store.execute("update " + store.nameOf(table::tstable) +
                       " set tableno = 'A2' where areano = 'B' and pkno = 2"));
    write("go", {});
    EXPECT_TRUE(one.succeeded());
    EXPECT_EQ(read("sent"), "Table A2 is in area A and in area B. An open order names its table by number alone, so "
                            "this table's order cannot be told from the other's: give the tables numbers of their own "
                            "first.");
    EXPECT_EQ(stored(store).filter("A A2 ").value(0), "A A2  0 bind 0 split 0 mark 0 lock 0");
    EXPECT_EQ(must(store.rows(table::toutp, {})).size(), 1U);
    EXPECT_TRUE(must(store.rows(table::toutpi, {})).empty());
}

// A merge binds its tables by number: a table of a split, main or child, and a table whose number another area has
// are refused when touched and again when the merge is carried out, and nothing is bound.
TEST_P(TableHolds, AMergeRefusesASplitTableItsChildAndASharedNumber) {
    PadStore store{runtime, GetParam()};
    {
        TableMap splitting{store, host};
        splitting.state.area = "A";
        splitting.state.command = TableCommand::Split;
        host.split = std::vector<SplitTable>{{"A2", 0, 0, 40, 60, 2}, {"A2-1", 0, 40, 40, 60, 2}};
        must(splitting.touch({2, "A2", ""}));
    }
    must(store.execute("update " + store.nameOf(table::tstable) +
                       " set tableno = 'A10' where areano = 'B' and pkno = 2"));
    const std::int64_t child = row(store, "A", "A2-1")["pkno"].integer();
    const QString split = "Table %1 is part of the split of table A2 and cannot be merged; undo the split first.";
    const QString shared = "Table A10 is in area A and in area B. An open order names its table by number alone, so "
                           "this table's order cannot be told from the other's: give the tables numbers of their own "
                           "first.";
    struct Case {
        TableButton master, member;
        QString said;
    };
    for (const Case& each :
         {Case{{1, "A1", "用餐中"}, {child, "A2-1", ""}, split.arg("A2-1")},
          Case{{2, "A2", ""}, {10, "A10", ""}, split.arg("A2")}, Case{{10, "A10", ""}, {child, "A2-1", ""}, shared}}) {
        SCOPED_TRACE(each.said.toStdString());
        const QStringList before = stored(store);
        TableMap map{store, host};
        map.state.area = "A";
        map.state.command = TableCommand::Merge;
        must(map.touch(each.master));
        must(map.touch(each.member));
        EXPECT_TRUE(prompts.messages().contains(each.said));
        // The picks as a merge of the screen had left them before the refusals came.
        map.state.mergeTableno = each.master.tableno;
        map.state.mergePkno = each.master.pkno;
        map.state.picks = u',' + QString::number(each.member.pkno);
        prompts.boxes.clear();
        must(map.carryOut());
        EXPECT_EQ(prompts.messages().value(0), each.said);
        EXPECT_EQ(stored(store), before);
    }
}

// Order numbers keep the table's number where it fits, and differ for tables whose numbers begin alike, sent by two
// stations in one second.
TEST_P(TableHolds, OrderNumbersDifferForTablesWhoseNumbersBeginAlike) {
    PadStore store{runtime, GetParam()};
    for (const auto& [pkno, number] : {std::pair{20, "C198"}, {21, "C199"}, {22, "A10-1"}})
        must(store.execute("insert into " + store.nameOf(table::tstable) +
                               " (areano, tableno, pkno, line_no, nowcond, opmark, tablebind, qnmark) values "
                               "('A', ?, ?, ?, '', 0, 0, 0)",
                           {number, pkno, pkno}));
    must(store.execute("update " + store.nameOf(table::tstable) + " set nowcond = '' where tableno = 'A10'"));
    QStringList said;
    for (const auto& [id, button] : {std::pair{"_one", TableButton{20, "C198", ""}},
                                     {"_two", {21, "C199", ""}},
                                     {"_one", {10, "A10", ""}},
                                     {"_two", {22, "A10-1", ""}}}) {
        Child station{this->station(
            id, [&](PadStore& own, const OrderRequest& request) { write("sent", sendOne(own, request, "綠茶", 35)); },
            {}, button)};
        EXPECT_TRUE(station.succeeded());
        said << button.tableno + u' ' + read("sent");
    }
    EXPECT_EQ(said, (QStringList{"C198 sent", "C199 sent", "A10 sent", "A10-1 sent"}));
    QStringList numbers;
    for (const Row& order : must(store.rows(table::toutp, {}, {"deskno"})))
        numbers << sales::textOf(order, "deskno") + u' ' + sales::textOf(order, "tradeno");
    ASSERT_EQ(numbers.size(), 5);
    EXPECT_EQ(numbers[1], "A10 T240517093000A10");
    QSet<QString> distinct;
    for (const QString& each : numbers)
        distinct << each.section(u' ', 1);
    EXPECT_EQ(distinct.size(), 5) << numbers.join(u'\n').toStdString();
    EXPECT_EQ(must(store.rows(table::toutpi, {})).size(), 4U);
}

INSTANTIATE_TEST_SUITE_P(LocalAndServer, TableHolds, testing::Bool());

} // namespace
} // namespace qn::orderpad::map_tests
