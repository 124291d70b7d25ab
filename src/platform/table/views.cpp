/*
 * Opens cursors over a whole table or over the rows a view picks. Where a tag fits the view,
 * `TableRows` reads through it row by row; otherwise `query` selects, loads and sorts all the rows
 * for `MemoryRows`. Either way the parameter is passed on as a function, not as a value, so it can
 * be asked for again later. Changes go through a `TableWriteBack`, which a view gets only if it
 * sends updates.
 */
#include "platform/base/text.h"
#include "platform/table/memory_rows.h"
#include "platform/table/table_rows.h"
#include "platform/table/workspace.h"

#include <algorithm>

namespace qn {
namespace {

using Rows = ViewDefinition::Rows;

Result<std::vector<const Field*>> fieldsNamed(const Table& table, const QStringList& names) {
    std::vector<const Field*> fields;
    for (const QString& name : names)
        fields.push_back(TRY(table.field(name)));
    return fields;
}

Result<std::vector<Record>> selectRecords(Table& table, Rows rows, const Field& field, const Value& parameter) {
    switch (rows) {
    case Rows::None:
        return std::vector<Record>{};
    case Rows::EqualToParameter:
        return table.select(field, parameter);
    case Rows::FromParameter:
        // An empty parameter leaves the lower end open too, so all values qualify.
        return table.select(field, parameter.isEmpty() ? Value{} : parameter, {});
    case Rows::BeginningWithParameter: {
        // A key as wide as the field is a whole key, trailing blanks and all: "B1" filled to the width is not "B10".
        if (field.texts().width(parameter.text()) >= field.width)
            return table.select(field, parameter);
        // In a field 4 wide, "B1" selects from "B1" to "B1" followed by two bytes of 0xFF, which
        // takes in "B10" and "B1Z". The bounds are passed as bytes so that they are not converted
        // to sort keys a second time.
        const QByteArray prefix = QByteArray::fromStdString(field.texts().sortKey(trimRight(parameter.text())));
        return table.select(field, prefix, prefix.leftJustified(field.width, '\xFF'));
    }
    default:
        std::vector<Record> records;
        TRY(table.scan([&](const Record& record) {
            if (rows == Rows::All || !record.value(field).isEmpty())
                records.push_back(record);
            return true;
        }));
        return records;
    }
}

Result<std::vector<Row>> query(Table& table, Rows wanted, const Field& field, const Value& parameter,
                               const std::vector<const Field*>& order) {
    std::vector<std::pair<std::vector<Value>, Row>> keyed;
    for (Record& record : TRY(selectRecords(table, wanted, field, parameter))) {
        std::vector<Value> key;
        // The sort key is taken before the record is moved into its row.
        std::ranges::transform(order, std::back_inserter(key), [&](const Field* part) { return record.value(*part); });
        keyed.emplace_back(std::move(key), TRY(rowOf(table, std::move(record))));
    }
    // Only the keys are compared, and rows with equal keys stay in the order in which they were
    // selected. With no order fields all keys are equal, so nothing moves.
    std::ranges::stable_sort(keyed, [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Row> rows;
    rows.reserve(keyed.size());
    for (auto& [key, row] : keyed)
        rows.push_back(std::move(row));
    return rows;
}

/// The tag through which a view can be read row by row.
Result<std::optional<Tag>> tagFor(Table& table, const ViewDefinition& view, const std::vector<const Field*>& order) {
    // A start value can use the tag only if the view is ordered by that same field.
    const bool startsAtOrder = view.rows == Rows::FromParameter && view.order == QStringList{view.field};
    if (order.size() != 1 || (view.rows != Rows::All && !startsAtOrder))
        return std::nullopt;
    const std::optional<Tag> tag = TRY(table.tagOn(*order.front()));
    // A descending tag would give the rows in the reverse of the ascending order that `query`
    // makes.
    return tag && !tag->definition().descending ? tag : std::nullopt;
}

} // namespace

Result<Cursor> cursorOver(std::shared_ptr<Table> table) {
    // Made without key fields, so a row is found again by its number alone.
    auto writeBack = std::make_unique<TableWriteBack>(table);
    return Cursor::over(std::make_shared<TableRows>(std::move(table), std::move(writeBack)));
}

Result<Cursor> cursorOver(std::shared_ptr<Table> table, const ViewDefinition& view, ViewParameter parameter) {
    // Taken now, because `table` has been moved away by the time `MemoryRows` needs it.
    const Structure structure = table->structure();
    const Field* field = view.field.isEmpty() ? &structure.fields().front() : TRY(table->field(view.field));
    const std::vector<const Field*> order = TRY(fieldsNamed(*table, view.order));
    std::unique_ptr<WriteBack> writeBack;
    if (view.sendUpdates)
        writeBack = std::make_unique<TableWriteBack>(table, TRY(fieldsNamed(*table, view.keyFields)));
    if (!parameter)
        parameter = [] { return Value{}; };

    std::shared_ptr<RowSource> rows;
    if (const std::optional<Tag> tag = TRY(tagFor(*table, view, order))) {
        const auto ordered = std::make_shared<TableRows>(std::move(table), std::move(writeBack));
        ordered->setNaturalOrder(*tag);
        if (view.rows == Rows::FromParameter)
            ordered->startAt(*field, std::move(parameter));
        rows = ordered;
    } else {
        auto run = [table = std::move(table), wanted = view.rows, field, parameter = std::move(parameter), order] {
            return query(*table, wanted, *field, parameter(), order);
        };
        rows = std::make_shared<MemoryRows>(structure, std::move(run), std::move(writeBack));
    }
    // Must come before the cursor is made: until then `TableRows` has no lowest value and would
    // let every live row through.
    TRY(rows->requery());
    return Cursor::over(std::move(rows), Buffering::Row);
}

} // namespace qn
