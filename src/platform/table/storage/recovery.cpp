/*
 * Brings tables back to a whole state from the plan that a crash left in a journal. Row writes are
 * taken back, while swaps of whole files are finished, unless another program has written to the
 * old table since. Bytes on disk are compared with the plan's before and after images, so that
 * rows someone else has changed are left alone. Tags are distrusted before their table is touched,
 * and the tables concerned are returned for mending. Paths are resolved through the folders that
 * `PlanFolders` holds open.
 */
#include "platform/table/storage/recovery.h"

#include "platform/base/bytes.h"
#include "platform/base/paths.h"
#include "platform/table/storage/index_file.h"
#include "platform/table/storage/table_layout.h"

#include <algorithm>
#include <ranges>

namespace qn {
namespace {

std::string_view view(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

/// Zero bytes stand for what lies beyond the end of the file.
Result<std::string> readAt(const File& file, qint64 offset, qsizetype size) {
    std::string bytes(size, '\0');
    TRY(file.readSome(offset, bytes));
    return bytes;
}

/// A write that was cut off leaves a mixture of the old and the new bytes.
bool isMixtureOf(std::string_view found, std::string_view before, std::string_view after) {
    for (std::size_t i = 0; i < found.size(); ++i)
        if (found[i] != before[i] && found[i] != after[i])
            return false;
    return true;
}

// All spans are checked before the first is written, so one foreign span leaves the whole row as
// it is, and that counts as success. From AAAA to BBBB, a found BBAA is ours and goes back, but
// BBCA is not. `before` must be as long as `after`, as one index runs through both.
Result<> takeBackRow(const QList<Span>& spans, File& file) {
    QList<Span> written;
    for (const Span& span : spans) {
        const std::string found = TRY(readAt(file, span.offset, span.after.size()));
        if (!isMixtureOf(found, view(span.before), view(span.after)))
            return {};
        if (found != view(span.before))
            written << span;
    }
    for (const Span& span : written)
        TRY(file.write(span.offset, view(span.before)));
    return {};
}

Result<qint64> rowCount(const File& file) {
    return static_cast<qint64>(littleEndian(TRY(file.read(TableLayout::countOffset, 4)), 0, 4));
}

/// Our new rows are cut off when they are the last, and otherwise marked as deleted.
Result<> takeBackNewRows(const TableWrites& writes, File& file) {
    // Without this lock another program may be appending, so the count and the length of the file
    // then stay as they are.
    const bool mayShrink = TRY(file.tryLock(writes.headerLock, 1));
    qint64 count = TRY(rowCount(file));
    // Only rows that the count covers are looked at. With 100 rows before, 3 new ones and a count
    // of 102, that is 2; a count below 100 gives a negative number and the loop does not run.
    const qint64 counted = std::min(count - writes.rowsBefore, qint64{writes.newRows.size() / writes.rowLength});
    const std::string nothing(writes.rowLength, '\0');
    const auto image = [&](qint64 i) { return view(writes.newRows).substr(i * writes.rowLength, writes.rowLength); };
    std::vector<qint64> ours;
    for (qint64 i = 0; i < counted; ++i) {
        const std::string found = TRY(readAt(file, writes.offsetAfter(writes.rowsBefore + i), writes.rowLength));
        // The first byte, the deletion mark, is left out, so a row of ours that is already marked
        // is still recognised. Zeros pass as well, for a row whose bytes never arrived.
        if (isMixtureOf(std::string_view{found}.substr(1), nothing, image(i).substr(1)))
            ours.push_back(i);
    }

    // The count goes back only if all rows after the old ones are ours. With 100 before and 3
    // ours, a count of 103 returns to 100; at 104 a foreign row is among them, and ours are marked
    // instead.
    if (mayShrink && count == writes.rowsBefore + std::ssize(ours)) {
        count = writes.rowsBefore;
        TRY(file.write(TableLayout::countOffset, toLittleEndian(count, 4)));
        // The lower count must be on disk before the file is cut, or a power cut could leave a
        // count of rows that are gone.
        TRY(file.sync());
    } else {
        // Writes the whole image, so that a row cut off halfway becomes a complete deleted one.
        for (const qint64 i : ours)
            TRY(file.write(writes.offsetAfter(writes.rowsBefore + i), '*' + std::string{image(i).substr(1)}));
    }
    // Also cuts off rows that were written but never counted. With a header of 296, rows of 50 and
    // a count of 100, the end mark goes to 5296 and the file keeps 5297 bytes.
    if (mayShrink && TRY(file.status()).size > writes.offsetAfter(count)) {
        TRY(file.write(writes.offsetAfter(count), {&TableLayout::endOfFile, 1}));
        TRY(file.truncate(writes.offsetAfter(count) + 1));
    }
    return {};
}

Result<> distrustTags(std::optional<File> index) {
    if (!index)
        return {};
    TRY(Coverage{}.writeTo(*index));
    return index->sync();
}

/// The index file of the plan's folders, as `indexToDistrust` gives it.
Result<std::optional<File>> indexToDistrust(const QString& path, const PlanFolders& folders) {
    if (path.isEmpty())
        return std::nullopt;
    const auto& [folder, name] = folders.entryOf(path);
    const std::optional<EntryStatus> status = TRY(folder.status(name));
    if (!status || (status->kind == EntryKind::File && status->file.size < StoredTag::headerSize))
        return std::nullopt;
    return TRY(folder.openFile(name, File::Update));
}

// The plan's offsets hold only for these lengths; in a table since rebuilt with others they would
// hit the wrong bytes, so recovery passes it over.
Result<bool> hasSameLayout(const TableWrites& writes, const File& file) {
    return TRY(readAt(file, TableLayout::lengthsOffset, 4)) ==
           toLittleEndian(writes.headerLength, 2) + toLittleEndian(writes.rowLength, 2);
}

/// A single new row that is whole is a whole commit. It stays, since a blank one cannot be told from the blank row
/// that another program may have put in its place and be about to fill.
Result<bool> isWholeSingleRow(const Plan& plan, const File& file) {
    const TableWrites& writes = plan.writes.first();
    return plan.writes.size() == 1 && writes.changedRows.isEmpty() && writes.newRows.size() == writes.rowLength &&
           TRY(rowCount(file)) > writes.rowsBefore &&
           TRY(readAt(file, writes.offsetAfter(writes.rowsBefore), writes.rowLength)) == view(writes.newRows);
}

/// What a path of the plan names now, looked at in the folder that was opened for it.
Result<std::optional<EntryStatus>> statusOf(const QString& path, const PlanFolders& folders) {
    const auto& [folder, name] = folders.entryOf(path);
    return folder.status(name);
}

Result<bool> exists(const QString& path, const PlanFolders& folders) {
    return TRY(statusOf(path, folders)).has_value();
}

/// Whether the old table is still in place and another program has written to it since the swap was planned.
Result<bool> isOvertaken(const Swap& swap, const PlanFolders& folders) {
    const auto& [from, to] = swap.renames.first();
    const std::optional<EntryStatus> old = TRY(statusOf(to, folders));
    // Once the new table file has been renamed, `from` is gone and the swap has begun, so it must
    // be finished whatever the size and time say.
    return !from.isEmpty() && TRY(exists(from, folders)) && old &&
           (old->file.size != swap.oldSize || old->file.changed != swap.oldTime);
}

} // namespace

// The tags are distrusted, and that is synced, before any row changes: a crash in between then
// leaves no trusted tag over rows that have gone back.
Result<> takeBack(const TableWrites& writes, File& file, std::optional<File> index) {
    TRY(distrustTags(std::move(index)));
    for (const QList<Span>& spans : writes.changedRows)
        TRY(takeBackRow(spans, file));
    if (!writes.newRows.isEmpty())
        TRY(takeBackNewRows(writes, file));
    return file.sync();
}

Result<std::optional<File>> indexToDistrust(const QString& path) {
    const std::optional<FileStatus> status = path.isEmpty() ? std::nullopt : TRY(fileStatus(path));
    if (!status || status->size < StoredTag::headerSize)
        return std::nullopt;
    return TRY(File::open(path, File::Update, 0666, Links::Refuse));
}

Result<> finish(const Swap& swap, const PlanFolders& folders) {
    for (const auto& [from, to] : swap.renames) {
        const auto& [into, name] = folders.entryOf(to);
        if (from.isEmpty()) {
            // An empty source means that the target goes. Further down, a source that is missing
            // counts as renamed by an earlier run, so a swap that stopped halfway can be taken up
            // again.
            TRY(into.removeFile(name));
        } else if (TRY(exists(from, folders))) {
            const auto& [folder, fromName] = folders.entryOf(from);
            TRY(folder.rename(fromName, into, name));
        }
    }
    return {};
}

Result<QStringList> recoverFromCrash(const Plan& plan, const PlanFolders& folders) {
    QStringList toMend;
    for (const TableWrites& writes : plan.writes) {
        const auto& [folder, name] = folders.entryOf(writes.table);
        if (!TRY(folder.status(name)))
            continue;
        File file = TRY(folder.openFile(name, File::Update));
        if (!TRY(hasSameLayout(writes, file)))
            continue;
        std::optional<File> index = TRY(indexToDistrust(writes.index, folders));
        // Even when the single row stays, its tags are distrusted, as the crash may have come
        // before its entries were written.
        TRY(TRY(isWholeSingleRow(plan, file)) ? distrustTags(std::move(index))
                                              : takeBack(writes, file, std::move(index)));
        // When the row was kept, `takeBack` did not run, and this is the sync that puts it on
        // disk.
        TRY(file.sync());
        if (!writes.index.isEmpty())
            toMend << writes.table;
    }
    for (const Swap& swap : plan.swaps) {
        if (TRY(isOvertaken(swap, folders))) {
            // The new table file goes last: while it is there, the swap counts as not begun.
            for (const auto& [made, replaced] : std::ranges::reverse_view(swap.renames)) {
                if (!made.isEmpty()) {
                    const auto& [folder, name] = folders.entryOf(made);
                    TRY(folder.removeFile(name));
                }
            }
        } else {
            TRY(finish(swap, folders));
        }
        // Renames and removals are changes to the folder, so it is the folder that is synced.
        TRY(folders.entryOf(swap.renames.first().second).first.sync());
    }
    return toMend;
}

Result<const Folder*> PlanFolders::open(const QString& path) {
    if (const Folder* held = find(path))
        return held;
    return &add(TRY(Folder::open(path)));
}

// The path is copied before the folder is moved from. If one is already held under that path, it
// stays and is returned.
const Folder& PlanFolders::add(Folder folder) {
    const QString path = folder.path();
    return folders_.try_emplace(path, std::move(folder)).first->second;
}

const Folder* PlanFolders::find(const QString& path) const {
    const auto found = folders_.find(path);
    return found == folders_.end() ? nullptr : &found->second;
}

// Opens nothing itself: the folder of each path in the plan must have been opened or added before.
std::pair<const Folder&, QString> PlanFolders::entryOf(const QString& path) const {
    return {folders_.at(folderOf(path)), fileNameOf(path)};
}

} // namespace qn
