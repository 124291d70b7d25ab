/*
 * Splits a dining table into a main table and child tables, undoes such a split, and starts the
 * second-screen program. splitOrUndo reads the pressed table afresh, refuses states that forbid
 * the change, and passes the row and the holds to split or undoSplit, chosen by qnmark. Both take
 * the holds inside a transaction before they write, and tell the host after the commit. They
 * depend on the same marks: split writes mpkno, sonmark and qnmark, and undoSplit selects by them.
 * startSecondScreen stands apart and works on the workspace table scr2_data, where autoexit
 * decides whether the program is started.
 */
#include "core/messages.h"
#include "core/runtime.h"
#include "orderpad/pad_store.h"
#include "orderpad/table_hold.h"
#include "orderpad/table_look.h"
#include "orderpad/table_map.h"
#include "platform/base/text.h"
#include "platform/table/table.h"
#include "platform/table/transaction.h"
#include "sales/document.h"

#include <QRegularExpression>

namespace qn::orderpad {
namespace {

using sales::textOf;

// These two states bar the undo of a split, for the pressed table in splitOrUndo and for each
// table of its group in undoSplit. An unsplit table that is dining can still be split, because
// splitOrUndo asks this only when qnmark is 1.
bool isTaken(const QString& now) {
    return now == state::dining || now == state::awaitingCheckout;
}

} // namespace

Result<> TableMap::splitOrUndo(const TableButton& button) {
    Runtime& runtime = store_.runtime();
    // The button supplies only the key. The tests below use the row read now, so a table that
    // changed after its button was drawn is judged by its present state.
    const std::optional<Row> table = TRY(read(button.pkno));
    QString refusal;
    // The missing row must be ruled out first, since the later branches dereference it. tablebind
    // 1 is refused as joined, while split writes 2, so a split table gets past that test and can
    // reach the undo.
    if (!table)
        refusal = runtime.text("W本桌已撤桌無法執行拆桌作業,請重新選擇",
                               "WThis table is removed and cannot be split; choose again");
    else if ((*table)["tablebind"].integer() == 1)
        refusal = runtime.text("W本桌已併桌,無法再執行拆桌作業,請重新選擇",
                               "WThis table is joined and cannot be split; choose again");
    else if (textOf(*table, "nowcond") == state::reserved)
        refusal = runtime.text("W本桌保留中,無法執行拆桌作業,請重新選擇",
                               "WThis table is reserved and cannot be split; choose again");
    else if ((*table)["qnmark"].integer() == 1 && isTaken(textOf(*table, "nowcond")))
        refusal = runtime.text("W本桌" + textOf(*table, "nowcond") + ",無法取消拆桌作業,請重新選擇",
                               "WThis table is " + textOf(*table, "nowcond") +
                                   ", so its split cannot be undone; choose again");
    if (!refusal.isEmpty()) {
        msgbox(runtime, refusal);
        state.command = TableCommand::Order;
        host_.setTimer(true);
        return {};
    }
    // A table open for an order at a running station keeps its shape: that station's send would seat it as it was.
    TableHolds holds{store_, station()};
    if (TRY(holds.refuse(state.area, textOf(*table, "tableno")))) {
        state.command = TableCommand::Order;
        host_.setTimer(true);
        return {};
    }
    if ((*table)["qnmark"].integer() != 1)
        return split(*table, holds);
    // A main table holds its own key in mpkno, a child the key of its main table. With main table
    // 5 and children 16 and 17, all three hold mpkno 5 and only table 5 passes here.
    if ((*table)["mpkno"].integer() != (*table)["pkno"].integer()) {
        msgbox(runtime, "W還原拆桌請點選主桌,請重新選擇", "WTo undo a split, choose the main table");
        return {};
    }
    if (msgbox(runtime, "Y確定執行還原拆桌處理?", "YUndo the split?") != Answer::Yes) {
        state.command = TableCommand::Order;
        return {};
    }
    return undoSplit(*table, holds);
}

// Checks the whole group before the first write, so a refusal leaves the tables as they were. The
// row must be that of a main table, as its key is used as the group's mpkno; splitOrUndo has made
// sure of that.
Result<> TableMap::undoSplit(const Row& main, TableHolds& holds) {
    Runtime& runtime = store_.runtime();
    const std::int64_t mainKey = main["pkno"].integer();
    const std::vector<Row> group =
        TRY(store_.query("select * from " + name() + " where areano = ? and mpkno = ? order by tableno desc",
                         {trim(state.area), mainKey}));
    for (const Row& table : group)
        if (isTaken(textOf(table, "nowcond"))) {
            msgbox(runtime, "W桌位" + textOf(table, "tableno") + textOf(table, "nowcond") + "無法取消拆桌!",
                   "WTable " + textOf(table, "tableno") + " is " + textOf(table, "nowcond") +
                       ", so its split cannot be undone!");
            state.command = TableCommand::Order;
            host_.setTimer(true);
            return {};
        }
    // The group includes the main table, since its mpkno is its own key. It is skipped here
    // because splitOrUndo has already asked about its hold.
    for (const Row& table : group)
        if (table["pkno"].integer() != mainKey && TRY(holds.refuse(state.area, textOf(table, "tableno")))) {
            state.command = TableCommand::Order;
            host_.setTimer(true);
            return {};
        }

    Transaction transaction{*TRY(store_.store())};
    if (!TRY(holds.take())) {
        transaction.rollBack();
        state.command = TableCommand::Order;
        host_.setTimer(true);
        return {};
    }
    // The main table keeps its row and key. Only the act columns are zeroed, because split left
    // the tb columns of this row alone. mpkno stays as it is; qnmark 0 is what makes splitOrUndo
    // treat the table as unsplit again.
    TRY(store_.execute("update " + name() +
                           " set qnmark = 0, tablebind = 0, acttop = 0, actleft = 0, actheight = 0, actwidth = 0, "
                           "nowcond = '', intime = '', inpeople = 0, tamount = 0 where areano = ? and pkno = ?",
                       {trim(state.area), mainKey}));
    // Only the child tables that this split made go: a table of the area that was never split stays.
    TRY(store_.execute("delete from " + name() +
                           " where areano = ? and mpkno = ? and pkno <> ? and sonmark = 1 and qnmark = 1",
                       {trim(state.area), mainKey, mainKey}));
    TRY(transaction.commit());
    host_.tablesChanged();
    host_.setTimer(true);
    msgbox(runtime, "S桌位併桌已取消完成!", "SThe split is undone!");
    return {};
}

// Lets the host lay out the new tables, then turns the list into an update of the main table and
// an insert for each other entry. The layout is finished before the transaction opens, so no
// transaction waits for the user.
Result<> TableMap::split(const Row& main, TableHolds& holds) {
    Runtime& runtime = store_.runtime();
    const QString mainNo = textOf(main, "tableno"), area = trim(state.area);
    const std::int64_t mainKey = main["pkno"].integer();
    const std::optional<std::vector<SplitTable>> laidOut = host_.splitTable(mainNo, area, mainKey);
    // Set before the result is tested, so that giving up, a failed take and a finished split alike
    // leave the command at Order.
    state.command = TableCommand::Order;
    if (!laidOut) {
        msgbox(runtime, "W放棄拆桌作業", "WThe split is given up");
        host_.setTimer(true);
        return {};
    }

    // Without an area row the new tables follow the area's highest key, so that none is given twice.
    const std::vector<Row> highest = TRY(
        store_.query("select max(pkno) as pkno, max(line_no) as line_no from " + name() + " where areano = ?", {area}));
    const std::optional<Row> areaRow = TRY(store_.first(table::tsarea, {{"areano", area}}));
    // The larger number is the start. With imaxno 12 and a highest pkno of 15, lastKey is 15 and
    // two children get 16 and 17; counting from 12 could give out a key that is already in use.
    const std::int64_t lastKey =
        std::max(areaRow ? (*areaRow)["imaxno"].integer() : 0, highest.empty() ? 0 : highest.front()["pkno"].integer());
    const Decimal lastLine = highest.empty() ? Decimal{} : highest.front()["line_no"].number();

    Transaction transaction{*TRY(store_.store())};
    if (!TRY(holds.take())) {
        transaction.rollBack();
        host_.setTimer(true);
        return {};
    }
    int children = 0;
    for (const SplitTable& table : *laidOut) {
        // The main table is recognised by its number alone, so its entry in the layout must keep
        // mainNo. An entry with a different number is inserted as a child.
        if (trim(table.tableno) == mainNo) {
            // The parameters follow the column order of this statement, with height before width;
            // the insert below has width before height.
            TRY(store_.execute("update " + name() +
                                   " set sonmark = 0, qnmark = 1, tablebind = 2, acttop = ?, actleft = ?, "
                                   "actheight = ?, actwidth = ?, mtableno = ?, mpkno = ? where areano = ? and pkno = ?",
                               {table.top, table.left, table.height, table.width, mainNo, mainKey, area, mainKey}));
            continue;
        }
        // Counted before the insert, so the first child gets lastKey + 1 and lastLine + 1.
        ++children;
        TRY(store_.execute(
            "insert into " + name() +
                " (areano, pkno, line_no, tableno, tablename, tbtype, tbcolor, tbfont, usetime, tbpamt, tbtop, tbleft, "
                "tbwidth, tbheight, acttop, actleft, actwidth, actheight, mpkno, mtableno, sonmark, qnmark, tablebind, "
                "nowcond, intime, inpeople, tamount, opmark, opuser, prncond) "
                "values (?, ?, ?, ?, '', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, 1, 2, '', '', 0, 0, 0, '', 0)",
            {area, lastKey + children, lastLine + Decimal{children}, trim(table.tableno), main["tbtype"].number(),
             main["tbcolor"].number(), textOf(main, "tbfont"), main["usetime"].number(), table.people, table.top,
             table.left, table.width, table.height, table.top, table.left, table.width, table.height, mainKey,
             mainNo}));
    }
    // imaxno moves to the last key given, 17 in the example above. Without an area row nothing is
    // stored here, and the next split counts from the highest pkno again.
    if (children > 0 && areaRow)
        TRY(store_.execute("update " + store_.nameOf(table::tsarea) + " set imaxno = ? where areano = ?",
                           {lastKey + children, area}));
    TRY(transaction.commit());
    host_.tablesChanged();
    msgbox(runtime, "W" + mainNo + "拆桌作業完成!", "W" + mainNo + " is split!");
    host_.setTimer(true);
    return {};
}

// The second-screen program is started by its full path in the working folder, never looked up elsewhere.
Result<> TableMap::startSecondScreen() {
    // A negative autoexit in the first row lets the start go ahead. The update then sets it to 1,
    // so a further call returns early until a negative value is put back.
    Runtime& runtime = store_.runtime();
    Workspace& tables = runtime.tables();
    if (!tables.locate("scr2_data")) {
        // The pattern wants a blank after the comma, so the comma inside N(14,4) does not cut a
        // field in two.
        const Structure fields = TRY(
            Structure::parse(QString{"datadate D, scr_line1 C(100), scr_line2 C(100), scr_line3 C(100), itemcount I, "
                                     "tamount N(14,4), cashpay N(14,4), retcash N(14,4), autoexit I"}
                                 .split(QRegularExpression{",\\s+"})));
        const std::shared_ptr<Table> made = TRY(tables.create("Scr2_data", {"scr2_data", fields}));
        TRY(made->append({{"autoexit", -1}}));
    }
    const std::shared_ptr<Table> screen = TRY(tables.open("scr2_data", Access::Exclusive));
    const auto rowsOf = [&]() -> Result<std::vector<Record>> {
        std::vector<Record> rows;
        TRY(screen->scan([&](const Record& record) {
            rows.push_back(record);
            return true;
        }));
        return rows;
    };
    std::vector<Record> rows = TRY(rowsOf());
    // An existing table may be empty, and rows.front() below needs a row, so one is added and the
    // rows are read again.
    if (rows.empty()) {
        TRY(screen->append({{"autoexit", -1}}));
        rows = TRY(rowsOf());
    }
    const Field& autoexit = *TRY(screen->field("autoexit"));
    if (TRY(screen->value(rows.front(), autoexit)).integer() >= 0)
        return {};
    // Only the first row was tested, but the reset goes to all of them. It is committed before the
    // start, so the cleared lines and amounts are stored by the time the program is launched.
    Transaction transaction{tables};
    for (const Record& row : rows)
        TRY(screen->update(row.number, {{"autoexit", 1},
                                        {"scr_line1", ""},
                                        {"scr_line2", ""},
                                        {"scr_line3", ""},
                                        {"itemcount", 0},
                                        {"tamount", 0},
                                        {"cashpay", 0},
                                        {"retcash", 0}}));
    TRY(transaction.commit());
    return runtime.desktop().start(runtime.paths().workingFolder() + "/duoview2.Exe", {});
}

} // namespace qn::orderpad
