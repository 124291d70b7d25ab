/*
 * Tests the table map of the order pad, in which one row per area holds numbered groups of
 * columns, one group per table. Each test runs on local tables and on a server, as the parameter
 * says. A test sets the area and command in the map's state and touches tables; a move takes two
 * touches, and the map remembers the first. Results are read back from the store, and a fake host
 * records the orders.
 */
#include "orderpad/area_table_map.h"
#include "orderpad/pad_store.h"
#include "orderpad/positions.h"
#include "sales/document.h"
#include "support/checks.h"
#include "support/runtime/test_runtime.h"
#include "support/sales/shop.h"
#include "support/test_server.h"

namespace qn::orderpad {
namespace {

// Answers the map without any windows. Its computer name, till1, is the one that counts as this
// station when a table is marked as open.
class Host final : public TableMapHost {
public:
    Operator checkOperator(bool) override { return {}; }
    void takeOrder(const OrderRequest& request) override { orders << request.area + u'/' + request.tableno; }
    std::optional<std::vector<SplitTable>> splitTable(const QString&, const QString&, std::int64_t) override {
        return std::nullopt;
    }
    void setTimer(bool on) override { timerOn = on; }
    void mark(std::int64_t, TableMark) override {}
    void tablesChanged() override {}
    void showLayout(const Row&) override {}
    QString computerName() const override { return "till1"; }

    QStringList orders;
    // Starts as true, so the check after a move catches a timer that was stopped and not started
    // again.
    bool timerOn = true;
};

// Repeats seven columns for each group and puts its number behind the names, as in tabno1 and
// tabno10.
QString areaColumns() {
    QStringList columns{"areano C(1)", "usetime N(5)"};
    for (int group = 1; group <= areaGroups; ++group)
        for (const QString& column :
             {QString{"tabno%1 C(10)"}, QString{"ttime%1 C(5)"}, QString{"tmqty%1 I"}, QString{"tamo%1 N(14,4)"},
              QString{"btrem%1 C(10)"}, QString{"tabcolor%1 N(10)"}, QString{"opuser%1 C(30)"}})
            columns << column.arg(group);
    return columns.join(", ");
}

struct AreaMapTest : testing::TestWithParam<bool>, TestRuntime {
    AreaMapTest() {
        // The connection must stand before the tables are made, since makeServerTable works
        // through the same runtime.
        if (GetParam())
            connectTo(runtime, server.emplace());
        // A1 and A10 are taken and A2 is free, as it has no time. Group 10 is there because its
        // column names begin like those of group 1.
        const std::vector<Changes> rows{{{"areano", "A"},
                                         {"tabno1", "A1"},
                                         {"ttime1", "11:50"},
                                         {"tmqty1", 3},
                                         {"tamo1", 345.75_d},
                                         {"tabno2", "A2"},
                                         {"tabno10", "A10"},
                                         {"ttime10", "12:00"},
                                         {"tmqty10", 2},
                                         {"tamo10", 90}},
                                        {{"areano", "B"}, {"tabno1", "B1"}, {"tabno2", "B2"}}};
        if (GetParam()) {
            makeServerTable(runtime, "ts_tstable", areaColumns(), rows);
            makeServerTable(runtime, "st_toutp", "tradeno C(16), deskno C(20)",
                            {{{"tradeno", "T1"}, {"deskno", "A1"}}});
        } else {
            makeHostTable(runtime, "tstable", areaColumns(), rows);
            makeHostTable(runtime, "toutp", "tradeno C(16), deskno C(20)", {{{"tradeno", "T1"}, {"deskno", "A1"}}});
        }
    }

    // The area has to exist, as the row is taken without a check.
    Row area(PadStore& store, const QString& code) {
        return must(store.first({"tstable", "ts_"}, {{"areano", code}})).value();
    }

    std::optional<TestServer> server;
    Host host;
};

TEST_P(AreaMapTest, AMoveCarriesTheAmountExactlyToAnotherArea) {
    PadStore store{runtime, GetParam()};
    AreaTableMap map{store, host};
    map.state.area = "A";
    map.state.command = TableCommand::Change;
    must(map.touch({1, "A1", "用餐中"}));
    // Queued between the two touches, because the question comes with the second one, when the
    // target is known.
    prompts.answers.push_back(Answer::Yes);
    map.state.area = "B";
    must(map.touch({2, "B2", ""}));
    EXPECT_EQ(prompts.messages().last(), "換桌完成!");
    const Row a = area(store, "A"), b = area(store, "B");
    EXPECT_EQ(sales::textOf(a, "ttime1"), "");
    // The source group is cleared and its amount arrives at B2 to the cent. The open order has to
    // follow, so its deskno changes as well.
    EXPECT_EQ(a["tamo1"].number(), 0);
    EXPECT_EQ(a["tamo10"].number(), 90) << "A10 stays";
    EXPECT_EQ(sales::textOf(b, "ttime2"), "11:50");
    EXPECT_EQ(b["tamo2"].number(), 345.75_d);
    EXPECT_EQ(b["tmqty2"].integer(), 3);
    EXPECT_EQ(must(store.rows(table::toutp, {}))[0]["deskno"].text(), "B2");
    EXPECT_TRUE(host.timerOn);
}

TEST_P(AreaMapTest, AnOrderGoesToTheTableAndOnTheServerKeepsOtherStationsOut) {
    PadStore store{runtime, GetParam()};
    AreaTableMap map{store, host};
    map.state.area = "A";
    must(map.touch({2, "A2", ""}));
    EXPECT_EQ(host.orders, QStringList{"A/A2"});
    if (!GetParam())
        return;
    // The fake host returns from takeOrder at once, which is the same to the map as an order form
    // that has been closed.
    EXPECT_EQ(sales::textOf(area(store, "A"), "opuser2"), "") << "the mark goes when the order form closes";
    must(store.execute("update ts_tstable set opuser2 = 'till9' where areano = 'A'"));
    must(map.touch({2, "A2", ""}));
    EXPECT_EQ(host.orders.size(), 1);
    EXPECT_EQ(prompts.messages().last(), "目前此桌till9已在點餐中");
    // With this setting the map ignores the mark of till9 and takes the order.
    settings.set(setting::areaMapNoOccupancy, '!');
    must(map.touch({2, "A2", ""}));
    EXPECT_EQ(host.orders.size(), 2);
}

TEST_P(AreaMapTest, AMoveLeavesATableThatAnotherStationHasOpen) {
    PadStore store{runtime, GetParam()};
    AreaTableMap map{store, host};
    // The area is the first letter of the table's name. The command is set anew for each move, so
    // the result of an earlier one does not matter.
    const auto move = [&](std::int64_t fromGroup, const QString& from, std::int64_t toGroup, const QString& to) {
        map.state.area = from.left(1);
        map.state.command = TableCommand::Change;
        must(map.touch({fromGroup, from, "用餐中"}));
        prompts.answers.push_back(Answer::Yes);
        map.state.area = to.left(1);
        must(map.touch({toGroup, to, ""}));
        return prompts.messages().last();
    };
    // Another station has A1 open, and then B2: on the server neither is moved from or to.
    must(store.execute(
        QString{"update %1 set opuser1 = 'till9' where areano = 'A'"}.arg(GetParam() ? "ts_tstable" : "tstable")));
    const QString refused = "目前此桌till9已在點餐中";
    // Local tables do not heed the mark, so there the move succeeds and the test ends; the rest
    // concerns the server.
    EXPECT_EQ(move(1, "A1", 2, "B2"), GetParam() ? refused : "換桌完成!");
    if (!GetParam())
        return;
    // A refused move must leave both sides as they were: the time in the area row and the desk of
    // the order.
    EXPECT_EQ(sales::textOf(area(store, "A"), "ttime1"), "11:50");
    EXPECT_EQ(must(store.rows(table::toutp, {}))[0]["deskno"].text(), "A1");
    // Now the source is free for this station and the target is held by till9, so it is the check
    // of the target that refuses.
    must(store.execute("update ts_tstable set opuser1 = 'till1' where areano = 'A'"));
    must(store.execute("update ts_tstable set opuser2 = 'till9' where areano = 'B'"));
    EXPECT_EQ(move(1, "A1", 2, "B2"), refused);
    EXPECT_EQ(must(store.rows(table::toutp, {}))[0]["deskno"].text(), "A1");
    // A table that this station has open itself moves.
    must(store.execute("update ts_tstable set opuser2 = '' where areano = 'B'"));
    EXPECT_EQ(move(1, "A1", 2, "B2"), "換桌完成!");
    EXPECT_EQ(must(store.rows(table::toutp, {}))[0]["deskno"].text(), "B2");
}

TEST_P(AreaMapTest, AGroupOutsideTheRowIsRefused) {
    // The number is checked before a column name is formed from it, so 26 gives an error instead
    // of a query for ttime26.
    EXPECT_TRUE(failed(groupColumn("ttime", 26), Error::Invalid, "The area map has no table 26"));
    PadStore store{runtime, GetParam()};
    AreaTableMap map{store, host};
    map.state.area = "A";
    EXPECT_FALSE(map.touch({26, "A26", ""}));
    const std::vector<Row> drawn = must(areaTables(area(store, "A"), false));
    // Groups without a table name are left out, so area A gives three rows. pkno keeps the number
    // of the group, which is 10 for the third row, and that number is what touch expects.
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[2]["pkno"].integer(), 10);
    EXPECT_EQ(sales::textOf(drawn[0], "nowcond"), "用餐中");
}

INSTANTIATE_TEST_SUITE_P(LocalAndServer, AreaMapTest, testing::Bool());

} // namespace
} // namespace qn::orderpad
