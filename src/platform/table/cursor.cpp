/*
 * Lays a buffer of pending changes, keyed by row number, over the rows of a `RowSource` and walks
 * the result. Reads go through `neighbour` and `visible`, which merge stored rows with edits and
 * put new rows last. Moves go through `moveTo`, which settles the row being left before it looks
 * for the next one. Changes go through `edit` into the buffer and reach the source through
 * `write`, in a transaction when there is a store. The buffer and the current row live in one
 * shared state object, so that a rollback can put them back.
 */
#include "platform/table/cursor.h"

#include "platform/base/tr.h"
#include "platform/table/memory_rows.h"

#include <algorithm>
#include <ranges>

namespace qn {
namespace {

struct CursorTexts {
    Q_DECLARE_TR_FUNCTIONS(CursorTexts)
};

bool hasValues(const Row& row, const Changes& values) {
    return std::ranges::all_of(values, [&](const Change& wanted) { return row.value(wanted.field) == wanted.value; });
}

/// Unlike `==`, this minds the trailing blanks of a memo.
bool isSame(const Value& a, const Value& b) {
    return a == b && a.text() == b.text();
}

} // namespace

Cursor::Cursor(std::shared_ptr<RowSource> rows, Buffering buffering)
    : rows_(std::move(rows)), blank_(rows_->structure()), buffering_(buffering) {}

Result<Cursor> Cursor::over(std::shared_ptr<RowSource> rows, Buffering buffering) {
    Cursor cursor{std::move(rows), buffering};
    TRY(cursor.first());
    return cursor;
}

Cursor Cursor::inMemory(const Structure& structure, const std::vector<std::vector<Value>>& rows) {
    std::vector<Row> held;
    held.reserve(rows.size());
    for (const std::vector<Value>& values : rows)
        held.emplace_back(structure, 0, values);
    return *over(std::make_shared<MemoryRows>(structure, std::move(held)));
}

/// A row of the source as the buffer makes it look.
std::optional<Row> Cursor::visible(Row row) const {
    if (const auto edit = state_->edits.find(row.number()); edit != state_->edits.end()) {
        // No row stands for a deleted one, and the walks that call this pass it over.
        if (edit->second.deleted)
            return {};
        row.set(edit->second.changes);
    }
    return row;
}

/// Forward from 0 gives the first of the new rows, and backward from below them all the last.
std::optional<Row> Cursor::newRowBeyond(RowNumber number, Direction direction) const {
    const auto& edits = state_->edits;
    // The edit of a new row is never marked deleted, since `remove` erases it, so `visible` has a
    // row here to hand to the filter.
    const auto shown = [&](const auto& edit) {
        return edit.first < 0 && (!filter_ || filter_(*visible(edit.second.asRead)));
    };
    if (direction == Direction::Forward) {
        // New rows count down, so going forward means going to smaller numbers: from -1 the
        // reverse search starts at -2, and from 0 at -1. The row itself need not be in the map, so
        // a new row that was just deleted still has a next one.
        const auto found = std::find_if(std::reverse_iterator{edits.lower_bound(number)}, edits.rend(), shown);
        return found == edits.rend() ? std::nullopt : visible(found->second.asRead);
    }
    const auto end = edits.lower_bound(0);
    // Backward means to larger numbers, from -2 to -1, and stops short of the edits of stored
    // rows, whose numbers are positive.
    const auto found = std::find_if(edits.upper_bound(number), end, shown);
    return found == end ? std::nullopt : visible(found->second.asRead);
}

Result<std::optional<Row>> Cursor::neighbour(const Row* of, Direction direction) const {
    const bool forward = direction == Direction::Forward;
    // The search starts among the new rows when it comes from one of them, or when it goes
    // backward from the very end.
    if (of ? of->number() < 0 : !forward) {
        if (std::optional<Row> row = newRowBeyond(of ? of->number() : INT64_MIN, direction); row || forward)
            return row;
        // Going backward past the first new row leads to the last stored one, which the source
        // gives for null.
        of = nullptr;
    }
    for (auto found = TRY(rows_->step(of, direction)); found; found = TRY(rows_->step(&*found, direction)))
        if (std::optional<Row> row = visible(*found); row && (!filter_ || filter_(*row)))
            return row;
    return forward ? newRowBeyond(0, direction) : std::nullopt;
}

Result<> Cursor::forEach(const std::function<void(const Row&)>& visit) const {
    for (auto row = TRY(neighbour(nullptr, Direction::Forward)); row; row = TRY(neighbour(&*row, Direction::Forward)))
        visit(*row);
    return {};
}

Result<std::vector<Row>> Cursor::rows() const {
    std::vector<Row> rows;
    TRY(forEach([&](const Row& row) { rows.push_back(row); }));
    return rows;
}

Result<std::int64_t> Cursor::count() const {
    std::int64_t count = 0;
    TRY(forEach([&](const Row&) { ++count; }));
    return count;
}

Result<> Cursor::leaveRow() {
    return buffering_ == Buffering::Row ? update() : Result<>{};
}

Result<bool> Cursor::moveTo(const std::function<Result<std::optional<Row>>()>& find) {
    // Under row buffering this writes the row, and a refusal there stops the move. `find` is a
    // function so that it runs afterwards: by then a new row has its stored number, and `row()` is
    // a place from which the source can step.
    TRY(leaveRow());
    state_->current = TRY(find());
    state_->currentDeleted = false;
    state_->atBeginning = false;
    return !atEnd();
}

Result<bool> Cursor::first() {
    // `moveTo` clears `atBeginning`, so it is set afterwards, and here only when there are no rows
    // at all.
    state_->atBeginning = !TRY(moveTo([&] { return neighbour(nullptr, Direction::Forward); }));
    return !atEnd();
}

Result<bool> Cursor::last() {
    state_->atBeginning = !TRY(moveTo([&] { return neighbour(nullptr, Direction::Backward); }));
    return !atEnd();
}

Result<bool> Cursor::next() {
    return !atEnd() && TRY(moveTo([&] { return neighbour(&row(), Direction::Forward); }));
}

Result<bool> Cursor::previous() {
    if (atEnd())
        return last();
    // With no row before this one, the move goes to the first row afresh. `reached` tells that
    // case from a real step back, as `moveTo` answers true for both.
    bool reached = false;
    TRY(moveTo([&]() -> Result<std::optional<Row>> {
        std::optional<Row> before = TRY(neighbour(&row(), Direction::Backward));
        reached = before.has_value();
        return reached ? std::move(before) : neighbour(nullptr, Direction::Forward);
    }));
    state_->atBeginning = !reached;
    return reached;
}

Result<bool> Cursor::goTo(RowNumber number) {
    // Leaving a new row writes it, which gives it another number.
    if (number < 0 && number == rowNumber() && hasRow())
        return true;
    return moveTo([&]() -> Result<std::optional<Row>> {
        // The edits are searched after the row was left, so a new row that has just been written
        // is no longer found under its negative number and the cursor goes to the end.
        if (const auto edit = state_->edits.find(number); number < 0)
            return edit == state_->edits.end() ? std::nullopt : visible(edit->second.asRead);
        std::optional<Row> found = TRY(rows_->fetch(number));
        return found ? visible(std::move(*found)) : std::nullopt;
    });
}

Result<std::optional<Row>> Cursor::firstFrom(const std::vector<Value>& key) const {
    if (rows_->orderFields().empty())
        return fail(Error::Invalid, CursorTexts::tr("a seek needs an order"));
    const std::optional<Row> found = TRY(rows_->seek(key));
    if (!found)
        return std::nullopt;
    // The source knows nothing of the buffer or the filter, so the row it finds may be hidden; the
    // walk then goes on from there.
    if (std::optional<Row> row = visible(*found); row && (!filter_ || filter_(*row)))
        return row;
    return neighbour(&*found, Direction::Forward);
}

Result<bool> Cursor::seekFrom(const std::vector<Value>& key) {
    return moveTo([&] { return firstFrom(key); });
}

Result<bool> Cursor::seek(const std::vector<Value>& key) {
    const std::vector<const Field*> fields = rows_->orderFields();
    if (key.empty() || key.size() > fields.size())
        return fail(Error::Invalid, CursorTexts::tr("a seek needs an order with a field for each value"));
    // Only as many fields as the key has values are compared: with an order on two fields, a key
    // of one value finds the first row that agrees in the first field.
    Changes values;
    for (std::size_t i = 0; i < key.size(); ++i)
        values.push_back({fields[i]->name, key[i]});
    return locate(values);
}

Result<bool> Cursor::locate(const Filter& wanted) {
    return moveTo([&]() -> Result<std::optional<Row>> {
        std::optional<Row> row = TRY(neighbour(nullptr, Direction::Forward));
        while (row && !wanted(*row))
            row = TRY(neighbour(&*row, Direction::Forward));
        return row;
    });
}

Result<bool> Cursor::locate(const Changes& values) {
    const std::vector<const Field*> order = rows_->orderFields();
    std::vector<Value> key;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const Field* field = TRY(structure().field(values[i].field));
        // The key takes the values that match the order's fields from the first on, without a gap.
        // For an order on A, B, C and values for A and C it holds A alone, and `match` checks C on
        // each row.
        if (key.size() == i && i < order.size() && order[i]->index == field->index)
            key.push_back(values[i].value);
    }
    if (key.empty())
        return locate([&](const Row& row) { return hasValues(row, values); });

    const auto match = [&](const Row& stored) {
        std::optional<Row> row = visible(stored);
        return row && hasValues(*row, values) && (!filter_ || filter_(*row)) ? row : std::nullopt;
    };
    // The walk ends where the stored key changes, so it compares the row as stored. `match` looks
    // at the row with its pending changes, and so passes over one whose key was altered in the
    // buffer.
    const Changes keyValues{values.begin(), values.begin() + std::ssize(key)};
    return moveTo([&]() -> Result<std::optional<Row>> {
        for (auto found = TRY(rows_->seek(key)); found && hasValues(*found, keyValues);
             found = TRY(rows_->step(&*found, Direction::Forward)))
            if (std::optional<Row> row = match(*found))
                return row;
        // The order knows nothing of pending keys.
        for (const auto& [number, edit] : state_->edits | std::views::reverse)
            if (std::optional<Row> row = match(edit.asRead))
                return row;
        return std::nullopt;
    });
}

Result<> Cursor::requery() {
    TRY(leaveRow());
    // Row buffering has written its changes by now, so this concerns table buffering. Without a
    // store the pending changes are dropped below.
    if (hasChanges() && rows_->store())
        return fail(Error::Invalid, CursorTexts::tr("cannot requery while changes wait to be written"));
    // The state is emptied in place and not replaced, because the rollback callbacks refer to this
    // very object.
    rememberForRollback();
    TRY(rows_->requery());
    *state_ = {};
    TRY(first());
    return {};
}

Result<> Cursor::setOrder(const QString& order) {
    return rows_->setOrder(order);
}

Result<> Cursor::setBuffering(Buffering buffering) {
    // A source that accepts no changes keeps them in the buffer for good, so they must not block
    // the switch.
    if (buffering != buffering_ && hasChanges() && rows_->acceptsChanges())
        return fail(Error::Invalid, CursorTexts::tr("cannot change the buffering while changes are pending"));
    buffering_ = buffering;
    return {};
}

Result<Changes> Cursor::fit(const Changes& changes) const {
    Changes fitted;
    for (const Change& change : changes) {
        const Field* field = TRY(structure().field(change.field));
        Value value = TRY(field->fit(change.value));
        // Takes the name from the field itself, so that `set` can find an earlier change to the
        // same field by comparing names.
        fitted.push_back({field->name, std::move(value)});
    }
    return fitted;
}

Cursor::Edit& Cursor::currentEdit() {
    // Adds an edit only if the row has none, so `asRead` stays the row as it was before its first
    // change. Callers therefore come here before they alter `current`.
    return state_->edits.try_emplace(rowNumber(), row()).first->second;
}

/// Makes a change in the buffer and, without buffering, writes it.
Result<> Cursor::edit(const std::function<void()>& change) {
    if (buffering_ != Buffering::None) {
        change();
        return {};
    }
    // Both the bookmark and the rollback memory are taken before the change: a refused write, or a
    // later rollback of a transaction already open, then leaves no trace of it.
    const Bookmark before = bookmark();
    rememberForRollback();
    change();
    Result<> written = write(Scope::AllRows, OnConflict::Overwrite);
    if (!written)
        restore(before);
    return written;
}

Result<> Cursor::set(const Changes& changes) {
    if (!hasRow())
        return fail(Error::Invalid, CursorTexts::tr("there is no current row to change"));
    // All values are fitted before the buffer is touched, so one that does not fit refuses the
    // whole set.
    const Changes fitted = TRY(fit(changes));
    return edit([&] {
        Edit& pending = currentEdit();
        for (const Change& change : fitted) {
            // A later value replaces the earlier one for its field. A new row keeps even values
            // equal to its blank ones, since there is no stored row that they could agree with.
            std::erase_if(pending.changes, [&](const Change& earlier) { return earlier.field == change.field; });
            // A buffered field that ends up as it was read is no change, and so no ground for a conflict.
            if (buffering_ == Buffering::None || rowNumber() < 0 || !isSame(change.value, pending.asRead[change.field]))
                pending.changes.push_back(change);
        }
        state_->current->set(fitted);
        // An edit without changes goes away, so that `hasChanges` is false again. A new row keeps
        // its edit even when empty, because the edit is all there is of it.
        if (pending.changes.empty() && rowNumber() > 0)
            state_->edits.erase(rowNumber());
    });
}

Result<> Cursor::append(const Changes& changes) {
    const Changes fitted = TRY(fit(changes));
    TRY(leaveRow());
    return edit([&] {
        // The row must be current before `currentEdit` is called, which files the edit under the
        // current number: -1 for the first new row, then -2.
        state_->current = Row{structure(), --state_->lastNew};
        state_->currentDeleted = state_->atBeginning = false;
        currentEdit().changes = fitted;
        state_->current->set(fitted);
    });
}

Result<> Cursor::remove() {
    if (!hasRow())
        return fail(Error::Invalid, CursorTexts::tr("there is no current row to delete"));
    return edit([&] {
        // The source has never seen a new row, so dropping its edit is all it takes. In both cases
        // `current` stays, as the place from which the next move starts.
        if (rowNumber() < 0)
            state_->edits.erase(rowNumber());
        else
            currentEdit().deleted = true;
        state_->currentDeleted = true;
    });
}

void Cursor::rememberForRollback() {
    // Outside a transaction there is nothing to roll back. The weak pointer lets the cursor end
    // before the transaction does; the callback then finds no state and does nothing.
    if (Transactional* store = rows_->store(); store && store->transactionDepth() > 0)
        store->onRollback([state = std::weak_ptr{state_}, before = bookmark()] {
            if (const std::shared_ptr<Bookmark> alive = state.lock())
                *alive = before;
        });
}

Result<> Cursor::update(Scope scope, OnConflict onConflict) {
    return hasChanges() ? write(scope, onConflict) : Result<>{};
}

Result<> Cursor::write(Scope scope, OnConflict onConflict) {
    // This counts as success, and the changes stay in the buffer, where reads go on showing them.
    if (!rows_->acceptsChanges())
        return {};
    // The numbers are gathered first because writing a row erases its edit from the map.
    std::vector<RowNumber> numbers;
    for (const auto& [number, edit] : state_->edits)
        if (scope == Scope::AllRows || number == rowNumber())
            numbers.push_back(number);
    // Deletes free their keys for the rows that follow.
    std::ranges::sort(numbers, {}, [&](RowNumber number) {
        // With row 7 deleted, 3 and 9 changed and two new rows, the order is 7, 3, 9, -1, -2. The
        // absolute value makes new rows go in as they were appended.
        return std::tuple{!state_->edits.at(number).deleted, number < 0, std::abs(number)};
    });

    std::optional<Transaction> transaction;
    if (rows_->store())
        transaction.emplace(*rows_->store());
    // Has to follow the start of the transaction, since it remembers nothing at depth 0. What it
    // keeps are the edits still pending, which a failure below brings back.
    rememberForRollback();
    for (const RowNumber number : numbers)
        TRY(write(number, onConflict));
    return transaction ? transaction->commit() : Result<>{};
}

Result<> Cursor::write(RowNumber number, OnConflict onConflict) {
    const Edit& edit = state_->edits.at(number);
    if (edit.deleted) {
        TRY(rows_->remove(edit.asRead, onConflict));
    } else {
        Row written =
            TRY(number < 0 ? rows_->insert(edit.changes) : rows_->update(edit.asRead, edit.changes, onConflict));
        // The current row takes what the source returned, so a new row swaps its negative number
        // for the stored one.
        if (number == rowNumber())
            state_->current = std::move(written);
    }
    state_->edits.erase(number);
    return {};
}

Result<> Cursor::holdCurrent() {
    if (atEnd() || rowNumber() < 0)
        return {};
    // The source needs the row as it was read to tell whether someone else changed it; `row()` may
    // already contain our own changes.
    const auto edit = state_->edits.find(rowNumber());
    return rows_->hold(edit == state_->edits.end() ? row() : edit->second.asRead);
}

Result<bool> Cursor::stillAsRead() const {
    std::optional<std::vector<Row>> now = TRY(rows_->reread());
    if (!now)
        return true;
    const auto same = [&](const Row& a, const Row& b) {
        // Two empty values count as the same even where `==` tells them apart.
        return std::ranges::all_of(structure().fields(), [&](const Field& field) {
            const Value one = a.value(field), other = b.value(field);
            return one == other || (one.isEmpty() && other.isEmpty());
        });
    };
    // Steps through the source itself, so the buffer and the filter play no part. Each row read
    // strikes one equal row off the new list, whatever its position: A, A against A, B fails at
    // the second A, and rows left over at the end are additions.
    for (std::optional<Row> read = TRY(rows_->step(nullptr, Direction::Forward)); read;
         read = TRY(rows_->step(&*read, Direction::Forward))) {
        const auto found = std::ranges::find_if(*now, [&](const Row& stored) { return same(*read, stored); });
        if (found == now->end())
            return false;
        now->erase(found);
    }
    return now->empty();
}

void Cursor::revert(Scope scope) {
    // The current row is put back from its edit before all edits are cleared, as only the edit
    // still has the values that were read. A stored row marked as deleted becomes usable again.
    if (const auto edit = state_->edits.find(rowNumber()); edit != state_->edits.end()) {
        state_->current = edit->first < 0 ? std::nullopt : std::optional{edit->second.asRead};
        state_->currentDeleted = false;
        state_->edits.erase(edit);
    }
    if (scope == Scope::AllRows)
        state_->edits.clear();
}

} // namespace qn
