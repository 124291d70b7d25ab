/*
 * Keeps two stations from working on one table by a mark in the table's row and, locally, a lock
 * on one byte of a shared file. The row tells who has the table; the lock tells whether that
 * station still runs. An order takes its mark with `claim`, and the destructor lifts it. A command
 * first asks `refuse` about each table, which notes the holder it saw, then calls `take`, which
 * lifts a mark only where that holder still stands.
 */
#include "orderpad/table_hold.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "orderpad/pad_store.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"
#include "sales/document.h"

namespace qn::orderpad {
namespace {

struct TableHoldTexts {
    Q_DECLARE_TR_FUNCTIONS(TableHoldTexts)
};

/// The byte of the occupants' file that stands for a table: far apart for any two tables of a map.
std::int64_t occupantByte(const QString& area, const QString& tableno) {
    // Stations meet each other's lock only if they compute the same byte, so the result must not
    // differ between them. The tab keeps area "A1" with table "2" apart from area "A" with table
    // "12".
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char byte : (trim(area) + u'\t' + trim(tableno)).toUtf8()) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 1099511628211ULL;
    }
    // Keeping 61 bits makes the offset non-negative.
    return static_cast<std::int64_t>(hash & ((std::uint64_t{1} << 61) - 1));
}

QString openElsewhere(const QString& tableno, const QString& holder) {
    return "W" + TableHoldTexts::tr(
                     "Table %1 is open for an order at station %2; it can change once that station has sent or left "
                     "the order.")
                     .arg(trim(tableno), stationName(holder));
}

} // namespace

OccupantMark::~OccupantMark() {
    // Only a successful `claim` sets `held_`; a mark that was merely locked leaves the row alone
    // here.
    if (!held_)
        return;
    // A mark that another station took over meanwhile is its own.
    const Result<std::int64_t> released = store_.execute(
        "update " + store_.nameOf(table::tstable) +
            " set opmark = 0, opuser = '' where areano = ? and tableno = ? and rtrim(coalesce(opuser, '')) = ?",
        {area_, tableno_, station_});
    if (!released)
        reportQuietly(released.error());
}

std::optional<bool> OccupantMark::lock() {
    if (store_.onServer())
        return std::nullopt;
    if (locked_)
        return true;
    const std::optional<QString> map = store_.runtime().tables().locate(store_.nameOf(table::tstable));
    if (!map)
        return std::nullopt;
    Result<File> file = File::open(folderOf(*map) + "/.tstable.occupants", File::Create);
    if (!file) {
        reportQuietly(file.error());
        return std::nullopt;
    }
    const Result<bool> taken = file->tryLock(occupantByte(area_, tableno_), 1);
    if (!taken) {
        reportQuietly(taken.error());
        return std::nullopt;
    }
    // The lock lasts only as long as the file is open, so the file moves into the mark.
    if (*taken)
        file_ = std::move(*file);
    locked_ = *taken;
    return locked_;
}

Result<bool> OccupantMark::claim(const QString& station, const QString& holder) {
    const QString taken =
        holder.isEmpty() ? "coalesce(opmark, 0) <> 1" : "opmark = 1 and rtrim(coalesce(opuser, '')) = ?";
    // The values follow the order of the question marks; the holder comes last because its
    // condition ends the statement.
    Parameters values{station, area_, tableno_};
    if (!holder.isEmpty())
        values.push_back(holder);
    station_ = station;
    // No row met means that the table is no longer as `holder` describes it: the answer is then
    // false, not an error.
    held_ = TRY(store_.execute("update " + store_.nameOf(table::tstable) +
                                   " set opmark = 1, opuser = ? where areano = ? and tableno = ? and " + taken,
                               values)) > 0;
    return held_;
}

// Our stations write their run's id, a blank and the name; another program's mark is its id alone.
QString stationName(const QString& mark) {
    // "_7f Till 3" gives "Till 3", while "_7f" and "Till 3" come back whole.
    const QString kept = trim(mark);
    const qsizetype blank = kept.indexOf(u' ');
    return kept.startsWith(u'_') && blank > 0 && !trim(kept.mid(blank)).isEmpty() ? trim(kept.mid(blank)) : kept;
}

TableHolds::TableHolds(PadStore& store, QString station) : store_(store), station_(std::move(station)) {}

TableHolds::~TableHolds() = default;

Result<bool> TableHolds::refuse(const QString& area, const QString& tableno) {
    const std::optional<Row> table =
        TRY(store_.first(table::tstable, {{"areano", trim(area)}, {"tableno", trim(tableno)}}));
    if (!table)
        return false;
    const QString holder = sales::textOf(*table, "opuser");
    // A free table, or one that this station marked itself, needs no lock; the empty holder notes
    // that it was free.
    if ((*table)["opmark"].integer() != 1 || holder == station_) {
        held_.push_back({trim(area), trim(tableno), (*table)["opmark"].integer() == 1 ? holder : QString{}});
        return false;
    }
    auto mark = std::make_unique<OccupantMark>(store_, trim(area), trim(tableno));
    bool stopped = false;
    // True: nobody held the lock, so the mark is a leftover. False: its station still runs. None:
    // only the user can tell.
    if (const std::optional<bool> locked = mark->lock()) {
        stopped = *locked;
        if (!stopped)
            msgbox(store_.runtime(), openElsewhere(tableno, holder));
    } else {
        stopped = msgbox(store_.runtime(),
                         "Y" + TableHoldTexts::tr("Station %1 has table %2 open for an order. Take the table "
                                                  "over? Only when that station has stopped: what it has not "
                                                  "sent yet is lost.")
                                   .arg(stationName(holder), trim(tableno))) == Answer::Yes;
    }
    if (!stopped)
        return true;
    held_.push_back({trim(area), trim(tableno), holder});
    // Dropping the mark here would free its lock and let another station in before the change is
    // written.
    locks_.push_back(std::move(mark));
    return false;
}

Result<bool> TableHolds::take() {
    for (const Held& table : held_) {
        // The mark is lifted only while it is the one that was found: a station that marked the table since keeps it.
        const QString seen = table.holder.isEmpty() ? "coalesce(opmark, 0) <> 1" : "rtrim(coalesce(opuser, '')) = ?";
        Parameters values{table.area, table.tableno};
        if (!table.holder.isEmpty())
            values.push_back(table.holder);
        if (TRY(store_.execute("update " + store_.nameOf(table::tstable) +
                                   " set opmark = 0, opuser = '' where areano = ? and tableno = ? and " + seen,
                               values)) > 0)
            continue;
        // No row met: the table is gone or its mark has changed, which matters only if it is
        // marked now. Marks lifted earlier in the loop stay lifted unless the caller rolls its
        // transaction back.
        const std::optional<Row> now =
            TRY(store_.first(table::tstable, {{"areano", table.area}, {"tableno", table.tableno}}));
        if (now && (*now)["opmark"].integer() == 1) {
            msgbox(store_.runtime(), openElsewhere(table.tableno, sales::textOf(*now, "opuser")));
            return false;
        }
    }
    return true;
}

} // namespace qn::orderpad
