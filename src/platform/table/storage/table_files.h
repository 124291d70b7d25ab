#pragma once

#include "platform/table/storage/memo_file.h"
#include "platform/table/storage/table_index.h"
#include "platform/table/table.h"

namespace qn {

/// The three files of an open table, and its locks.
class TableFiles {
public:
    /// The table file, locked as shared or exclusive. `Busy` when someone's opening is in the way.
    static Result<File> openTableFile(const QString& path, Access access);
    /// Whether the table's locks are those of a table with an index file.
    static Result<bool> isIndexed(const QString& tablePath, bool headerNamesIndexFile);
    static Result<std::unique_ptr<TableFiles>> over(File file, Access access, TableLayout layout,
                                                    const std::vector<TagDefinition>& declaredTags);

    /// False once the path leads to another file, or to none: what we wrote would then be lost.
    Result<bool> isInPlace() const;

    const Access access;
    File file;
    RowFile rows;
    TableLocks locks;
    MemoFile memos;
    TableIndex index;

private:
    TableFiles(File opened, Access access, TableLayout layout, bool indexed,
               const std::vector<TagDefinition>& declared);
};

} // namespace qn
