#pragma once

#include "platform/base/file.h"
#include "platform/table/storage/table_layout.h"

#include <array>

namespace qn {

/// The locks that we hold on a table file, at the bytes where all programs that share it look for them.
/// The system merges an open file's locks, so this keeps track of who here still needs which.
class TableLocks {
public:
    using Patience = std::chrono::milliseconds;
    enum Owner { User, Transaction, Repair, Memos };

    /// A table that is open exclusively needs none.
    TableLocks(File& file, const TableLayout& layout, bool indexed, bool needed)
        : file_(file), layout_(layout), indexed_(indexed), needed_(needed) {}

    /// The byte that every program locks to append: to a table with an index file, or to one without.
    static std::int64_t headerByte(bool indexed);
    std::int64_t headerByte() const { return headerByte(indexed_); }

    /// The right to append.
    Result<> lockHeader(Owner owner, Patience patience);
    Result<> lockRows(Owner owner, RowNumber first, RowNumber last, Patience patience);
    /// The header and every row.
    Result<> lockTable(Owner owner, Patience patience);
    void release(Owner owner);

private:
    struct Range {
        std::int64_t offset = 0;
        std::int64_t length = 0;
    };
    struct Held {
        std::vector<Range> ranges;
        bool header = false;
        bool table = false;
    };

    Result<> take(Owner owner, Range range, Patience patience, const QString& what);

    File& file_;
    const TableLayout& layout_;
    bool indexed_;
    bool needed_;
    std::array<Held, 4> held_;
};

} // namespace qn
