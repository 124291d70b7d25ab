/*
 * Turns an area row with numbered column groups into one row for each table, and carries out
 * touches on the buttons made from them. The group number travels as pkno from areaTables to the
 * button and back, where groupColumn turns it into the column names that the updates write. touch
 * stops the host's timer and dispatches on the current command. An order claims its table in the
 * opuser column for as long as takeOrder runs; a change takes two touches, with the first table
 * kept in state between them, and moves everything in one transaction.
 */
#include "orderpad/area_table_map.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "orderpad/pad_store.h"
#include "orderpad/positions.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"
#include "platform/table/transaction.h"
#include "sales/document.h"

#include <QRegularExpression>

namespace qn::orderpad {
namespace {

struct AreaTableMapTexts {
    Q_DECLARE_TR_FUNCTIONS(AreaTableMapTexts)
};

using sales::textOf;

// The split needs white space after the comma, so the comma inside a size such as N(6,1) does not
// cut a field in two.
Structure tableFields() {
    return Structure::parse(
               QString{"areano C(10), tableno C(20), tablename C(20), pkno I, line_no N(6,1), tbtype N(2), "
                       "tbcolor N(10), tbleft N(10,4), tbtop N(10,4), tbwidth N(10,4), tbheight N(10,4), "
                       "nowcond C(10), intime C(5), inpeople I, tamount N(14,4), usetime N(5), tablebind N(1), "
                       "btableno C(20)"}
                   .split(QRegularExpression{",\\s+"}))
        .value();
}

} // namespace

// The result is joined into SQL text as a column name, so the range check also keeps the
// statements to columns of the groups 1 to 25.
Result<QString> groupColumn(const QString& stem, std::int64_t group) {
    if (group < 1 || group > areaGroups)
        return fail(Error::Invalid, AreaTableMapTexts::tr("The area map has no table %1").arg(group));
    return stem + QString::number(group);
}

Result<std::vector<Row>> areaTables(const Row& area, bool english) {
    static const Structure fields = tableFields();
    std::vector<Row> found;
    for (int group = 1; group <= areaGroups; ++group) {
        const QString number = textOf(area, TRY(groupColumn("tabno", group)));
        // An unused group is skipped without renumbering the rest, so pkno still names the right
        // columns and its place on the map stays vacant.
        if (number.isEmpty())
            continue;
        const QString seated = textOf(area, TRY(groupColumn("ttime", group)));
        const QString master = textOf(area, TRY(groupColumn("btrem", group)));
        const std::int64_t colour = area[TRY(groupColumn("tabcolor", group))].integer();
        Row row{fields, group, {}};
        row.set(*fields.find("areano"), textOf(area, "areano"));
        row.set(*fields.find("tableno"), number);
        row.set(*fields.find("pkno"), group);
        row.set(*fields.find("line_no"), group);
        row.set(*fields.find("tbtype"), 20);
        row.set(*fields.find("tbcolor"), colour);
        // Group 7 lands in the second column of the second row: left is 30 + 6 % 5 * 180 = 210 and
        // top is 30 + 6 / 5 * 130 = 160. With a size of 150 by 110, neighbours are 30 apart across
        // and 20 down.
        row.set(*fields.find("tbleft"), 30 + (group - 1) % 5 * 180);
        row.set(*fields.find("tbtop"), 30 + (group - 1) / 5 * 130);
        row.set(*fields.find("tbwidth"), 150);
        row.set(*fields.find("tbheight"), 110);
        // The area row gives no state of its own here: a table counts as dining exactly when its
        // time is filled in.
        row.set(*fields.find("nowcond"), seated.isEmpty() ? QString{} : shownState(state::dining, english));
        row.set(*fields.find("intime"), seated);
        row.set(*fields.find("inpeople"), area[TRY(groupColumn("tmqty", group))].integer());
        row.set(*fields.find("tamount"), area[TRY(groupColumn("tamo", group))].number());
        row.set(*fields.find("usetime"), area["usetime"].integer());
        row.set(*fields.find("tablebind"), master.isEmpty() ? 0 : 1);
        row.set(*fields.find("btableno"), master);
        found.push_back(std::move(row));
    }
    return found;
}

TableLook areaLookOf(const Row& table, const Settings& settings, const QDateTime& now, const StateColours& colours) {
    // Starts from the shared look and then replaces the diners, the colour and the lights.
    TableLook look = lookOf(table, settings, now, colours);
    const Decimal amount = table["tamount"].number();
    const bool english = settings.is(setting::english, '!');
    look.diners = dinersText(table["inpeople"].integer(), english);
    if (!amount.isZero())
        look.diners += (english ? " $" : "$") + amount.toString(decimalsOf(settings).amount);
    const bool seated = !textOf(table, "intime").isEmpty();
    const std::int64_t own = table["tbcolor"].integer();
    // The first match wins. A bound table shows the merged colour only while it has a time, and a
    // table's own colour appears only when nobody is seated and it is above zero.
    look.colour = seated && !textOf(table, "btableno").isEmpty() ? colours.merged
                  : seated                                       ? colours.dining
                  : own > 0                                      ? static_cast<int>(own)
                                                                 : colours.empty;
    look.firstLight = look.secondLight = look.printLight = false;
    return look;
}

QString AreaTableMap::tables() const {
    return store_.nameOf(table::areaMap);
}

// change compares this text with a button's state, so both have to be in the same language.
QString AreaTableMap::dining() const {
    return shownState(state::dining, store_.runtime().isEnglish());
}

Result<std::pair<QString, Parameters>> AreaTableMap::notOpenElsewhere(std::int64_t group) const {
    // Callers append the text and its values unconditionally, so an empty pair leaves their update
    // as it was.
    if (!store_.onServer() || store_.runtime().settings().is(setting::areaMapNoOccupancy, '!'))
        return std::pair<QString, Parameters>{};
    const QString holder = TRY(groupColumn("opuser", group));
    // Begins with "and" and holds one placeholder, so it belongs at the end of a where clause,
    // with its value last among the parameters. A null or blank holder counts as free, and so does
    // this station's own mark.
    return std::pair<QString, Parameters>{
        " and (rtrim(coalesce(" + holder + ", '')) = '' or rtrim(" + holder + ") = ?)", {trim(host_.computerName())}};
}

Result<> AreaTableMap::sayOpenElsewhere(const QString& area, std::int64_t group) {
    // The row is read again, because the failed update tells only that no row matched, not who
    // holds the table.
    const QString holder = textOf(TRY(areaRow(area)).value_or(Row{}), TRY(groupColumn("opuser", group)));
    msgbox(store_.runtime(), "S 目前此桌" + holder + "已在點餐中", "S This table is being ordered by " + holder);
    return {};
}

Result<std::optional<Row>> AreaTableMap::areaRow(const QString& area) {
    return store_.first(table::areaMap, {{"areano", trim(area)}});
}

Result<> AreaTableMap::touch(const TableButton& button) {
    if (!startTouch(store_, host_, state, button, false))
        return {};
    // Each path through order and change that finishes the command starts the timer again. An
    // error returned through TRY or fail leaves that to the caller.
    host_.setTimer(false);
    switch (state.command) {
    case TableCommand::Order:
        return order(button);
    case TableCommand::Change:
        return change(button);
    case TableCommand::Clear:
        pickOnce(store_, host_, state, button.pkno);
        return {};
    default:
        return {};
    }
}

Result<> AreaTableMap::order(const TableButton& button) {
    Runtime& runtime = store_.runtime();
    Settings& settings = runtime.settings();
    // Taking an order drops a first table that was picked for a change.
    state.oldPkno = 0;
    QString tableno = trim(button.tableno), area = trim(state.area);
    std::int64_t group = button.pkno;
    // A bound table is ordered under its master's number, and the area is the first character of
    // that number: master B12 gives area B. The group is then searched for in that area's row,
    // with 0 standing for not found.
    if (!trim(button.master).isEmpty()) {
        tableno = trim(button.master);
        area = tableno.left(1);
        const Row master = TRY(areaRow(area)).value_or(Row{});
        group = 0;
        for (int each = 1; each <= areaGroups && group == 0; ++each)
            if (textOf(master, TRY(groupColumn("tabno", each))) == trim(button.tableno))
                group = each;
        if (group == 0)
            return fail(
                Error::Missing,
                AreaTableMapTexts::tr("The master table %1 does not list table %2").arg(tableno, trim(button.tableno)));
    }
    const QString holderColumn = TRY(groupColumn("opuser", group));

    bool claimed = false;
    if (!settings.is(setting::areaMapNoOccupancy, '!') && store_.onServer()) {
        // The condition also accepts this station's own name, so a mark it left behind earlier
        // does not lock it out.
        const QString station = trim(host_.computerName());
        // One conditional update: of two stations that touch at once, one gets the table.
        claimed = TRY(store_.execute("update " + tables() + " set " + holderColumn + " = ? where areano = ? and (" +
                                         holderColumn + " is null or rtrim(" + holderColumn + ") = '' or " +
                                         holderColumn + " = ?)",
                                     {station, area, station})) > 0;
        if (!claimed) {
            const Row now = TRY(areaRow(area)).value_or(Row{});
            // When the area has no row, the empty Row lacks the column, and the order goes ahead
            // without a claim.
            if (now.structure().has(holderColumn)) {
                msgbox(runtime, "S 目前此桌" + textOf(now, holderColumn) + "已在點餐中",
                       "S This table is being ordered by " + textOf(now, holderColumn));
                host_.setTimer(true);
                return {};
            }
        }
    }
    host_.takeOrder({tableno, runtime.clock().now().time().toString("HH:mm"), area,
                     trim(settings.variable("_xnowuser").text()), settings.variable("_xschno").text(), state.addMode});
    // A mark that another station set meanwhile is its own.
    if (claimed)
        TRY(store_.execute("update " + tables() + " set " + holderColumn + " = '' where areano = ? and rtrim(" +
                               holderColumn + ") = ?",
                           {area, trim(host_.computerName())}));
    // Add mode was handed to takeOrder above and holds for one order only.
    state.addMode = false;
    host_.tablesChanged();
    host_.setTimer(true);
    return {};
}

Result<> AreaTableMap::change(const TableButton& button) {
    Runtime& runtime = store_.runtime();
    const QString tableno = trim(button.tableno), now = trim(button.state);
    // Ends the change, whether done or refused: the first pick is forgotten, the command goes back
    // to ordering and the timer runs again.
    const auto stop = [&] {
        state.oldPkno = 0;
        state.oldTableno.clear();
        state.oldTradeno.clear();
        state.command = TableCommand::Order;
        host_.setTimer(true);
    };
    // Zero means that no table is picked yet, so this touch chooses the one to move from. It must
    // be free of any state other than dining and must have an order.
    if (state.oldPkno == 0) {
        QString refusal;
        if (!now.isEmpty() && now != dining())
            refusal = runtime.text("W本桌" + now + ",無法執行換桌作業!", "WThe table" + now + ",can not change table!");
        const std::vector<Row> orders =
            refusal.isEmpty() ? TRY(store_.rows(table::toutp, {{"deskno", tableno}})) : std::vector<Row>{};
        if (refusal.isEmpty() && orders.empty())
            refusal = runtime.text("W本桌無點餐資料,不須執行換桌作業!",
                                   "WThis table without order item,not required to perform change table!");
        if (!refusal.isEmpty()) {
            msgbox(runtime, refusal);
            stop();
            return {};
        }
        // orders has at least one row here, since an empty list has set a refusal. The timer is
        // not restarted until the second touch ends the change.
        state.oldPkno = button.pkno;
        state.oldTradeno = textOf(orders.front(), "tradeno");
        state.oldTableno = tableno;
        host_.mark(button.pkno, TableMark::Picked);
        return {};
    }
    const QString notFree = runtime.text("W本桌不是空桌,無法執行換桌作業,請重新點選",
                                         "WThis table not empty table,can not perform,please choice another");
    // The second table must be shown as free; any state at all ends the change, and the user
    // starts over with the first table.
    if (!now.isEmpty()) {
        msgbox(runtime, notFree);
        stop();
        return {};
    }
    if (msgbox(runtime, runtime.text("Y確定換桌至" + tableno + "?", "YChange table to " + tableno + "?")) !=
        Answer::Yes) {
        stop();
        return {};
    }
    const QString oldArea = state.oldTableno.left(1), newArea = tableno.left(1);
    const QString oldTime = TRY(groupColumn("ttime", state.oldPkno)),
                  oldPeople = TRY(groupColumn("tmqty", state.oldPkno)),
                  oldAmount = TRY(groupColumn("tamo", state.oldPkno));
    const QString newTime = TRY(groupColumn("ttime", button.pkno)), newPeople = TRY(groupColumn("tmqty", button.pkno)),
                  newAmount = TRY(groupColumn("tamo", button.pkno));
    // Neither table may be open at another station, whose send would undo the move.
    const auto [oldFree, oldHolder] = TRY(notOpenElsewhere(state.oldPkno));
    const auto [newFree, newHolder] = TRY(notOpenElsewhere(button.pkno));
    // Moving the order, emptying the old group and filling the new one become final together at
    // the commit. Each refusal rolls back before its message, so no transaction stays open while
    // the user reads it.
    Transaction transaction{*TRY(store_.store())};
    TRY(store_.execute("update " + store_.nameOf(table::toutp) + " set deskno = ? where tradeno = ?",
                       {tableno, state.oldTradeno}));
    // Has to be read before the next update, which clears the very time, people and amount that
    // are carried over.
    const Row source = TRY(areaRow(oldArea)).value_or(Row{});
    Parameters emptied{oldArea};
    emptied.insert(emptied.end(), oldHolder.begin(), oldHolder.end());
    // No row updated means that the holder condition failed or the area row is gone, and the whole
    // move is given up.
    if (TRY(store_.execute("update " + tables() + " set " + oldTime + " = '', " + oldPeople + " = 0, " + oldAmount +
                               " = 0 where areano = ?" + oldFree,
                           emptied)) == 0) {
        transaction.rollBack();
        TRY(sayOpenElsewhere(oldArea, state.oldPkno));
        stop();
        return {};
    }
    // The values follow the order of the placeholders: three to set, the area, then the holder if
    // there is one.
    Parameters filled{textOf(source, oldTime), source[oldPeople].integer(), source[oldAmount].number(), newArea};
    filled.insert(filled.end(), newHolder.begin(), newHolder.end());
    // The button's state may be out of date, so the update itself demands that the new table still
    // has no time. A party seated meanwhile is thus not overwritten.
    const std::int64_t taken =
        TRY(store_.execute("update " + tables() + " set " + newTime + " = ?, " + newPeople + " = ?, " + newAmount +
                               " = ? where areano = ? and rtrim(coalesce(" + newTime + ", '')) = ''" + newFree,
                           filled));
    if (taken == 0) {
        transaction.rollBack();
        const Row target = TRY(areaRow(newArea)).value_or(Row{});
        // Tells the two causes apart after the rollback: with no time on the table, the holder
        // condition is taken as the reason; otherwise somebody has been seated there.
        if (textOf(target, newTime).isEmpty())
            TRY(sayOpenElsewhere(newArea, button.pkno));
        else
            msgbox(runtime, notFree);
        stop();
        return {};
    }
    TRY(transaction.commit());
    msgbox(runtime, runtime.text("S換桌完成!", "SIn other tables to complete!"));
    // Must come before stop, which sets oldPkno to zero and would lose the button whose mark is to
    // be removed.
    host_.mark(state.oldPkno, TableMark::None);
    host_.tablesChanged();
    stop();
    return {};
}

} // namespace qn::orderpad
