#pragma once

#include "orderpad/table_look.h"
#include "orderpad/table_map.h"
#include "platform/sql/database.h"

namespace qn::orderpad {

/// The older layout of the map: one `tstable` row an area (`ts_tstable` on the server), its tables in 25 numbered
/// groups of columns. A button's `pkno` is its group number.
inline constexpr int areaGroups = 25;

/// The column of a group, as "ttime7"; refused outside 1 to 25.
Result<QString> groupColumn(const QString& stem, std::int64_t group);

/// The tables of an area row, one row each with the fields of the one-a-table layout, laid out in rows of five.
Result<std::vector<Row>> areaTables(const Row& area, bool english);
/// How an area map button shows such a row: merged and dining, dining or free by its colours; the diners and the
/// amount as stored, whatever the settings; the time bar, but no lights.
TableLook areaLookOf(const Row& table, const Settings& settings, const QDateTime& now, const StateColours& colours);

/// The commands of the area map: order, change and clear, as on the other map, by the area rows.
class AreaTableMap {
public:
    AreaTableMap(PadStore& store, TableMapHost& host) : store_(store), host_(host) {}

    TableMapState state;

    Result<> touch(const TableButton& button);

    /// Where the map marks the tables open for an order (on the server, unless the settings turn the marks off): the
    /// condition, for the update of an area row, that a group's table is open at no other station, with its value.
    /// Every command that changes a table writes under it, so that no table is changed under the station that has it
    /// open; elsewhere it is empty.
    Result<std::pair<QString, Parameters>> notOpenElsewhere(std::int64_t group) const;
    /// After an update under that condition met no row: says which station has the table open.
    Result<> sayOpenElsewhere(const QString& area, std::int64_t group);

private:
    Result<> order(const TableButton& button);
    Result<> change(const TableButton& button);
    Result<std::optional<Row>> areaRow(const QString& area);
    QString tables() const;
    QString dining() const;

    PadStore& store_;
    TableMapHost& host_;
};

} // namespace qn::orderpad
