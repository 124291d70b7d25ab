#pragma once

#include "platform/table/row_source.h"

#include <memory>

namespace qn {

/// Rows held in memory and numbered from 1: a list of the program's own, or the result of a query that can be run
/// again and may have its changes written back. Its order is a list of fields, as "recpdate desc, recpno".
class MemoryRows final : public RowSource, public std::enable_shared_from_this<MemoryRows> {
public:
    using Query = std::function<Result<std::vector<Row>>()>;

    explicit MemoryRows(Structure structure, std::vector<Row> rows = {});
    /// Holds no row until `requery`.
    MemoryRows(Structure structure, Query query, std::unique_ptr<WriteBack> writeBack = {});

    const Structure& structure() const override { return structure_; }
    Result<std::optional<Row>> step(const Row* from, Direction direction) override;
    Result<std::optional<Row>> fetch(RowNumber number) override;
    Result<std::optional<Row>> seek(std::span<const Value> key) override;
    Result<> setOrder(const QString& order) override;
    std::vector<const Field*> orderFields() const override;
    Result<> requery() override;

    bool acceptsChanges() const override { return true; }
    Transactional* store() const override { return writeBack_ ? &writeBack_->store() : nullptr; }
    Result<Row> insert(const Changes& changes) override;
    Result<Row> update(const Row& asRead, const Changes& changes, OnConflict onConflict) override;
    Result<> remove(const Row& asRead, OnConflict onConflict) override;
    Result<> hold(const Row& asRead) override { return writeBack_ ? writeBack_->hold(asRead) : Result<>{}; }
    Result<std::optional<std::vector<Row>>> reread() const override;

private:
    struct Slot {
        Row row;
        bool live = true;
    };
    struct SortKey {
        const Field* field = nullptr;
        bool descending = false;
    };

    void assign(std::vector<Row> rows);
    Row keep(RowNumber number, Slot slot);
    void onRollback(std::function<void(MemoryRows&)> undo);
    std::weak_ordering compare(const Row& row, std::span<const Value> key) const;
    void sort();
    std::optional<Row> firstLive(std::ptrdiff_t place, Direction direction) const;

    Structure structure_;
    Query query_;
    std::unique_ptr<WriteBack> writeBack_;
    std::vector<Slot> slots_;
    std::vector<SortKey> order_;
    // With an order: the slot at each place and the place of each slot, worked out again after a change.
    std::vector<std::size_t> slotAt_;
    std::vector<std::size_t> placeOf_;
    bool sorted_ = false;
};

} // namespace qn
