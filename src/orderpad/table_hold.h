#pragma once

#include "platform/base/file.h"
#include "platform/base/result.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace qn::orderpad {

class PadStore;

/// The occupant mark of a table while this station has it open for an order. Locally the station also holds a lock on
/// the table's byte of a file beside the map, which goes with the station however it ends: a mark whose lock nobody
/// holds was left by a station that stopped. The mark goes when the order form closes, however the touch ends.
class OccupantMark {
public:
    OccupantMark(PadStore& store, QString area, QString tableno)
        : store_(store), area_(std::move(area)), tableno_(std::move(tableno)) {}
    OccupantMark(const OccupantMark&) = delete;
    OccupantMark& operator=(const OccupantMark&) = delete;
    ~OccupantMark();

    /// Locally, takes the table's lock: false while a running station holds it. None where no lock can tell (on the
    /// server, or in a folder without locks).
    std::optional<bool> lock();
    /// One conditional update, so that of two stations that try at once exactly one gets the table: a free table, or
    /// one whose mark `holder` left behind.
    Result<bool> claim(const QString& station, const QString& holder);

private:
    PadStore& store_;
    QString area_, tableno_, station_;
    File file_;
    bool locked_ = false, held_ = false;
};

/// The station of an occupant mark as a cashier knows it: the name that our stations write after their id, or the
/// mark as another program wrote it.
QString stationName(const QString& mark);

/// The tables that a command is about to change, and the occupant marks that it may lift. A table that a running
/// station has open for an order is refused: that station would send its order over the change.
class TableHolds {
public:
    TableHolds(PadStore& store, QString station);
    TableHolds(const TableHolds&) = delete;
    TableHolds& operator=(const TableHolds&) = delete;
    ~TableHolds();

    /// Refuses a table that a running station has open, with a message that names the station; true when refused. A
    /// mark that a stopped station left may go, as at an order's touch: locally nobody holds its lock, which then
    /// stays taken here until the change is written; on the server the user says so, after a question that names the
    /// station.
    Result<bool> refuse(const QString& area, const QString& tableno);
    /// Inside the command's transaction: lifts the marks that may go. False, with a message, when a station has marked
    /// one of the tables since.
    Result<bool> take();

private:
    struct Held {
        QString area, tableno, holder;
    };

    PadStore& store_;
    QString station_;
    std::vector<Held> held_;
    std::vector<std::unique_ptr<OccupantMark>> locks_;
};

} // namespace qn::orderpad
