#include "schema/weekday_copy.h"

#include "platform/base/file_copy.h"
#include "platform/base/shared_folder.h"
#include "platform/base/tr.h"
#include "platform/base/work_files.h"
#include "platform/table/data_folder.h"
#include "platform/table/workspace.h"

#include <QDir>

#include <algorithm>

namespace qn {
namespace {

struct WeekdayCopyTexts {
    Q_DECLARE_TR_FUNCTIONS(WeekdayCopyTexts)
};

using namespace std::chrono_literals;

/// Hidden files are other programs' unfinished work, and the journal belongs to the folder, not to its data. A link is
/// not ours to follow: what it points to may lie anywhere.
Result<QStringList> filesToCopy(const Folder& folder) {
    QStringList names;
    for (const FolderEntry& entry : TRY(folder.list()))
        if (entry.kind == EntryKind::File && !entry.name.startsWith(u'.') &&
            entry.name.compare(journalFileName, Qt::CaseInsensitive) != 0)
            names << entry.name;
    return names;
}

/// A read lock on all of a table's file keeps out every writer, and works on a damaged or write-protected table.
Result<bool> tryFreeze(const Folder& folder, const QString& name, File& table) {
    // Short, since a writer may be waiting for one of the tables that we hold already.
    constexpr auto patience = 250ms;
    constexpr std::int64_t toTheEnd = 0;
    if (!TRY(table.tryLockOpening(LockKind::Shared)) ||
        !TRY(keepTrying(patience, [&] { return table.tryLock(0, toTheEnd, LockKind::Shared); })))
        return false;
    const std::optional<EntryStatus> named = TRY(folder.status(name));
    return named && named->file.isSameFile(TRY(table.status()));
}

/// The folder's tables stand still for as long as these files are open. A table that is no plain file any longer is
/// not copied either, and needs no lock.
Result<std::vector<File>> freezeTables(const Paths& paths, const Folder& folder, std::chrono::milliseconds patience) {
    std::vector<File> tables;
    QString inTheWay;
    const auto attempt = [&]() -> Result<bool> {
        TRY(Workspace{paths}.recover(folder.path()));
        std::vector<File> frozen;
        for (const QString& name : TRY(filesToCopy(folder))) {
            if (!name.endsWith(".dbf", Qt::CaseInsensitive))
                continue;
            inTheWay = folder.pathOf(name);
            Result<File> table = folder.openFile(name, File::Read);
            if (!table && table.error().kind == Error::Damaged)
                continue;
            frozen.push_back(TRY(std::move(table)));
            if (!TRY(tryFreeze(folder, name, frozen.back())))
                return false;
        }
        // A writer that died in the meantime has left half a commit.
        inTheWay = entryIgnoringCase(folder.path(), journalFileName);
        if (TRY(fileStatus(inTheWay)).value_or(FileStatus{}).size > 0)
            return false;
        tables = std::move(frozen);
        return true;
    };
    if (!TRY(keepTrying(patience, attempt)))
        return fail(Error::Busy,
                    WeekdayCopyTexts::tr("%1: the file is in use by another program or station; try again later")
                        .arg(inTheWay));
    return tables;
}

/// Empties an earlier copy, but for the sub-folders that its successor lacks: they move there. A link, a file or
/// anything else in it is removed itself: what a link points to is not part of the copy.
Result<> dissolve(const Folder& retired, const Folder& successor) {
    const std::vector<FolderEntry> twins = TRY(successor.list());
    for (const FolderEntry& entry : TRY(retired.list())) {
        const auto twin = std::ranges::find_if(
            twins, [&](const FolderEntry& one) { return one.name.compare(entry.name, Qt::CaseInsensitive) == 0; });
        if (entry.kind != EntryKind::Folder) {
            TRY(retired.removeFile(entry.name));
        } else if (twin == twins.end()) {
            TRY(retired.renameNew(entry.name, successor, entry.name));
        } else {
            if (twin->kind == EntryKind::Folder)
                TRY(dissolve(TRY(retired.folder(entry.name)), TRY(successor.folder(twin->name))));
            TRY(retired.removeTree(entry.name));
        }
    }
    return {};
}

} // namespace

Result<WeekdayCopy> WeekdayCopy::begin(const Paths& paths, const QString& root, int weekday) {
    Folder folder = TRY(Folder::open(root, Links::Follow));
    File lock = TRY(File::open(root + "/.lock", File::Create));
    if (!TRY(claimAsOwner(lock)))
        return fail(Error::Busy,
                    WeekdayCopyTexts::tr("%1: another back-up is under way; try again when it has finished").arg(root));
    WeekdayCopy copy{paths, std::move(folder), QString::number(weekday), std::move(lock)};
    TRY(copy.refuseWhatIsNotOurs());
    TRY(copy.finishSwap());
    TRY(copy.root_.removeTree(copy.staging()));
    const Folder staging = TRY(copy.root_.makeFolder(copy.staging()));
    for (const QString& name : backedUpFolders)
        TRY(staging.makeFolder(name));
    return copy;
}

WeekdayCopy::~WeekdayCopy() {
    if (lock_.isOpen())
        ignore(root_.removeTree(staging()));
}

Result<> WeekdayCopy::refuseWhatIsNotOurs() const {
    const std::optional<EntryStatus> found = TRY(root_.status(target_));
    if (found && found->kind != EntryKind::Folder)
        return fail(Error::Damaged,
                    WeekdayCopyTexts::tr("%1: something that is not a back-up stands where this weekday's copy goes; "
                                         "it is not ours to remove. Move it aside, then back up again.")
                        .arg(root_.pathOf(target_)));
    return {};
}

Result<> WeekdayCopy::addFolder(const QString& name, std::chrono::milliseconds patience) {
    const Result<Folder> source = Folder::open(paths_.real(name), Links::Follow);
    if (!source && source.error().kind != Error::Missing)
        return fail(source.error());
    if (!source || TRY(filesToCopy(*source)).isEmpty())
        return name == "data" ? fail(Error::Missing,
                                     WeekdayCopyTexts::tr("%1: there is nothing to back up").arg(paths_.real(name)))
                              : Result<>{};
    const std::vector<File> frozen = TRY(freezeTables(paths_, *source, patience));
    const Folder into = TRY(TRY(root_.folder(staging())).folder(name));
    for (const QString& file : TRY(filesToCopy(*source)))
        if (TRY(copyNewFile(*source, file, into, file)) == Copied::Skipped)
            skipped_ << source->pathOf(file);
    return into.sync();
}

Result<> WeekdayCopy::addFile(const QString& name) {
    const QString source = paths_.real(name);
    const Folder folder = TRY(Folder::open(folderOf(source), Links::Follow));
    if (!TRY(folder.status(fileNameOf(source))))
        return {};
    const Folder into = TRY(root_.folder(staging()));
    if (TRY(copyNewFile(folder, fileNameOf(source), into, name)) == Copied::Skipped)
        skipped_ << source;
    return into.sync();
}

// Two renames rather than one exchange, which memory sticks and network shares lack.
Result<> WeekdayCopy::commit() {
    TRY(refuseWhatIsNotOurs());
    if (TRY(root_.status(target_)))
        TRY(root_.renameNew(target_, root_, retired()));
    if (Result<> swapped = root_.renameNew(staging(), root_, target_); !swapped) {
        ignore(finishSwap());
        return swapped;
    }
    TRY(root_.sync());
    // The new copy is safe; what cannot be cleared away now goes with the next one.
    ignore(finishSwap());
    return {};
}

QString WeekdayCopy::hiddenName(const char* suffix) const {
    return QString{".%1.%2"}.arg(target_, suffix);
}

/// Drops the earlier copy when its successor is in place, and puts it back otherwise. Whatever has the earlier copy's
/// hidden name but is no folder, a link or a plain file, is not the copy and goes as what it is.
Result<> WeekdayCopy::finishSwap() {
    const std::optional<EntryStatus> earlier = TRY(root_.status(retired()));
    if (!earlier)
        return {};
    if (earlier->kind != EntryKind::Folder)
        return root_.removeFile(retired());
    if (!TRY(root_.status(target_)))
        return root_.renameNew(retired(), root_, target_);
    TRY(dissolve(TRY(root_.folder(retired())), TRY(root_.folder(target_))));
    TRY(root_.removeTree(retired()));
    return root_.sync();
}

} // namespace qn
