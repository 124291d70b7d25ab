#pragma once

#include "platform/table/storage/table_index.h"

namespace qn {

/// The rows of one table that the open transaction has locked, changed or added. They reach the file at the commit.
class PendingRows {
public:
    const RowChanges& changes() const { return changes_; }
    /// Null for a row that the transaction has not touched.
    const RowChange* find(RowNumber row) const;
    /// None takes the row out again.
    void put(RowNumber row, std::optional<RowChange> change);
    void clear() { *this = {}; }

    RowNumber newRows() const { return newRows_; }
    /// Only when there are new rows.
    RowNumber lastNewRow() const { return changes_.rbegin()->first; }

    /// The pending rows that a search finds, in its order.
    std::vector<Record> find(const Search& search);

private:
    struct Entries {
        Tag tag;
        std::set<std::string> entries;
    };

    RowChanges changes_;
    RowNumber newRows_ = 0;
    std::vector<Entries> searched_; ///< kept up from the first search in each tag
};

} // namespace qn
