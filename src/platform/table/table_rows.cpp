/*
 * Gives a cursor the rows of a local table one at a time and writes its changes back. `TableRows`
 * walks a tag's entries or, without an order, the row numbers; it passes over deleted rows and
 * those below a lowest value, and `rowOf` adds the memos to each hit. `TableWriteBack` starts each
 * update, removal or hold by claiming the row the caller read and checking that its key still
 * agrees. A lowest value given to `startAt` takes effect only at the next `requery`.
 */
#include "platform/table/table_rows.h"

#include "platform/base/text.h"
#include "platform/base/tr.h"
#include "platform/table/workspace.h"

#include <algorithm>

namespace qn {

namespace {
struct TableRowsTexts {
    Q_DECLARE_TR_FUNCTIONS(TableRowsTexts)
};
} // namespace

Result<Row> rowOf(Table& table, Record record) {
    Row row{table.structure(), std::move(record)};
    // Only memo fields with a block other than 0 are fetched from the table; the rest keep what
    // the record gives.
    for (const Field& field : table.structure().fields())
        if (field.isInMemoFile() && row.stored().memoBlock(field) != 0)
            row.set(field, TRY(table.value(row.stored(), field)));
    return row;
}

Transactional& TableWriteBack::store() {
    return table_->workspace();
}

// Without key fields `all_of` runs over nothing and is true, so any record that is not deleted
// passes.
bool TableWriteBack::hasKeyOf(const Record& record, const Row& asRead) const {
    return !record.isDeleted() &&
           std::ranges::all_of(keyFields_, [&](const Field* key) { return record.value(*key) == asRead.value(*key); });
}

// Tries the old row number first. If the record there is deleted or has another key, the key is
// looked for elsewhere: a row read as number 7, deleted and entered again as number 12, is claimed
// as 12. An empty result means that no such row was found, which is not an error here.
Result<std::optional<Record>> TableWriteBack::claim(const Row& asRead) {
    if (Record record = TRY(table_->claim(asRead.stored().number)); hasKeyOf(record, asRead))
        return record;
    if (keyFields_.empty())
        return std::nullopt;
    const Field& leading = *keyFields_.front();
    // The select goes by the first key field alone, so the whole key is compared for each
    // candidate. It is compared again after the claim, because the record may have changed since
    // the select.
    for (const Record& candidate : TRY(table_->select(leading, asRead.value(leading))))
        if (hasKeyOf(candidate, asRead))
            if (Record record = TRY(table_->claim(candidate.number)); hasKeyOf(record, asRead))
                return record;
    return std::nullopt;
}

std::unexpected<Error> TableWriteBack::conflict(const Row& asRead, const QString& what) const {
    // In the words of the table's fields, as the key refusals name the row: "invoice number 'AB3'".
    QStringList key;
    for (const Field* field : keyFields_) {
        const Value value = asRead.value(*field);
        key << table_->workspace().captionOf(table_->name(), field->name) + u' ' +
                   (value.type() == Value::Type::Text ? u'\'' + trimRight(value.text()) + u'\'' : value.toString());
    }
    const QString row = key.isEmpty() ? TableRowsTexts::tr("record %1").arg(asRead.stored().number)
                                      : key.join(TableRowsTexts::tr(" and "));
    return fail(
        Error::Conflict,
        TableRowsTexts::tr("%1: another program or station has changed %2 of the record with %3; read the record again")
            .arg(table_->path(), what, row));
}

// Reads the appended record back, so that the caller gets the row as the table holds it, with its
// number.
Result<Row> TableWriteBack::insert(const Changes& changes) {
    return rowOf(*table_, TRY(table_->read(TRY(table_->append(changes)))));
}

Result<Row> TableWriteBack::update(const Row& asRead, const Changes& changes, OnConflict onConflict) {
    const std::optional<Record> record = TRY(claim(asRead));
    if (!record)
        return conflict(asRead, TableRowsTexts::tr("the key or the deleted mark"));
    // Only the fields about to be written are compared, so a change made elsewhere to another
    // field is no conflict. Unless `onConflict` is `Fail`, the loop runs over an empty list and
    // the changes are written regardless.
    for (const Change& change : onConflict == OnConflict::Fail ? changes : Changes{}) {
        const Field& field = *TRY(table_->field(change.field));
        if (TRY(table_->value(*record, field)) != asRead.value(field.name))
            return conflict(
                asRead,
                TableRowsTexts::tr("the field %1").arg(table_->workspace().captionOf(table_->name(), field.name)));
    }
    TRY(table_->update(record->number, changes));
    return rowOf(*table_, TRY(table_->read(record->number)));
}

Result<> TableWriteBack::hold(const Row& asRead) {
    if (!TRY(claim(asRead)))
        return conflict(asRead, TableRowsTexts::tr("the key or the deleted mark"));
    return {};
}

Result<> TableWriteBack::remove(const Row& asRead, OnConflict onConflict) {
    if (const std::optional<Record> record = TRY(claim(asRead)))
        return table_->setDeleted(record->number);
    // A row that can no longer be found counts as removed, unless the caller asked to fail.
    if (onConflict == OnConflict::Fail)
        return conflict(asRead, TableRowsTexts::tr("the key or the deleted mark"));
    return {};
}

TableRows::TableRows(std::shared_ptr<Table> table, std::unique_ptr<WriteBack> writeBack)
    : table_(std::move(table)), structure_(table_->structure()), writeBack_(std::move(writeBack)) {}

void TableRows::startAt(const Field& field, std::function<Value()> lowest) {
    startField_ = &field;
    askLowest_ = std::move(lowest);
}

// The lowest value then stays fixed until the next call, so the set of rows does not shift in the
// middle of a walk.
Result<> TableRows::requery() {
    lowest_ = askLowest_ ? askLowest_() : Value{};
    return {};
}

// Compares the addresses of the field lists, not their contents, so it is about the same list and
// not an equal one.
Result<> TableRows::checkStructure() const {
    if (&structure_.fields() != &table_->structure().fields())
        return fail(Error::Conflict,
                    TableRowsTexts::tr("%1: the table was made anew while a cursor stood on it").arg(table_->path()));
    return {};
}

bool TableRows::includes(const Record& record) const {
    // `startField_` is null until `startAt`, but `lowest_` is empty until then too, so the pointer
    // is not followed.
    return !record.isDeleted() && (lowest_.isEmpty() || record.value(*startField_) >= lowest_);
}

Direction TableRows::inTag(Direction direction) const {
    if (!order_->definition().descending)
        return direction;
    return direction == Direction::Forward ? Direction::Backward : Direction::Forward;
}

// Reads one entry at a time and moves the range past each record that `includes` refuses, until
// one passes or nothing is left. Raising `low` only saves reading: with values 1 to 9 and a lowest
// value of 5, a forward search begins at 5. `includes` must still compare, since keys are coarser
// than values.
Result<std::optional<Row>> TableRows::firstIn(KeyRange range, Direction direction) {
    if (!lowest_.isEmpty() && order_->leadsWith(*startField_))
        range.low = std::max(range.low, order_->range({&lowest_, 1}, {}).low);
    while (true) {
        std::vector<Record> found = TRY(table_->find(*order_, range, direction, 1));
        if (found.empty())
            return std::nullopt;
        if (includes(found.front()))
            return TRY(rowOf(*table_, std::move(found.front())));
        range = range.beyond(order_->entry(found.front()), direction);
    }
}

Result<std::optional<Row>> TableRows::step(const Row* from, Direction direction) {
    TRY(checkStructure());
    if (order_) {
        const Direction way = inTag(direction);
        // The place in the tag is worked out from the record as it was read, so the row need not
        // still have that entry.
        return firstIn(from ? KeyRange{}.beyond(order_->entry(from->stored()), way) : KeyRange{}, way);
    }
    const bool forward = direction == Direction::Forward;
    const RowNumber start = from ? from->number() + (forward ? 1 : -1) : forward ? 1 : INT64_MAX;
    std::optional<Record> found;
    // Returning false ends the scan at the first row that passes. From row 5 the scan starts at 6
    // or at 4.
    const auto take = [&](const Record& record) {
        if (includes(record))
            found = record;
        return !found;
    };
    TRY(table_->scan(take, start, direction));
    if (!found)
        return std::nullopt;
    return TRY(rowOf(*table_, std::move(*found)));
}

Result<std::optional<Row>> TableRows::fetch(RowNumber number) {
    TRY(checkStructure());
    if (number < 1 || number > TRY(table_->rowCount()))
        return std::nullopt;
    Record record = TRY(table_->read(number));
    if (!includes(record))
        return std::nullopt;
    return TRY(rowOf(*table_, std::move(record)));
}

Result<std::optional<Row>> TableRows::seek(std::span<const Value> key) {
    TRY(checkStructure());
    // In a descending tag the key is the upper end, as forward runs down the entries. Over 3, 5
    // and 8, a seek for 6 gives 5 there and 8 in an ascending tag. An order must be set.
    const KeyRange range = order_->definition().descending ? order_->range({}, key) : order_->range(key, {});
    return firstIn(range, inTag(Direction::Forward));
}

Result<> TableRows::setOrder(const QString& order) {
    if (order.isEmpty()) {
        order_ = naturalOrder_;
        return {};
    }
    Result<Tag> tag = table_->tag(order);
    // A name that is no tag may be a field that some tag leads with. If neither fits, the error
    // from the tag lookup is returned and the order stays as it was.
    if (const Field* field = structure_.find(order); !tag && field)
        if (std::optional<Tag> leading = TRY(table_->tagOn(*field)))
            tag = std::move(*leading);
    order_ = TRY(std::move(tag));
    return {};
}

std::vector<const Field*> TableRows::orderFields() const {
    return order_ ? order_->fields() : std::vector<const Field*>{};
}

} // namespace qn
