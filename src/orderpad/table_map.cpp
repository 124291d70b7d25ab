/*
 * Handles touches on the tables of the map and turns them into orders, clears, reservations, moves
 * and merges. A touch passes the shared guard first and then goes to the command in `state`. An
 * order or a move writes at once, while a clear, a reservation or a merge only gathers picks in
 * `state`, which `carryOut` later checks and writes in one transaction. Open orders carry a table
 * number without its area, so ordering, clearing, moving, merging and seating refuse a number that
 * two areas share. `seatTable` writes only while the station's own mark stands on the table, which
 * `order` puts there before it opens the order form.
 */
#include "orderpad/table_map.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "einvoice/positions.h"
#include "orderpad/pad_store.h"
#include "orderpad/positions.h"
#include "orderpad/table_hold.h"
#include "orderpad/table_look.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"
#include "platform/table/transaction.h"
#include "sales/document.h"

namespace qn::orderpad {
namespace {

// Gives the free functions and `TableMap` a `tr` of their own. The class name is the translation
// context, so renaming it would detach the existing translations of these texts.
struct TableMapTexts {
    Q_DECLARE_TR_FUNCTIONS(TableMapTexts)
};

using sales::textOf;

// Gives a 24-hour time without a date, so five past seven in the evening is "19:05". Whoever reads
// it back has to work out the day, as `minutesSeated` does.
QString clock(const QDateTime& now) {
    return now.time().toString("HH:mm");
}

// Both sides are wrapped in commas so that only whole numbers match: in ",3,7,12" a search for 2
// looks for ",2," and does not hit the 12.
bool isPicked(const QString& picks, std::int64_t pkno) {
    return (u',' + picks + u',').contains(u',' + QString::number(pkno) + u',');
}

// The text starts with the letter "W", which belongs to `msgbox`. `seatTable` returns the same
// text as an error and cuts that one letter off, so a longer prefix here would need a change
// there.
QString sharedNumberRefusal(const QString& area, const QString& tableno, const QStringList& others) {
    return "W" +
           TableMapTexts::tr("Table %1 is in area %2 and in area %3. An open order names its table by number alone, so "
                             "this table's order cannot be told from the other's: give the tables numbers of their own "
                             "first.")
               .arg(trim(tableno), trim(area), others.join(", "));
}

} // namespace

QString TableMap::name() const {
    return store_.nameOf(table::tstable);
}

// A run's id tells the stations apart, and no cashier knows it; the name after it is the station's number from its
// settings, or its computer's name. With the computer's name as the id, the id is the name.
QString TableMap::station() const {
    const Settings& settings = store_.runtime().settings();
    if (settings.is(setting::stationByComputer, '!'))
        return trim(host_.computerName());
    const QString id = trim(settings.variable("_xsysrunid").text());
    QString known = trim(settings.raw(setting::posNumber));
    if (known.isEmpty())
        known = trim(host_.computerName());
    constexpr int markWidth = 30; // `opuser` C(30)
    // The mark is cut to the column's width, because `opuser` is later compared with the whole
    // mark, and a text longer than the column could not match what is stored there.
    const QString mark = trim(cp950::left(id + u' ' + known, markWidth));
    // With id "12" and name "POS1" the mark is "12 POS1". When the id fills the width, the cut
    // leaves nothing of the name, the mark is no longer than the id and a space, and the id alone
    // is used.
    return known.isEmpty() || mark.size() <= id.size() + 1 ? id : mark;
}

Result<std::optional<Row>> TableMap::read(const QString& tableno) {
    return store_.first(table::tstable, {{"areano", trim(state.area)}, {"tableno", trim(tableno)}});
}

// The area is part of the key here too, so a `pkno` from another area reads as none.
Result<std::optional<Row>> TableMap::read(std::int64_t pkno) {
    return store_.first(table::tstable, {{"areano", trim(state.area)}, {"pkno", pkno}});
}

bool startTouch(PadStore& store, TableMapHost& host, TableMapState& state, const TableButton& button,
                bool fillsEditor) {
    // This guard comes before the layout mode, so a paid table cannot be selected for layout
    // either, unless the command is a clear.
    if (trim(button.state) == state::paid && state.command != TableCommand::Clear) {
        msgbox(store.runtime(), "S  請先清桌後,再行點餐!", "S  Clear the table first, then order!");
        return false;
    }
    if (!button.layoutMode)
        return true;
    if (state.resizing)
        return false;
    // The old mark goes before the new one is set. When the same table is touched twice, the other
    // order would wipe the mark just drawn.
    if (state.layoutPkno != 0)
        host.mark(state.layoutPkno, TableMark::None);
    if (const std::optional<Row> table = fillsEditor ? host.layoutRow(button.pkno) : std::nullopt)
        host.showLayout(*table);
    host.mark(button.pkno, TableMark::Layout);
    state.layoutPkno = button.pkno;
    return false;
}

// The border is drawn even for a repeated pick, but `picks` grows only the first time, so a clear
// holds each `pkno` once.
bool pickOnce(PadStore& store, TableMapHost& host, TableMapState& state, std::int64_t pkno) {
    host.mark(pkno, TableMark::Picked);
    if (isPicked(state.picks, pkno)) {
        msgbox(store.runtime(), "W本桌已選入,不必重覆選取",
               "WThis table has been selected,do not have to repeat the selected");
        return false;
    }
    state.picks += u',' + QString::number(pkno);
    return true;
}

Result<QStringList> areasSharing(PadStore& store, const QString& area, const QString& tableno) {
    QStringList others;
    // Reads the number in all areas and keeps each foreign area once, however many rows it has.
    // The table's own area is left out, so an empty list means that the number is unique to it.
    for (const Row& table : TRY(store.rows(table::tstable, {{"tableno", trim(tableno)}}, {}, {"areano"})))
        if (const QString other = textOf(table, "areano"); other != trim(area) && !others.contains(other))
            others << other;
    others.sort();
    return others;
}

Result<bool> refuseSharedNumber(PadStore& store, const QString& area, const QString& tableno) {
    const QStringList others = TRY(areasSharing(store, area, tableno));
    if (!others.isEmpty())
        msgbox(store.runtime(), sharedNumberRefusal(area, tableno, others));
    return !others.isEmpty();
}

Result<> TableMap::touch(const TableButton& button) {
    if (!startTouch(store_, host_, state, button, true))
        return {};
    // Stops the timer only once the touch has become a command. A successful pick for a clear, a
    // reservation or a merge returns with the timer still off, and `carryOut` does not start it
    // either.
    host_.setTimer(false);
    switch (state.command) {
    case TableCommand::Order:
        return order(button);
    case TableCommand::Clear:
        return clear(button);
    case TableCommand::Reserve:
        host_.mark(button.pkno, TableMark::Picked);
        // There is no check for a repeat here. A table touched twice stands twice in `picks`, and
        // `carryOut` then writes the same state to it a second time, with the same result.
        state.picks += u',' + QString::number(button.pkno);
        return {};
    case TableCommand::Change:
        return change(button);
    case TableCommand::Split:
        return splitOrUndo(button);
    case TableCommand::Merge:
    case TableCommand::MergeCheckout:
        return merge(button);
    }
    return {};
}

Result<QString> TableMap::operatorOfLogin() {
    const QString user = store_.runtime().settings().variable("_xnowuser").text();
    const std::vector<Row> found =
        TRY(store_.query("select salesno from " + store_.userMarks() + " where logno = ?", {trim(user)}));
    // An unknown login gives an empty number, which `order` treats like a failed operator check.
    return found.empty() ? QString{} : textOf(found.front(), "salesno");
}

// Only an operator who passed the check sets or lifts the lock, and only while no running station has the table open:
// `mark` is the occupant mark that may stand on it, this station's or one that a stopped station left.
Result<> TableMap::lockHandling(const QString& tableno, const Row& table, bool checked, const QString& mark,
                                bool& refused) {
    Runtime& runtime = store_.runtime();
    const bool locked = table["paylock"].integer() == 1;
    if (host_.isHandlingLocks()) {
        // The handling ends before anything is checked, so one request covers one touch, whatever
        // comes of it.
        host_.endLockHandling();
        // `order` passes false only when the operator number is empty or another station keeps the
        // table. In both cases `refused` is set already, so nothing is reported here.
        if (!checked)
            return {};
        // The row was read earlier, so the update tests the occupant again as it writes. No row
        // changed means that another station has marked the table since, and the row is read anew
        // to name that station.
        if (TRY(store_.execute("update " + name() +
                                   " set paylock = ? where areano = ? and tableno = ? and (coalesce(opmark, 0) <> 1 "
                                   "or rtrim(coalesce(opuser, '')) = ?)",
                               {locked ? 0 : 1, trim(state.area), tableno, mark})) == 0) {
            const Row now = TRY(read(tableno)).value_or(Row{});
            msgbox(runtime, "S 目前此桌" + stationName(textOf(now, "opuser")) + "已在點餐中",
                   "S This table is being ordered by " + stationName(textOf(now, "opuser")));
            refused = true;
            return {};
        }
        if (locked)
            msgbox(runtime, "S " + tableno + "用餐結帳鎖定已解鎖,目前可再加點餐!",
                   "S " + tableno + " is unlocked for the bill; it takes orders again!");
        else
            msgbox(runtime, "S " + tableno + "用餐結帳鎖定,目前無法再加點餐!",
                   "S " + tableno + " is locked for the bill; it takes no more orders!");
        // `locked` is the state before the switch. Lifting a lock (1 to 0) lets the order go on,
        // while setting one (0 to 1) ends this touch without an order.
        refused = refused || !locked;
    } else if (locked) {
        msgbox(runtime, "S " + tableno + "目前此桌用餐結帳鎖定,無法加點餐!",
               "S " + tableno + " is locked for the bill and takes no more orders!");
        refused = true;
    }
    return {};
}

Result<> TableMap::order(const TableButton& button) {
    Runtime& runtime = store_.runtime();
    Settings& settings = runtime.settings();
    const QString tableno = trim(button.tableno);
    // Forgets the source of a move that was begun but not finished; otherwise the next change
    // would take its first touch for the target.
    state.oldPkno = 0;
    if (trim(button.state) == state::reserved) {
        msgbox(runtime, "W本桌保留中,無法執行點餐作業!", "WThis table is reserved and cannot take orders!");
        return {};
    }
    if (TRY(refuseSharedNumber(store_, state.area, tableno))) {
        host_.setTimer(true);
        return {};
    }
    TableMapHost::Operator who;
    if (settings.is(setting::operatorByLogin, '0'))
        who = host_.checkOperator(!settings.is(setting::operatorForm, '0'));
    else
        who.number = TRY(operatorOfLogin());
    // From here on a refusal only sets `refused` and the method runs on. An early return would
    // skip the redraw and the restart of the timer at the end, and on the server the end of the
    // lock handling.
    bool refused = trim(who.number).isEmpty();
    if (refused)
        msgbox(runtime, "S 請輸入正確的資訊", "S Please enter correct information");

    const QString station = this->station();
    const std::optional<Row> table = TRY(read(tableno));
    const Row row = table.value_or(Row{});
    const QString holder = textOf(row, "opuser");
    const bool marked = row["opmark"].integer() == 1, heldHere = marked && holder == station;
    // Declared at the level of the method so that it outlives the modal order form opened below.
    OccupantMark mark{store_, trim(state.area), tableno};
    // A mark that a station left when it stopped must not keep the table for good. Locally the lock tells: nobody
    // holds it. On the server nothing tells, and the user decides.
    bool takeOver = false, asked = false;
    if (marked && !heldHere) {
        // An empty result means that no lock can tell, as on the server. Otherwise true means that
        // this station got the lock, so the one named in the mark no longer holds it and the mark
        // can be taken over.
        if (const std::optional<bool> locked = mark.lock())
            takeOver = *locked;
        else if (!refused) {
            asked = true;
            takeOver =
                msgbox(runtime, "Y" + TableMapTexts::tr(
                                          "Station %1 has table %2 open for an order. Take the table over? Only when "
                                          "that station has stopped: what it has not sent yet is lost.")
                                          .arg(stationName(holder), tableno)) == Answer::Yes;
        }
        if (!takeOver) {
            // A user who has just answered the takeover question knows who has the table, so the
            // message appears only when nothing was asked.
            if (!asked)
                msgbox(runtime, "S 目前此桌" + stationName(holder) + "已在點餐中",
                       "S This table is being ordered by " + stationName(holder));
            refused = true;
        }
    }
    if (store_.onServer())
        TRY(lockHandling(tableno, row, !trim(who.number).isEmpty() && (!marked || heldHere || takeOver),
                         marked ? holder : QString{}, refused));

    // A mark that is this station's already needs no claim. Otherwise the lock comes first: an
    // empty optional does not equal false, so on the server the test moves on to `claim`, while a
    // lock held elsewhere stops before it. `claim` gets the old holder only for an agreed
    // takeover, and an empty text for a table that was seen unmarked.
    if (!refused) {
        // Locally a station that holds the lock of a free table is about to mark it.
        if (table && !heldHere && (mark.lock() == false || !TRY(mark.claim(station, takeOver ? holder : QString{})))) {
            const std::optional<Row> now = TRY(read(tableno));
            const QString other = now ? stationName(textOf(*now, "opuser")) : QString{};
            msgbox(runtime, "S 目前此桌" + other + "已在點餐中", "S This table is being ordered by " + other);
        } else {
            if (!trim(who.schedule).isEmpty())
                settings.setVariable("_xschno", who.schedule);
            OrderRequest request{tableno,          clock(runtime.clock().now()), trim(state.area),
                                 trim(who.number), trim(who.schedule),           state.addMode};
            request.station = station;
            host_.takeOrder(request);
        }
        // Add mode is used up by this attempt, even when the claim failed. A touch refused earlier
        // keeps it for the next one.
        state.addMode = false;
    }
    if (!refused && settings.is(setting::padCustomerOutput, '2'))
        TRY(startSecondScreen());
    // Read again because the order form has closed in the meantime and its order may have changed
    // the row. Only a merged table that has a seating time passes its values on.
    if (const std::optional<Row> now = TRY(read(tableno));
        now && (*now)["tablebind"].integer() == 1 && !textOf(*now, "intime").isEmpty())
        TRY(redrawMergedGroup(tableno));
    host_.tablesChanged();
    host_.setTimer(true);
    return {};
}

// Copies the master's state, amount, print mark, time and diners to the tables whose `btableno`
// names it. With 5 and 6 merged into 3, an order on 3 shows on all three. Called for 5, it changes
// nothing, because no table names 5 as its master.
Result<> TableMap::redrawMergedGroup(const QString& tableno) {
    const Row master = TRY(read(tableno)).value_or(Row{});
    TRY(store_.execute("update " + name() +
                           " set nowcond = ?, tamount = ?, prncond = ?, intime = ?, inpeople = ? "
                           "where areano = ? and btableno = ?",
                       {textOf(master, "nowcond"), master["tamount"].number(), master["prncond"].integer(),
                        textOf(master, "intime"), master["inpeople"].integer(), trim(state.area), tableno}));
    return {};
}

Result<> TableMap::clear(const TableButton& button) {
    const QString tableno = trim(button.tableno);
    if (TRY(refuseSharedNumber(store_, state.area, tableno)))
        return {};
    // For a table outside a merge the pick is complete here. Nothing is written before `carryOut`.
    if (!pickOnce(store_, host_, state, button.pkno) || button.bind != 1)
        return {};
    // Touching master 3 of a merge with 5 and 6 picks all three, since the members name 3 in
    // `btableno`. Touching 5 finds only 5 itself.
    for (const Row& member : TRY(store_.query("select pkno from " + name() +
                                                  " where areano = ? and tablebind = 1 and (btableno = ? or "
                                                  "tableno = ?) order by line_no",
                                              {trim(state.area), tableno, tableno}))) {
        const std::int64_t pkno = member["pkno"].integer();
        // The touched table is in this result as well. It is passed over without a word, whereas
        // `pickOnce` would report it as a repeat.
        if (!isPicked(state.picks, pkno)) {
            state.picks += u',' + QString::number(pkno);
            host_.mark(pkno, TableMark::Picked);
        }
    }
    return {};
}

// Puts the map back to ordering. `oldPkno` is what tells the two touches of a move apart, so it
// must go back to 0 together with the other source fields.
void TableMap::endChange() {
    state.oldPkno = 0;
    state.oldTableno.clear();
    state.oldTradeno.clear();
    state.oldArea.clear();
    state.command = TableCommand::Order;
    host_.setTimer(true);
}

Result<> TableMap::change(const TableButton& button) {
    Runtime& runtime = store_.runtime();
    const QString tableno = trim(button.tableno), now = trim(button.state);
    // A move takes two touches: with `oldPkno` at 0 this one chooses the source, otherwise it
    // chooses the target.
    if (state.oldPkno == 0) {
        QString refusal;
        if (!now.isEmpty() && now != state::dining && now != state::paid)
            refusal =
                runtime.text("W本桌" + now + ",無法執行換桌作業!", "WThis table is " + now + " and cannot be changed!");
        else if (button.bind == 1)
            refusal = runtime.text("W本桌已併桌,無法執行換桌作業!", "WThis table is joined and cannot be changed!");
        // A table without a state gets this far too, because what counts is whether an open order
        // names it. The lookup is skipped after a refusal, so the first reason found is the one
        // shown.
        const std::vector<Row> orders =
            refusal.isEmpty() ? TRY(store_.rows(table::toutp, {{"deskno", tableno}})) : std::vector<Row>{};
        if (refusal.isEmpty() && orders.empty())
            refusal = runtime.text("W本桌無點餐資料,不須執行換桌作業!", "WThis table has no order to move!");
        if (!refusal.isEmpty())
            msgbox(runtime, refusal);
        if (!refusal.isEmpty() || TRY(refuseSharedNumber(store_, state.area, tableno))) {
            state.command = TableCommand::Order;
            host_.setTimer(true);
            return {};
        }
        // The source is kept as it was touched, its area included, since the user may switch to
        // another area before choosing the target.
        state.oldPkno = button.pkno;
        state.oldTradeno = textOf(orders.front(), "tradeno");
        state.oldTableno = tableno;
        state.oldArea = trim(state.area);
        host_.mark(button.pkno, TableMark::Picked);
        return {};
    }

    const QString notFree = runtime.text("W本桌不是空桌,無法執行換桌作業,請重新點選",
                                         "WThis table is not free and cannot take the order; choose another");
    if (!now.isEmpty() || button.bind == 1) {
        if (now.isEmpty())
            msgbox(runtime, "W本桌已併桌,無法執行換桌作業,請重新點選",
                   "WThis table is joined and cannot take the order; choose another");
        else
            msgbox(runtime, notFree);
        state.command = TableCommand::Order;
        host_.setTimer(true);
        return {};
    }
    // Neither table may be open for an order at a running station: its send would undo the move.
    TableHolds holds{store_, station()};
    if (TRY(sales::reworded(holds.refuse(state.oldArea, state.oldTableno), sales::noConnection + u'x')) ||
        TRY(holds.refuse(state.area, tableno))) {
        endChange();
        return {};
    }
    // The question comes before the transaction is opened, so no transaction stands open while the
    // user makes up their mind.
    if (msgbox(runtime, "Y確定換桌至" + tableno + "?", "YMove the order to " + tableno + "?") == Answer::Yes) {
        Transaction transaction{*TRY(store_.store())};
        if (!TRY(holds.take())) {
            transaction.rollBack();
            endChange();
            return {};
        }
        TRY(store_.execute("update " + store_.nameOf(table::toutp) + " set deskno = ? where tradeno = ?",
                           {tableno, state.oldTradeno}));
        // The source has to be read before the next update blanks it, because the target is filled
        // from this row.
        const std::optional<Row> old = TRY(
            sales::reworded(store_.first(table::tstable, {{"areano", state.oldArea}, {"tableno", state.oldTableno}}),
                            sales::noConnection + u'x'));
        const Row source = old.value_or(Row{});
        // The order would name a number that another area has too.
        if (const QStringList others = TRY(areasSharing(store_, state.area, tableno)); !others.isEmpty()) {
            transaction.rollBack();
            msgbox(runtime, sharedNumberRefusal(state.area, tableno, others));
            endChange();
            return {};
        }
        TRY(store_.execute("update " + name() +
                               " set nowcond = '', intime = '', inpeople = 0, tamount = 0, prncond = 0, "
                               "btableno = '', savemark = 0 where areano = ? and tableno = ?",
                           {state.oldArea, state.oldTableno}));
        // The target is taken only while it is still free and nobody orders there.
        const std::int64_t taken = TRY(store_.execute(
            "update " + name() +
                " set nowcond = ?, intime = ?, inpeople = ?, tamount = ?, btableno = ?, prncond = ?, savemark = 0 "
                "where areano = ? and tableno = ? and rtrim(coalesce(nowcond, '')) = '' and "
                "coalesce(tablebind, 0) <> 1 and coalesce(opmark, 0) <> 1",
            {textOf(source, "nowcond"), textOf(source, "intime"), source["inpeople"].integer(),
             source["tamount"].number(), textOf(source, "btableno"), source["prncond"].integer(), trim(state.area),
             tableno}));
        // By now the order has its new number and the source is blank. The rollback takes back
        // both, so the order stays at its old table.
        if (taken == 0) {
            transaction.rollBack();
            msgbox(runtime, notFree);
            endChange();
            return {};
        }
        TRY(transaction.commit());
        msgbox(runtime, "S換桌完成!", "SThe order has moved!");
        host_.mark(state.oldPkno, TableMark::None);
        host_.tablesChanged();
    }
    endChange();
    return {};
}

Result<> TableMap::merge(const TableButton& button) {
    Runtime& runtime = store_.runtime();
    const QString now = trim(button.state);
    // The first table accepted becomes the master and is kept apart from `picks`; each later one
    // is a member.
    const bool master = state.mergeTableno.isEmpty();
    QStringList refused{state::reserved, state::paid};
    // A plain merge lets a dining table be the master but not a member, so dining 3 can take in
    // free 5 but not dining 6. A merge for checkout accepts dining tables in both roles.
    if (!master && state.command == TableCommand::Merge)
        refused << state::dining;
    if (refused.contains(now)) {
        msgbox(runtime, "W本桌" + now + "無法執行併桌作業,請重新選擇",
               "WThis table is " + now + " and cannot be joined; choose again");
        if (master)
            host_.setTimer(true);
        return {};
    }
    // The button shows the table as last drawn, so the row is read again before its binding is
    // judged.
    const std::optional<Row> table = TRY(read(button.pkno));
    if (!table) {
        msgbox(runtime, "W本桌已撤桌無法執行併桌作業,請重新選擇",
               "WThis table is removed and cannot be joined; choose again");
        return {};
    }
    if ((*table)["tablebind"].integer() == 1) {
        msgbox(runtime, "W本桌已併桌,無法再執行併桌作業,請重新選擇", "WThis table is joined already; choose again");
        return {};
    }
    if (TRY(refuseMerging(*table)))
        return {};
    if (master) {
        state.mergeTableno = textOf(*table, "tableno");
        state.mergePkno = (*table)["pkno"].integer();
        host_.mark(button.pkno, TableMark::Picked);
        return {};
    }
    host_.mark(button.pkno, TableMark::Member);
    state.picks += u',' + QString::number(button.pkno);
    return {};
}

// A merge binds its tables by their numbers: a table of a split would be taken out of it, and the clear that ends the
// merge would leave it marked split but bound to nothing; a number that another area has binds that area's table too.
Result<bool> TableMap::refuseMerging(const Row& table) {
    const QString tableno = textOf(table, "tableno");
    if (table["qnmark"].integer() == 1 || table["tablebind"].integer() == 2) {
        // A child names its main table in `mtableno`. Where that is empty the table is the main
        // one, and the message names the table itself.
        const QString main = textOf(table, "mtableno").isEmpty() ? tableno : textOf(table, "mtableno");
        msgbox(store_.runtime(),
               "W" + TableMapTexts::tr(
                         "Table %1 is part of the split of table %2 and cannot be merged; undo the split first.")
                         .arg(tableno, main));
        return true;
    }
    return refuseSharedNumber(store_, state.area, tableno);
}

// Reads the picks again, checks them, takes the holds and then writes everything in one
// transaction. The picks, the command and the master stay in `state` afterwards, also when it
// succeeds.
Result<> TableMap::carryOut() {
    const QString area = trim(state.area);
    std::vector<Row> picked;
    // The list starts with a comma, so empty parts are skipped. A pick whose row is no longer in
    // this area is left out without a message.
    for (const QString& pick : state.picks.split(u',', Qt::SkipEmptyParts))
        if (const std::optional<Row> table = TRY(read(pick.toLongLong())))
            picked.push_back(*table);
    const bool merging = state.command == TableCommand::Merge || state.command == TableCommand::MergeCheckout;
    std::optional<Row> master;
    if (merging && !picked.empty())
        master = TRY(read(state.mergePkno));
    // Every table is checked before any is written, and none that a running station has open is changed.
    TableHolds holds{store_, station()};
    if (state.command == TableCommand::Clear || merging) {
        // The master is not among the picks, so it is added for the checks. It can have been split
        // or opened for an order since it was touched.
        std::vector<Row> checked = picked;
        if (master)
            checked.insert(checked.begin(), *master);
        // `refuseMerging` covers the shared number as well, so both branches test it. For a clear
        // this test is vital: the orders are deleted by number alone, and those of a table with
        // the same number in another area would go too.
        for (const Row& table : checked)
            if (TRY(merging ? refuseMerging(table) : refuseSharedNumber(store_, area, textOf(table, "tableno"))) ||
                TRY(holds.refuse(area, textOf(table, "tableno"))))
                return {};
    }
    Transaction transaction{*TRY(store_.store())};
    if (!TRY(holds.take())) {
        transaction.rollBack();
        return {};
    }
    for (const Row& table : picked) {
        const Parameters where{area, table["pkno"].integer()};
        if (state.command == TableCommand::Clear) {
            TRY(dropTableOrders(store_, textOf(table, "tableno")));
            // A clear ends a merge; a table of a split stays one, free, for its undo to make whole again.
            TRY(store_.execute("update " + name() +
                                   " set nowcond = '', intime = '', inpeople = 0, tamount = 0, prncond = 0, "
                                   "tablebind = case when tablebind = 2 then 2 else 0 end, "
                                   "btableno = '' where areano = ? and pkno = ?",
                               where));
        } else if (state.command == TableCommand::Reserve) {
            TRY(store_.execute("update " + name() + " set nowcond = ? where areano = ? and pkno = ?",
                               {state::reserved, area, table["pkno"].integer()}));
        } else if (merging) {
            // Members get both the binding and the master's number, which `redrawMergedGroup` and
            // `clear` use to find them.
            TRY(store_.execute("update " + name() + " set tablebind = 1, btableno = ? where areano = ? and pkno = ?",
                               {state.mergeTableno, area, table["pkno"].integer()}));
        }
    }
    // A plain merge marks the master as bound too, without a `btableno`. After a merge for
    // checkout the members name the master, but its own `tablebind` is left as it was.
    if (master && state.command == TableCommand::Merge)
        TRY(store_.execute("update " + name() + " set tablebind = 1 where areano = ? and pkno = ?",
                           {area, state.mergePkno}));
    return transaction.commit();
}

Result<> dropTableOrders(PadStore& store, const QString& tableno) {
    // The lines go first because they are found through their heads. With the heads deleted first,
    // the inner select would be empty and the lines would stay behind. The number is matched
    // without an area, so the caller must have ruled out a shared one.
    TRY(store.execute("delete from " + store.nameOf(table::toutpi) + " where tradeno in (select tradeno from " +
                          store.nameOf(table::toutp) + " where deskno = ?)",
                      {tableno}));
    TRY(store.execute("delete from " + store.nameOf(table::toutp) + " where deskno = ?", {tableno}));
    return {};
}

// `total` and `diners` replace what the row holds, so a later send for the same table must pass
// the whole figures and not just what was added.
Result<> seatTable(PadStore& store, const OrderRequest& request, Decimal total, int diners) {
    if (const QStringList others = TRY(areasSharing(store, request.area, request.tableno)); !others.isEmpty())
        return fail(Error::Invalid, sharedNumberRefusal(request.area, request.tableno, others).mid(1));
    // The occupant's mark is tested in the write itself, so a station that has lost the table
    // changes no row. An existing seating time is kept: a table seated at "18:05" still shows that
    // after a second send with "19:10".
    if (TRY(store.execute(
            "update " + store.nameOf(table::tstable) +
                " set nowcond = ?, intime = case when rtrim(coalesce(intime, '')) = '' then ? else "
                "intime end, inpeople = ?, tamount = ? where areano = ? and tableno = ? and opmark = 1 "
                "and rtrim(coalesce(opuser, '')) = ?",
            {state::dining, request.time, diners, total, request.area, request.tableno, trim(request.station)})) > 0)
        return {};
    // Reached only when no row was changed. The row is read again to choose the message: a
    // standing mark names the station that has the table now, and without one the table was
    // released or cleared, or its row is gone.
    const std::optional<Row> now =
        TRY(store.first(table::tstable, {{"areano", request.area}, {"tableno", request.tableno}}));
    if (now && (*now)["opmark"].integer() == 1)
        return fail(Error::Conflict, TableMapTexts::tr("station %1 took table %2 over while it was open here")
                                         .arg(stationName(textOf(*now, "opuser")), request.tableno));
    return fail(Error::Conflict,
                TableMapTexts::tr("another station took table %1 over, or cleared it, while it was open here")
                    .arg(request.tableno));
}

} // namespace qn::orderpad
