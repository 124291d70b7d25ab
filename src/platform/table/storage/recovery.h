#pragma once

#include "platform/base/folder.h"
#include "platform/table/storage/journal.h"

#include <map>

namespace qn {

/// The folders whose files a plan names, each opened once. Every check and act on those files goes through them, so
/// that a folder swapped for a link after it was opened changes nothing outside it.
class PlanFolders {
public:
    /// The folder at `path`, opened now unless it was already; the folder itself may not be a link.
    Result<const Folder*> open(const QString& path);
    /// Takes a folder opened elsewhere, unless one of its path is held already.
    const Folder& add(Folder folder);
    /// Null unless the folder at `path` is held.
    const Folder* find(const QString& path) const;
    /// The folder that holds a file of the plan, and the file's name there. The folder must be held.
    std::pair<const Folder&, QString> entryOf(const QString& path) const;

private:
    std::map<QString, Folder> folders_;
};

/// Takes back as much of these writes as reached the file, and marks its tags as unchecked. Other programs may have
/// written in the meantime: a row that no longer holds what we wrote is theirs, and stays as it is.
/// It may take the header lock through `file`, which the caller releases. `index` is the table's index file, when
/// the writes changed tags and it is there.
Result<> takeBack(const TableWrites& writes, File& file, std::optional<File> index);
/// The index file at `path`, to be marked as unchecked; none when there is none, or it is too short to hold a tag.
Result<std::optional<File>> indexToDistrust(const QString& path);

/// Carries out what is left of a swap, in the folders that hold its files. Nothing is synced.
Result<> finish(const Swap& swap, const PlanFolders& folders);

/// Both of the above, durably, for a plan found in a journal, whose folders are all held. Gives the tables whose
/// tags need mending.
Result<QStringList> recoverFromCrash(const Plan& plan, const PlanFolders& folders);

} // namespace qn
