/*
 * Keeps rows in `slots_`, where row number n sits at index n - 1, and walks them in stored or
 * sorted order. Changes go through the write-back first, if there is one, and then through `keep`,
 * which stores the result and registers its undo. Changes to the slots or the order clear
 * `sorted_` where places may shift, and `step` and `seek` sort again when next called. Removed
 * rows stay as dead slots, so the other numbers hold until the rows are next assigned.
 */
#include "platform/table/memory_rows.h"

#include <algorithm>
#include <numeric>

namespace qn {

MemoryRows::MemoryRows(Structure structure, std::vector<Row> rows) : structure_(std::move(structure)) {
    assign(std::move(rows));
}

MemoryRows::MemoryRows(Structure structure, Query query, std::unique_ptr<WriteBack> writeBack)
    : structure_(std::move(structure)), query_(std::move(query)), writeBack_(std::move(writeBack)) {}

// Numbers the rows by position, overwriting any number they came with.
void MemoryRows::assign(std::vector<Row> rows) {
    slots_.clear();
    for (Row& row : rows) {
        row.setNumber(std::ssize(slots_) + 1);
        slots_.push_back({std::move(row)});
    }
    sorted_ = false;
}

Result<> MemoryRows::requery() {
    if (!query_)
        return {};
    // The query runs before anything is touched, so a failed one leaves the former rows in place.
    std::vector<Row> rows = TRY(query_());
    onRollback([former = slots_](MemoryRows& self) { self.slots_ = former; });
    assign(std::move(rows));
    return {};
}

Result<std::optional<std::vector<Row>>> MemoryRows::reread() const {
    if (!query_)
        return std::nullopt;
    return TRY(query_());
}

Result<> MemoryRows::setOrder(const QString& order) {
    std::vector<SortKey> keys;
    for (const QString& term : order.split(u',', Qt::SkipEmptyParts)) {
        const QString words = term.simplified().toLower();
        const bool descending = words.endsWith(" desc");
        const Field* field = TRY(structure_.field(descending ? words.chopped(5) : words));
        keys.push_back({field, descending});
    }
    // Replaced only after each term has named a known field; a bad term leaves the former order
    // standing.
    order_ = std::move(keys);
    sorted_ = false;
    return {};
}

std::vector<const Field*> MemoryRows::orderFields() const {
    std::vector<const Field*> fields;
    std::ranges::transform(order_, std::back_inserter(fields), &SortKey::field);
    return fields;
}

// Compares only as many fields as both sides have. With the order "a, b" and a key of one value,
// rows that share that value of `a` are all equivalent, whatever their `b`.
std::weak_ordering MemoryRows::compare(const Row& row, std::span<const Value> key) const {
    for (std::size_t i = 0; i < std::min(key.size(), order_.size()); ++i)
        if (const std::weak_ordering order = row.value(*order_[i].field) <=> key[i]; order != 0)
            return order_[i].descending ? 0 <=> order : order;
    return std::weak_ordering::equivalent;
}

// Does nothing without an order, when `slotAt_` is not used to find rows. Otherwise the keys 30,
// 10, 20 in slots 0 to 2 give `slotAt_` {1, 2, 0} and `placeOf_` {2, 0, 1}.
void MemoryRows::sort() {
    if (order_.empty() || std::exchange(sorted_, true))
        return;
    std::vector<std::vector<Value>> keys(slots_.size());
    for (std::size_t i = 0; i < slots_.size(); ++i)
        for (const SortKey& key : order_)
            keys[i].push_back(slots_[i].row.value(*key.field));
    slotAt_.resize(slots_.size());
    std::iota(slotAt_.begin(), slotAt_.end(), 0);
    // Stable, so rows with equal keys keep their stored order.
    std::ranges::stable_sort(slotAt_,
                             [&](std::size_t a, std::size_t b) { return compare(slots_[a].row, keys[b]) < 0; });
    placeOf_.resize(slots_.size());
    for (std::size_t place = 0; place < slotAt_.size(); ++place)
        placeOf_[slotAt_[place]] = place;
}

// Accepts a place just outside either end, as `step` passes after the last or before the first
// row, and then finds nothing.
std::optional<Row> MemoryRows::firstLive(std::ptrdiff_t place, Direction direction) const {
    for (; place >= 0 && place < std::ssize(slots_); place += direction == Direction::Forward ? 1 : -1)
        if (const Slot& slot = slots_[order_.empty() ? place : slotAt_[place]]; slot.live)
            return slot.row;
    return {};
}

Result<std::optional<Row>> MemoryRows::step(const Row* from, Direction direction) {
    sort();
    const bool forward = direction == Direction::Forward;
    if (!from)
        return firstLive(forward ? 0 : std::ssize(slots_) - 1, direction);
    // A number outside the slots counts as past the end: forward finds nothing, backward starts at
    // the last live row.
    if (from->number() < 1 || from->number() > std::ssize(slots_))
        return forward ? std::nullopt : firstLive(std::ssize(slots_) - 1, direction);
    // Only the number of `from` is used, so stepping also works from a row that has since been
    // removed.
    const std::ptrdiff_t place = order_.empty() ? from->number() - 1 : std::ptrdiff_t(placeOf_[from->number() - 1]);
    return firstLive(place + (forward ? 1 : -1), direction);
}

Result<std::optional<Row>> MemoryRows::fetch(RowNumber number) {
    if (number < 1 || number > std::ssize(slots_) || !slots_[number - 1].live)
        return std::nullopt;
    return slots_[number - 1].row;
}

// Gives the first live row at or after the key, which need not match it. Without an order all rows
// compare equivalent, so this is the first live row.
Result<std::optional<Row>> MemoryRows::seek(std::span<const Value> key) {
    sort();
    const auto found =
        std::ranges::partition_point(slotAt_, [&](std::size_t slot) { return compare(slots_[slot].row, key) < 0; });
    return firstLive(found - slotAt_.begin(), Direction::Forward);
}

void MemoryRows::onRollback(std::function<void(MemoryRows&)> undo) {
    if (!store())
        return;
    // The weak pointer lets the rows be destroyed before the transaction ends; the undo then does
    // nothing. It also means that the object must be owned by a `shared_ptr` for undo to work.
    store()->onRollback([weak = weak_from_this(), undo = std::move(undo)] {
        if (const std::shared_ptr<MemoryRows> self = weak.lock()) {
            undo(*self);
            self->sorted_ = false;
        }
    });
}

Row MemoryRows::keep(RowNumber number, Slot slot) {
    slot.row.setNumber(number);
    if (number > std::ssize(slots_)) {
        // Drops whatever slot is last, so it relies on later changes having been undone first.
        onRollback([](MemoryRows& self) { self.slots_.pop_back(); });
        slots_.push_back(slot);
        sorted_ = false;
        return slot.row;
    }
    const Slot& former = slots_[number - 1];
    onRollback([number, former](MemoryRows& self) { self.slots_[number - 1] = former; });
    // The sorted places survive a change that leaves every order field equal. This must run before
    // the slot is overwritten, because `former` refers to it.
    for (const SortKey& key : order_)
        sorted_ = sorted_ && former.row.value(*key.field) == slot.row.value(*key.field);
    slots_[number - 1] = slot;
    return slot.row;
}

Result<Row> MemoryRows::insert(const Changes& changes) {
    Row row{structure_};
    row.set(changes);
    // The row that the write-back returns replaces the one built here; if it fails, nothing is
    // kept.
    if (writeBack_)
        row = TRY(writeBack_->insert(changes));
    return keep(std::ssize(slots_) + 1, {std::move(row)});
}

Result<Row> MemoryRows::update(const Row& asRead, const Changes& changes, OnConflict onConflict) {
    Row row = asRead;
    row.set(changes);
    if (writeBack_)
        row = TRY(writeBack_->update(asRead, changes, onConflict));
    return keep(asRead.number(), {std::move(row)});
}

Result<> MemoryRows::remove(const Row& asRead, OnConflict onConflict) {
    if (writeBack_)
        TRY(writeBack_->remove(asRead, onConflict));
    // The slot is marked dead, not erased, which would shift the numbers of the rows after it.
    keep(asRead.number(), {asRead, false});
    return {};
}

} // namespace qn
