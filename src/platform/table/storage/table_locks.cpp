/*
 * Locks single bytes or ranges in a table file that stand for its rows and for the right to
 * append. Two layouts are in use, chosen by whether the table has an index file. What each owner
 * took is noted, so that a release can spare the bytes that another owner still needs.
 */
#include "platform/table/storage/table_locks.h"
#include "platform/base/tr.h"

#include <algorithm>

namespace qn {
namespace {

struct TableLocksTexts {
    Q_DECLARE_TR_FUNCTIONS(TableLocksTexts)
};

constexpr std::int64_t indexedHeader = 0x7FFFFFFE;
constexpr std::int64_t indexedRows = 0x07FFFFFF;
constexpr std::int64_t plainHeader = 0x40000000;
constexpr std::int64_t plainRows = 0x3FFFFFFD;

/// The system searches a file's locks one by one, so beyond this many we try for the whole table instead.
constexpr std::size_t manyLocks = 1024;

} // namespace

std::int64_t TableLocks::headerByte(bool indexed) {
    return indexed ? indexedHeader : plainHeader;
}

Result<> TableLocks::take(Owner owner, Range range, Patience patience, const QString& what) {
    if (!needed_)
        return {};
    if (!TRY(keepTrying(patience, [&] { return file_.tryLock(range.offset, range.length); })))
        return fail(Error::Busy, TableLocksTexts::tr("%1: another program or station has locked %2; try again later")
                                     .arg(file_.path(), what));
    // Noted only after success, so a release does not count a lock that was refused.
    held_[owner].ranges.push_back(range);
    return {};
}

Result<> TableLocks::lockHeader(Owner owner, Patience patience) {
    if (!held_[owner].header)
        TRY(take(owner, {headerByte(), 1}, patience, TableLocksTexts::tr("the table")));
    held_[owner].header = true;
    return {};
}

Result<> TableLocks::lockRows(Owner owner, RowNumber first, RowNumber last, Patience patience) {
    // Tried at 1023 ranges, then at 2047 and so on, without waiting. If it fails, the row is
    // locked singly as before.
    if (owner == Transaction && held_[owner].ranges.size() % manyLocks == manyLocks - 1)
        ignore(lockTable(owner, Patience::zero()));
    if (held_[owner].table)
        return {};
    // With an index file the bytes count down: rows 3 to 5 are 0x7FFFFFF9 to 0x7FFFFFFB. Without
    // one, the range runs from the first byte of the first row to the first byte of the last.
    const Range range = indexed_
                            ? Range{indexedHeader - last, last - first + 1}
                            : Range{plainHeader + layout_.offsetOf(first), (last - first) * layout_.rowLength() + 1};
    return take(owner, range, patience, TableLocksTexts::tr("row %1").arg(first));
}

Result<> TableLocks::lockTable(Owner owner, Patience patience) {
    const Range range =
        indexed_ ? Range{indexedHeader - indexedRows, indexedRows + 1} : Range{plainHeader, plainRows + 1};
    if (!held_[owner].table)
        TRY(take(owner, range, patience, TableLocksTexts::tr("the table or one of its rows")));
    // The range includes the header byte in both layouts.
    held_[owner].table = held_[owner].header = true;
    return {};
}

void TableLocks::release(Owner owner) {
    if (std::exchange(held_[owner], {}).ranges.empty())
        return;
    std::vector<Range> kept;
    for (const Held& held : held_)
        kept.insert(kept.end(), held.ranges.begin(), held.ranges.end());
    // Sorted, so that one pass can unlock the gaps: with bytes 100 and 200 kept, it frees 0 to 99,
    // 101 to 199, and all from 201 on.
    std::ranges::sort(kept, {}, &Range::offset);
    std::int64_t from = 0;
    for (const auto& [offset, length] : kept) {
        if (offset > from)
            file_.unlock(from, offset - from);
        // Ranges of different owners may overlap, so the end must not move back.
        from = std::max(from, offset + length);
    }
    constexpr std::int64_t allTheRest = 0;
    file_.unlock(from, allTheRest);
}

} // namespace qn
