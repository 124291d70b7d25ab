#pragma once

#include "platform/table/table.h"

#include <map>

namespace qn::sqlite {

/// Which rows SQLite is after. It tests each row itself, so giving more does no harm.
struct Search {
    const Field* field = nullptr; ///< null: all rows
    Value from;                   ///< null leaves that end open
    Value to;
    std::optional<Direction> order; ///< by `field`; none: stored order
};

/// The live rows of a table by the value of a field that has no tag: it spares a join one scan for each outer row.
using Lookup = std::map<Value, std::vector<RowNumber>>;

Result<Lookup> makeLookup(Table& table, const Field& field);

/// Hands out a table's live rows one by one. It reads them in growing batches, and holds no lock in between.
class TableReader {
public:
    explicit TableReader(Table& table) : table_(table) {}

    Result<> start(const Search& search);
    /// Numbers that the table does not have are passed over.
    Result<> start(const std::vector<RowNumber>& rows);
    Result<> next();

    bool atEnd() const { return place_ >= batch_.size(); }
    const Record& record() const { return batch_[place_]; }

private:
    using Batch = std::vector<Record>;
    /// Gives the rows after the last one read, or from the start when that is null.
    using More = std::function<Result<Batch>(const Record* last, std::size_t most)>;

    Result<> begin(More more);
    void hold(Batch all);

    Table& table_;
    More more_;
    Batch batch_;
    std::size_t place_ = 0;
    std::size_t batchSize_ = 0;
};

} // namespace qn::sqlite
