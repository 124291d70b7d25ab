#include "schema/weekday_copy.h"

#include "platform/base/durable_file.h"
#include "platform/base/shared_folder.h"
#include "platform/base/tr.h"
#include "platform/table/maintenance.h"
#include "platform/table/workspace.h"

#include <QDir>

#include <algorithm>

namespace qn {
namespace {

using namespace std::chrono_literals;

/// Hidden files are other programs' unfinished work, and the journal belongs to the folder, not to its data. A link is
/// not ours to follow: what it points to may lie anywhere.
Result<QStringList> filesToCopy(const QString& folder) {
    QStringList names;
    for (const FolderEntry& entry : TRY(listFolder(folder)))
        if (entry.kind == EntryKind::File && !entry.name.startsWith(u'.') &&
            entry.name.compare(journalFileName, Qt::CaseInsensitive) != 0)
            names << entry.name;
    return names;
}

/// Whether anything, a link too, has the path.
Result<bool> isTaken(const QString& path) {
    return TRY(isLink(path)) || TRY(fileStatus(path));
}

/// A read lock on all of a table's file keeps out every writer, and works on a damaged or write-protected table.
Result<bool> tryFreeze(File& table) {
    // Short, since a writer may be waiting for one of the tables that we hold already.
    constexpr auto patience = 250ms;
    constexpr std::int64_t toTheEnd = 0;
    if (!TRY(table.tryLockOpening(LockKind::Shared)) ||
        !TRY(keepTrying(patience, [&] { return table.tryLock(0, toTheEnd, LockKind::Shared); })))
        return false;
    const std::optional<FileStatus> named = TRY(fileStatus(table.path()));
    return named && named->isSameFile(TRY(table.status()));
}

/// The folder's tables stand still for as long as these files are open.
Result<std::vector<File>> freezeTables(const Paths& paths, const QString& folder, std::chrono::milliseconds patience) {
    std::vector<File> tables;
    QString inTheWay;
    const auto attempt = [&]() -> Result<bool> {
        TRY(Workspace{paths}.recover(folder));
        std::vector<File> frozen;
        for (const QString& name : TRY(filesToCopy(folder))) {
            if (!name.endsWith(".dbf", Qt::CaseInsensitive))
                continue;
            inTheWay = folder + u'/' + name;
            frozen.push_back(TRY(File::open(inTheWay, File::Read)));
            if (!TRY(tryFreeze(frozen.back())))
                return false;
        }
        // A writer that died in the meantime has left half a commit.
        inTheWay = entryIgnoringCase(folder, journalFileName);
        if (TRY(fileStatus(inTheWay)).value_or(FileStatus{}).size > 0)
            return false;
        tables = std::move(frozen);
        return true;
    };
    if (!TRY(keepTrying(patience, attempt)))
        return fail(Error::Busy,
                    qn::tr("%1: the file is in use by another program or station; try again later").arg(inTheWay));
    return tables;
}

/// Erases an earlier copy, but for the sub-folders that its successor lacks: they move there. A link, in its place or
/// anywhere in it, is removed itself: what it points to is not part of the copy.
Result<> dissolve(const QString& folder, const QString& successor) {
    if (TRY(isLink(folder)))
        return removeFile(folder);
    for (const FolderEntry& entry : TRY(listFolder(folder, Links::Refuse))) {
        const QString twin = entryIgnoringCase(successor, entry.name);
        if (entry.kind != EntryKind::Folder)
            TRY(removeFile(entry.path));
        else if (!TRY(isTaken(twin)))
            TRY(renameFile(entry.path, twin));
        else if (TRY(isLink(twin)))
            TRY(removeTree(entry.path));
        else
            TRY(dissolve(entry.path, twin));
    }
    if (!QDir{}.rmdir(folder))
        return systemFailure(folder, "remove");
    return {};
}

} // namespace

Result<WeekdayCopy> WeekdayCopy::begin(const Paths& paths, const QString& root, int weekday) {
    File lock = TRY(File::open(root + "/.lock", File::Create));
    if (!TRY(lock.tryLockOpening(LockKind::Exclusive)))
        return fail(Error::Busy, qn::tr("%1: another back-up is under way; try again when it has finished").arg(root));
    WeekdayCopy copy{paths, root + u'/' + QString::number(weekday), std::move(lock)};
    TRY(copy.finishSwap());
    TRY(removeTree(copy.staging()));
    for (const QString& name : backedUpFolders)
        TRY(makeFolder(copy.staging() + u'/' + name));
    return copy;
}

WeekdayCopy::~WeekdayCopy() {
    if (lock_.isOpen())
        ignore(removeTree(staging()));
}

Result<> WeekdayCopy::addFolder(const QString& name, std::chrono::milliseconds patience) {
    const QString source = paths_.real(name);
    if (!TRY(fileStatus(source)) || TRY(filesToCopy(source)).isEmpty())
        return name == "data" ? fail(Error::Missing, qn::tr("%1: there is nothing to back up").arg(source))
                              : Result<>{};
    const std::vector<File> frozen = TRY(freezeTables(paths_, source, patience));
    for (const QString& file : TRY(filesToCopy(source)))
        TRY(copyFile(source + u'/' + file, staging() + u'/' + name + u'/' + file));
    return {};
}

Result<> WeekdayCopy::addFile(const QString& name) {
    const QString source = paths_.real(name);
    return TRY(fileStatus(source)) ? copyFile(source, staging() + u'/' + name) : Result<>{};
}

// Two renames rather than one exchange, which memory sticks and network shares lack.
Result<> WeekdayCopy::commit() {
    if (TRY(isTaken(target_)))
        TRY(renameFile(target_, retired()));
    if (Result<> swapped = renameFile(staging(), target_); !swapped) {
        ignore(finishSwap());
        return swapped;
    }
    TRY(syncFolder(folderOf(target_)));
    // The new copy is safe; what cannot be cleared away now goes with the next one.
    ignore(finishSwap());
    return {};
}

QString WeekdayCopy::hiddenName(const char* suffix) const {
    return QString{"%1/.%2.%3"}.arg(folderOf(target_), fileNameOf(target_), suffix);
}

/// Drops the earlier copy when its successor is in place, and puts it back otherwise.
Result<> WeekdayCopy::finishSwap() {
    if (!TRY(isTaken(retired())))
        return {};
    if (TRY(isLink(retired())))
        return removeFile(retired());
    return TRY(isTaken(target_)) ? dissolve(retired(), target_) : renameFile(retired(), target_);
}

} // namespace qn
