#pragma once

#include "platform/table/row_source.h"

#include <map>
#include <memory>

namespace qn {

enum class Buffering {
    None,  ///< every change is written at once
    Row,   ///< a row's changes are written by `update`, or when the cursor leaves it
    Table, ///< changes are written by `update` only
};

enum class Scope { CurrentRow, AllRows };

/// A current row among the rows of a table, a view, a query result or a list in memory. Deleted rows are never
/// met. A move reads its row afresh; between moves the row stays as it was read, with our own changes.
///
/// Each move answers whether it reached a row. One that fails leaves the cursor where it was.
class Cursor {
public:
    using Filter = std::function<bool(const Row&)>;

    /// The current row and all pending changes; see `bookmark`.
    class Bookmark {
        friend class Cursor;

        struct Edit {
            Row asRead;
            Changes changes;
            bool deleted = false;
        };
        std::map<RowNumber, Edit> edits; ///< new rows count down from -1
        RowNumber lastNew = 0;
        std::optional<Row> current;
        bool currentDeleted = false;
        bool atBeginning = true;
    };

    /// Stands on the first row.
    static Result<Cursor> over(std::shared_ptr<RowSource> rows, Buffering buffering = Buffering::None);
    static Cursor inMemory(const Structure& structure, const std::vector<std::vector<Value>>& rows = {});

    Cursor(Cursor&&) noexcept = default;
    Cursor& operator=(Cursor&&) noexcept = default;

    const Structure& structure() const { return rows_->structure(); }
    /// Where its changes go, for a `Transaction` around `update`; null when they stay in memory.
    Transactional* store() const { return rows_->store(); }

    /// Past the last row, or there are none; the values are then blank.
    bool atEnd() const { return !state_->current; }
    /// A step back found no row and the cursor stayed on the first, or there are none.
    bool atBeginning() const { return state_->atBeginning; }
    /// On a row that has not been deleted.
    bool hasRow() const { return !atEnd() && !state_->currentDeleted; }
    const Row& row() const { return state_->current ? *state_->current : blank_; }
    /// 0 at the end.
    RowNumber rowNumber() const { return row().number(); }
    Value value(const Field& field) const { return row().value(field); }
    Value value(const QString& field) const { return row().value(field); }
    Value operator[](const QString& field) const { return value(field); }

    Result<bool> first();
    Result<bool> last();
    Result<bool> next();
    Result<bool> previous();
    // The rest go to the end when they find no row.
    Result<bool> goTo(RowNumber number);
    /// The first row whose leading order fields equal these values.
    Result<bool> seek(const std::vector<Value>& key);
    /// The first row at or after the key.
    Result<bool> seekFrom(const std::vector<Value>& key);
    /// The first row that passes, looking at one after the other.
    Result<bool> locate(const Filter& wanted);
    /// The first row with these values, through the order in force when that leads with the first of them.
    Result<bool> locate(const Changes& values);
    /// Runs the query again with its parameter's present value and goes to the first row. Refused while changes
    /// wait to be written.
    Result<> requery();

    /// For a table, a tag's name or the field that a tag leads with; for rows in memory, a list of fields.
    /// Empty gives the natural order. New rows that are not written yet come last in every order.
    Result<> setOrder(const QString& order);
    /// Acts from the next move on; `goTo` does not heed it.
    void setFilter(Filter filter) { filter_ = std::move(filter); }

    // These see the same rows as the moves, and leave the current row alone.
    /// The neighbour of a row; from null, the first or the last row.
    Result<std::optional<Row>> neighbour(const Row* of, Direction direction) const;
    Result<> forEach(const std::function<void(const Row&)>& visit) const;
    Result<std::vector<Row>> rows() const;
    Result<std::int64_t> count() const;

    // A change that is refused changes nothing.
    Result<> set(const Changes& changes);
    Result<> set(const QString& field, const Value& value) { return set({{field, value}}); }
    /// The new row becomes current.
    Result<> append(const Changes& changes = {});
    /// The cursor stays on the deleted row until it moves.
    Result<> remove();

    Buffering buffering() const { return buffering_; }
    /// Refused while changes are pending.
    Result<> setBuffering(Buffering buffering);
    bool hasChanges() const { return !state_->edits.empty(); }
    /// Writes pending changes, all or none: deletes, then changed rows, then new rows. They are pending again if
    /// this fails, or if a transaction around it does not commit.
    Result<> update(Scope scope = Scope::AllRows, OnConflict onConflict = OnConflict::Fail);
    /// Keeps others from writing the current row until the transaction ends: a conflict when someone deleted it or
    /// changed its key since it was read. A row not written yet has nothing to hold.
    Result<> holdCurrent();
    /// Whether the rows as they were read are still those that the query gives now, the pending changes aside;
    /// true where the rows are not a query's.
    Result<bool> stillAsRead() const;
    /// Drops pending changes. When the current row was a new one, the cursor is then at the end.
    void revert(Scope scope = Scope::AllRows);
    /// `restore` brings back the current row and the pending changes of this moment, provided that nothing was
    /// written for good or requeried in between.
    Bookmark bookmark() const { return *state_; }
    void restore(const Bookmark& bookmark) { *state_ = bookmark; }

private:
    using Edit = Bookmark::Edit;

    Cursor(std::shared_ptr<RowSource> rows, Buffering buffering);

    std::optional<Row> visible(Row row) const;
    std::optional<Row> newRowBeyond(RowNumber number, Direction direction) const;
    Result<std::optional<Row>> firstFrom(const std::vector<Value>& key) const;
    Result<bool> moveTo(const std::function<Result<std::optional<Row>>()>& find);
    Result<> leaveRow();
    Result<Changes> fit(const Changes& changes) const;
    Result<> edit(const std::function<void()>& change);
    Edit& currentEdit();
    void rememberForRollback();
    Result<> write(Scope scope, OnConflict onConflict);
    Result<> write(RowNumber number, OnConflict onConflict);

    std::shared_ptr<RowSource> rows_;
    std::shared_ptr<Bookmark> state_ = std::make_shared<Bookmark>();
    Row blank_;
    Filter filter_;
    Buffering buffering_;
};

} // namespace qn
