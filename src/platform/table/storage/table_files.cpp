#include "platform/table/storage/table_files.h"
#include "platform/base/tr.h"

namespace qn {

Result<File> TableFiles::openTableFile(const QString& path, Access access) {
    File file = TRY(File::openBestEffort(path));
    if (!TRY(file.tryLockOpening(access == Access::Shared ? LockKind::Shared : LockKind::Exclusive)))
        return fail(Error::Busy,
                    qn::tr("%1: the table is in use by another program or station; try again later").arg(path));
    return file;
}

Result<bool> TableFiles::isIndexed(const QString& tablePath, bool headerNamesIndexFile) {
    // Some programs that know nothing of indexes clear the header's flag.
    return headerNamesIndexFile || TRY(fileStatus(indexPathOf(tablePath))).has_value();
}

Result<std::unique_ptr<TableFiles>> TableFiles::over(File file, Access access, TableLayout layout,
                                                     const std::vector<TagDefinition>& declaredTags) {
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
