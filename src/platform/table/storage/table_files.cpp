#include "platform/table/storage/table_files.h"
#include "platform/base/shared_folder.h"
#include "platform/base/tr.h"

namespace qn {
namespace {

struct TableFilesTexts {
    Q_DECLARE_TR_FUNCTIONS(TableFilesTexts)
};

/// A table is used only where it lies. Through a link, a pack or a repair would put a copy of its own in the link's
/// place, and a set-up that shares the table so would quietly split; what the link points to may lie anywhere.
Result<> refuseLinkedFile(const QString& path) {
    if (TRY(isLink(path)))
        return fail(Error::Damaged,
                    TableFilesTexts::tr(
                        "%1: it is a link, and tables are never opened through a link, since a pack or a repair "
                        "would put a copy of its own in the link's place. Put the file itself there, or reach the "
                        "folder that holds it through a drive (drives/X)")
                        .arg(path));
    return {};
}

} // namespace

Result<File> TableFiles::openTableFile(const QString& path, Access access) {
    TRY(refuseLinkedFile(path));
    File file = TRY(File::openBestEffort(path, Links::Refuse));
    if (!TRY(file.tryLockOpening(access == Access::Shared ? LockKind::Shared : LockKind::Exclusive)))
        return fail(
            Error::Busy,
            TableFilesTexts::tr("%1: the table is in use by another program or station; try again later").arg(path));
    return file;
}

Result<bool> TableFiles::isIndexed(const QString& tablePath, bool headerNamesIndexFile) {
    // Some programs that know nothing of indexes clear the header's flag.
    return headerNamesIndexFile || TRY(fileStatus(indexPathOf(tablePath))).has_value();
}

Result<std::unique_ptr<TableFiles>> TableFiles::over(File file, Access access, TableLayout layout,
                                                     const std::vector<TagDefinition>& declaredTags) {
    // The memo and the index file are opened later, and likewise never through a link.
    TRY(refuseLinkedFile(indexPathOf(file.path())));
    if (layout.hasMemoFields())
        TRY(refuseLinkedFile(memoPathOf(file.path())));
    const bool indexed = TRY(isIndexed(file.path(), layout.namesIndexFile()));
    return std::unique_ptr<TableFiles>{
        new TableFiles{std::move(file), access, std::move(layout), indexed, declaredTags}};
}

TableFiles::TableFiles(File opened, Access access, TableLayout layout, bool indexed,
                       const std::vector<TagDefinition>& declared)
    : access(access), file(std::move(opened)), rows(file, std::move(layout)),
      locks(file, rows.layout(), indexed, access == Access::Shared),
      memos(file.path(), locks, access != Access::Scratch), index(rows, locks, indexed, declared) {}

Result<bool> TableFiles::isInPlace() const {
    const std::optional<FileStatus> named = TRY(fileStatus(file.path()));
    return named && named->isSameFile(TRY(file.status()));
}

} // namespace qn
