/*
 * Shows the tables of one area as a touch map from which orders are started, tables are moved and
 * tables are cleared. An area is a single database row in which each table owns a numbered group
 * of columns, so the work here turns a table into its group and the group into column names.
 * Clearing and seating both write with a condition from the map that leaves out a table open at
 * another station, and both take an update that met no row as a refusal. Clearing spans all picked
 * tables in one transaction, while seating runs as a callback of the ordering screen.
 */
#include "restaurant/area_screen.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "orderpad/positions.h"
#include "orderpad/table_look.h"
#include "orderpad/ui/table_map_view.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"
#include "platform/table/transaction.h"
#include "restaurant/order_screen.h"
#include "restaurant/screen_parts.h"

#include <QLabel>

#include <QPushButton>

namespace qn::restaurant {

namespace {
// The struct's name is the translation context, so it must stay equal to the literal given to
// QT_TRANSLATE_NOOP below; otherwise those texts are filed under another context than the ones
// from tr.
struct TableMapTexts {
    Q_DECLARE_TR_FUNCTIONS(TableMapTexts)
};
} // namespace

using orderpad::groupColumn;
using orderpad::TableCommand;
using sales::textOf;

// QT_TRANSLATE_NOOP only marks a text for extraction and hands on the source words, whereas the
// legend's texts are translated right here. The base is built before map_, which can therefore
// take the base's store.
AreaScreen::AreaScreen(Runtime& runtime, bool onServer, QWidget* parent)
    : MapScreen(
          runtime, onServer,
          {{TableCommand::Order, QT_TRANSLATE_NOOP("TableMapTexts", "Order"), "cmdorder",
            QT_TRANSLATE_NOOP("TableMapTexts", "Touch a table to start its order")},
           {TableCommand::Change, QT_TRANSLATE_NOOP("TableMapTexts", "Change table"), "cmdchange",
            QT_TRANSLATE_NOOP("TableMapTexts", "Touch the table to move"),
            QT_TRANSLATE_NOOP("TableMapTexts", "Now touch the free table to move to; you may change floors first")},
           {TableCommand::Clear, QT_TRANSLATE_NOOP("TableMapTexts", "Clear"), "cmdclear",
            QT_TRANSLATE_NOOP("TableMapTexts", "Touch the tables to clear, then press Carry out"), nullptr, true}},
          {{TableMapTexts::tr("Free"), tableColours.empty},
           {orderpad::shownState(orderpad::state::dining, runtime.isEnglish()), tableColours.dining},
           {TableMapTexts::tr("Merged, dining"), tableColours.merged}},
          parent),
      map_(store_, *this) {
    setObjectName("areamap");
    setWindowTitle(TableMapTexts::tr("Area table map"));
    // This runs in the body because map_ and this class's overrides are in place only now: a
    // virtual call made from the base constructor would not reach them.
    start();
}

// A table change may go on to the other floor: its source stays chosen.
void AreaScreen::showArea(const QString& code) {
    MapScreen::showArea(code);
    // A number of 0 means that no source is chosen. The first character of the source's table
    // number is its area code, so a source A05 is marked again on area A and not on B.
    if (map_.state.oldPkno != 0 && map_.state.oldTableno.left(1) == code)
        view_->mark(map_.state.oldPkno, orderpad::TableMark::Picked);
}

// An area without a row gives an empty map, while a failed read is returned as an error.
Result<std::vector<Row>> AreaScreen::tables() {
    const std::optional<Row> row = TRY(store_.first(orderpad::table::areaMap, {{"areano", map_.state.area}}));
    return row ? orderpad::areaTables(*row, runtime_.settings().is(setting::english, '!')) : std::vector<Row>{};
}

orderpad::TableLook AreaScreen::look(const Row& table, const QDateTime& now) const {
    return orderpad::areaLookOf(table, runtime_.settings(), now, tableColours);
}

// Groups count from 1, and the first whose table number equals the trimmed one wins: if A05 stands
// in the seventh group, the result is 7. An area without a row is searched as an empty Row.
Result<std::int64_t> AreaScreen::groupOf(const QString& area, const QString& tableno) {
    const Row row = TRY(store_.first(orderpad::table::areaMap, {{"areano", area}})).value_or(Row{});
    for (int group = 1; group <= orderpad::areaGroups; ++group)
        if (textOf(row, TRY(groupColumn("tabno", group))) == trim(tableno))
            return group;
    return fail(Error::Missing, TableMapTexts::tr("Area %1 has no table %2").arg(area, tableno));
}

// Clearing is the screen's own work over the picks: the tables become free and their open orders go.
void AreaScreen::carryOut() {
    // All picks succeed or none does: with picks 3 and 7, a refusal at 7 also undoes the clearing
    // of 3.
    guard_.run(runtime_, [&]() -> Result<> {
        const QString area = map_.state.area, tables = store_.nameOf(orderpad::table::areaMap);
        // The table numbers come from this one read, and they are needed later to drop the orders,
        // because the updates address tables by group only.
        const Row row = TRY(store_.first(orderpad::table::areaMap, {{"areano", area}})).value_or(Row{});
        Transaction transaction{*TRY(store_.store())};
        for (const QString& pick : map_.state.picks.split(u',', Qt::SkipEmptyParts)) {
            const std::int64_t group = pick.toLongLong();
            const QString tableno = textOf(row, TRY(groupColumn("tabno", group)));
            // Column names cannot be bound as parameters, so they are joined into the statement.
            // The blank time matters beyond the display: the next seating writes its own time only
            // where it finds none.
            QString clear = TRY(groupColumn("ttime", group)) + " = '', " + TRY(groupColumn("tmqty", group)) + " = 0, " +
                            TRY(groupColumn("tamo", group)) + " = 0";
            // The btrem column is optional, and naming it where the row lacks it would make the
            // whole update fail.
            if (const QString master = TRY(groupColumn("btrem", group)); row.structure().has(master))
                clear += ", " + master + " = ''";
            // A table that another station has open stays as it is: that station's send would bring it back.
            const auto [free, holder] = TRY(map_.notOpenElsewhere(group));
            // Parameters bind by position: the area belongs to the first mark, and the holder's
            // values to the marks inside the added condition.
            Parameters where{area};
            where.insert(where.end(), holder.begin(), holder.end());
            // The rollback comes before the message, so the transaction is not left open while the
            // user is told.
            if (TRY(store_.execute("update " + tables + " set " + clear + " where areano = ?" + free, where)) == 0) {
                transaction.rollBack();
                return map_.sayOpenElsewhere(area, group);
            }
            TRY(orderpad::dropTableOrders(store_, tableno));
        }
        TRY(transaction.commit());
        return {};
    });
    // The screen goes back to ordering whether the tables were cleared or refused.
    choose(TableCommand::Order);
    setTimer(true);
    redraw();
}

// The ordering screen seats the table in its area's row, the columns of its group.
void AreaScreen::takeOrder(const orderpad::OrderRequest& request) {
    OrderScreen order{runtime_, store_.onServer(), request, this};
    // The callback must be set before exec, which holds this function until the ordering screen
    // closes. It captures the request by value and finds the group at the time of sending.
    order.setSeating([this, request](orderpad::PadStore& store, Decimal total, int diners) -> Result<> {
        const std::int64_t group = TRY(groupOf(request.area, request.tableno));
        const QString time = TRY(groupColumn("ttime", group));
        // The send writes only while no other station has the table open.
        const auto [free, holder] = TRY(map_.notOpenElsewhere(group));
        // The order follows the question marks below: time, diners, total, area, then the holder's
        // values.
        Parameters values{request.time, diners, total, request.area};
        values.insert(values.end(), holder.begin(), holder.end());
        // The first time stays: a table seated at 18:05 that sends again at 18:40 keeps 18:05.
        // Diners and total are replaced, not added to, so the total passed in must cover the whole
        // table. The coalesce lets a null time count as blank.
        const std::int64_t met = TRY(store.execute(
            "update " + store.nameOf(orderpad::table::areaMap) + " set " + time + " = case when rtrim(coalesce(" +
                time + ", '')) = '' then ? else " + time + " end, " + TRY(groupColumn("tmqty", group)) + " = ?, " +
                TRY(groupColumn("tamo", group)) + " = ? where areano = ?" + free,
            values));
        if (met > 0)
            return {};
        // No row met has two possible causes, which the count cannot tell apart. Reading the area
        // again without the holder condition separates an area that is gone from a table held by
        // another station.
        const std::optional<Row> row = TRY(store.first(orderpad::table::areaMap, {{"areano", request.area}}));
        if (!row)
            return fail(Error::Missing, TableMapTexts::tr("Area %1 is no longer there").arg(request.area));
        return fail(Error::Conflict, TableMapTexts::tr("station %1 has table %2 open for an order")
                                         .arg(textOf(*row, TRY(groupColumn("opuser", group))), request.tableno));
    });
    order.exec();
}

} // namespace qn::restaurant
