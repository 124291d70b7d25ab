#pragma once

#include "platform/table/row_source.h"
#include "platform/table/table.h"

namespace qn {

/// A record with its memos.
Result<Row> rowOf(Table& table, Record record);

/// Writes a cursor's changes to a local table.
class TableWriteBack final : public WriteBack {
public:
    /// With key fields, a row that was deleted and entered again is found by them.
    explicit TableWriteBack(std::shared_ptr<Table> table, std::vector<const Field*> keyFields = {})
        : table_(std::move(table)), keyFields_(std::move(keyFields)) {}

    Transactional& store() override;
    Result<Row> insert(const Changes& changes) override;
    Result<Row> update(const Row& asRead, const Changes& changes, OnConflict onConflict) override;
    Result<> remove(const Row& asRead, OnConflict onConflict) override;
    Result<> hold(const Row& asRead) override;

private:
    Result<std::optional<Record>> claim(const Row& asRead);
    bool hasKeyOf(const Record& record, const Row& asRead) const;
    std::unexpected<Error> conflict(const Row& asRead, const QString& what) const;

    std::shared_ptr<Table> table_;
    std::vector<const Field*> keyFields_;
};

/// The rows of a table, read as a cursor reaches them: all, or those from some value of a field on.
class TableRows final : public RowSource {
public:
    TableRows(std::shared_ptr<Table> table, std::unique_ptr<WriteBack> writeBack);
    /// The lowest value is asked for at each `requery`.
    void startAt(const Field& field, std::function<Value()> lowest);
    /// The order that the empty name stands for.
    void setNaturalOrder(const Tag& tag) { order_ = naturalOrder_ = tag; }

    const Structure& structure() const override { return structure_; }
    Result<std::optional<Row>> step(const Row* from, Direction direction) override;
    Result<std::optional<Row>> fetch(RowNumber number) override;
    Result<std::optional<Row>> seek(std::span<const Value> key) override;
    Result<> setOrder(const QString& order) override;
    std::vector<const Field*> orderFields() const override;
    Result<> requery() override;

    bool acceptsChanges() const override { return writeBack_ != nullptr; }
    Transactional* store() const override { return writeBack_ ? &writeBack_->store() : nullptr; }
    Result<Row> insert(const Changes& changes) override { return writeBack_->insert(changes); }
    Result<Row> update(const Row& asRead, const Changes& changes, OnConflict onConflict) override {
        return writeBack_->update(asRead, changes, onConflict);
    }
    Result<> remove(const Row& asRead, OnConflict onConflict) override {
        return writeBack_->remove(asRead, onConflict);
    }
    Result<> hold(const Row& asRead) override { return writeBack_ ? writeBack_->hold(asRead) : Result<>{}; }

private:
    Result<> checkStructure() const;
    bool includes(const Record& record) const;
    Direction inTag(Direction direction) const;
    Result<std::optional<Row>> firstIn(KeyRange range, Direction direction);

    std::shared_ptr<Table> table_;
    Structure structure_;
    std::unique_ptr<WriteBack> writeBack_;
    std::optional<Tag> order_;
    std::optional<Tag> naturalOrder_;
    const Field* startField_ = nullptr;
    std::function<Value()> askLowest_;
    Value lowest_;
};

} // namespace qn
