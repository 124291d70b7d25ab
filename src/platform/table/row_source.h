#pragma once

#include "platform/table/row.h"
#include "platform/table/transaction.h"

#include <span>

namespace qn {

/// What to do when someone else has changed a row's key, or a field that we changed, since we read it.
enum class OnConflict { Fail, Overwrite };

/// Takes the changes of a cursor to where its rows are kept. It is always called inside a transaction of `store`.
class WriteBack {
public:
    virtual ~WriteBack() = default;

    virtual Transactional& store() = 0;
    /// These two give the row as it now stands.
    virtual Result<Row> insert(const Changes& changes) = 0;
    virtual Result<Row> update(const Row& asRead, const Changes& changes, OnConflict onConflict) = 0;
    virtual Result<> remove(const Row& asRead, OnConflict onConflict) = 0;
    /// Keeps others from writing the row until the transaction ends: a conflict when it is gone or its key changed.
    virtual Result<> hold(const Row& asRead) = 0;
};

/// The rows under a cursor. It knows nothing of a current row, filters or buffers, and gives live rows only.
class RowSource {
public:
    virtual ~RowSource() = default;

    virtual const Structure& structure() const = 0;
    /// The neighbour of a row in the order in force; from null, the first or the last row.
    virtual Result<std::optional<Row>> step(const Row* from, Direction direction) = 0;
    virtual Result<std::optional<Row>> fetch(RowNumber number) = 0;
    /// The first row that is not before this key in the order in force.
    virtual Result<std::optional<Row>> seek(std::span<const Value> key) = 0;
    virtual Result<> setOrder(const QString& order) = 0;
    virtual std::vector<const Field*> orderFields() const = 0;
    virtual Result<> requery() = 0;

    /// False when changes have nowhere to go and must stay in the cursor's buffer.
    virtual bool acceptsChanges() const = 0;
    /// Null when the rows live in memory only.
    virtual Transactional* store() const = 0;
    virtual Result<Row> insert(const Changes& changes) = 0;
    virtual Result<Row> update(const Row& asRead, const Changes& changes, OnConflict onConflict) = 0;
    virtual Result<> remove(const Row& asRead, OnConflict onConflict) = 0;
    /// As `WriteBack::hold`; nothing to do where the rows have nowhere to go.
    virtual Result<> hold(const Row& /*asRead*/) { return {}; }
    /// The rows that the query would give now, leaving those read alone; none where the rows are not a query's.
    virtual Result<std::optional<std::vector<Row>>> reread() const { return std::nullopt; }
};

} // namespace qn
