#pragma once

#include "platform/base/file.h"
#include "platform/table/storage/table_layout.h"

namespace qn {

/// The rows of a table file as they lie on disk.
class RowFile {
public:
    using Visitor = std::function<Result<bool>(const Record&)>;

    static Result<TableLayout> readLayout(const File& file);
    /// Has no rows until `refresh`.
    RowFile(File& file, TableLayout layout) : file_(file), layout_(std::move(layout)) {}

    const QString& path() const { return file_.path(); }
    const QString& shownPath() const { return file_.shownPath(); }
    const TableLayout& layout() const { return layout_; }

    /// Reads the count afresh.
    Result<> refresh();
    RowNumber count() const { return count_; }
    Result<Record> read(RowNumber row) const;
    /// From a row to the last or the first, deleted ones too. False when the visitor stopped it.
    Result<bool> scan(RowNumber from, Direction direction, const Visitor& visit) const;

private:
    File& file_;
    TableLayout layout_;
    RowNumber count_ = 0;
};

} // namespace qn
