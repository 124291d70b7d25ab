/*
 * Reads the host's tables from local files or from the server, as fixed when the catalogue is
 * made. Row reads part in `rows` and statements in `ask`, and the look-ups of goods build on
 * these. A single value on the server takes a route of its own, through the getsqlname family.
 * Server errors are reported quietly and reach the caller as one common message. Opened tables and
 * goods names are kept for the life of the catalogue.
 */
#include "sales/catalogue.h"

#include "core/look_ups.h"
#include "core/messages.h"
#include "core/runtime.h"
#include "core/server_access.h"
#include "platform/base/text.h"
#include "platform/table/table_rows.h"

#include <algorithm>

namespace qn::sales {
namespace {

// An empty list of keys gives false here, which is why no keys means all rows and not none.
bool findsNothing(const Changes& keys) {
    return std::ranges::any_of(keys, [](const Change& key) {
        return key.value.isNull() || (key.value.type() == Value::Type::Text && key.value.isEmpty());
    });
}

// Blanks are cut on the right only: "A1  " is asked for as "A1", while " A1" keeps its leading
// blank.
Value parameter(const Change& key) {
    return key.value.type() == Value::Type::Text ? trimRight(key.value.text()) : key.value;
}

// The list is taken by value so that the key fields can be added. Callers rely on this: localRows
// dereferences what structure.find gives for a key without a test of its own.
Result<> require(const QString& table, const Structure& structure, const Changes& keys, QStringList fields) {
    for (const Change& key : keys)
        fields << key.field;
    const Result<> present = structure.require(fields);
    return present ? present : fail(table, present.error());
}

template <typename T>
Result<T> fromServer(Result<T> answer) {
    if (answer)
        return answer;
    // The cause is reported here because the caller sees only `noConnection`, the text that
    // `reworded` compares with.
    reportQuietly(answer.error());
    return fail(Error::Failed, noConnection);
}

Result<Value> insistOnServer(Runtime& runtime, const QString& table, const Changes& keys, const QString& field) {
    // Takes one to three keys; a fourth would not be passed on.
    switch (keys.size()) {
    case 1:
        return getsqlname(runtime, parameter(keys[0]), table, keys[0].field, field, field);
    case 2:
        return get2sqlname(runtime, parameter(keys[0]), parameter(keys[1]), table, keys[0].field, keys[1].field, field,
                           field);
    default:
        return get3sqlname(runtime, parameter(keys.at(0)), parameter(keys[1]), parameter(keys[2]), table, keys[0].field,
                           keys[1].field, keys[2].field, field, field);
    }
}

} // namespace

Result<std::shared_ptr<Table>> Catalogue::open(HostTable table) {
    // This is a reference into the map, so filling it also remembers the table. A table that the
    // runtime's cursors already have is preferred to opening one. After a failure the entry stays
    // null and the next call tries again.
    std::shared_ptr<Table>& held = open_[table.name];
    if (!held)
        held = runtime_.cursors().table(table.name);
    if (!held)
        held = TRY(runtime_.tables().open(table.name));
    return held;
}

Result<std::vector<Row>> Catalogue::localRows(HostTable name, const Changes& keys, const QStringList& fields) {
    const std::shared_ptr<Table> table = TRY(open(name));
    const Structure& structure = table->structure();
    TRY(require(name.name, structure, keys, fields));
    if (keys.empty())
        return TRY(cursorOver(table)).rows();

    std::vector<Row> found;
    if (findsNothing(keys))
        return found;
    // The select narrows by the first key alone, so the most selective key belongs in front. The
    // loop then compares all keys, and only records that match become rows.
    for (Record& record : TRY(table->select(*structure.find(keys.front().field), keys.front().value)))
        if (std::ranges::all_of(
                keys, [&](const Change& key) { return record.value(*structure.find(key.field)) == key.value; }))
            found.push_back(TRY(rowOf(*table, std::move(record))));
    return found;
}

Result<std::vector<Row>> Catalogue::serverRows(HostTable table, const Changes& keys, const QStringList& fields) {
    if (findsNothing(keys))
        return std::vector<Row>{};
    QString statement = "select * from " + nameOf(table);
    Parameters values;
    for (const Change& key : keys) {
        // A field name cannot be bound as a parameter and goes into the statement itself, so it is
        // checked first. Two keys on goods give "select * from st_goods where goodno = ? and
        // gbarcode = ?", with the values bound in the same order.
        TRY(checkSqlName(key.field));
        statement += (values.empty() ? " where " : " and ") + key.field + " = ?";
        values.push_back(parameter(key));
    }
    const Cursor found = TRY(ask(statement, values));
    TRY(require(nameOf(table), found.structure(), keys, fields));
    return found.rows();
}

Result<Cursor> Catalogue::ask(const QString& statement, const Parameters& parameters) {
    // Only server errors are replaced; those of a local query pass unchanged.
    return onServer_ ? fromServer(queryServer(runtime_, statement, parameters))
                     : runtime_.sql().query(statement, parameters);
}

Result<std::vector<Row>> Catalogue::rows(HostTable table, const Changes& keys, const QStringList& fields) {
    return onServer_ ? serverRows(table, keys, fields) : localRows(table, keys, fields);
}

Result<std::optional<Row>> Catalogue::first(HostTable table, const Changes& keys, const QStringList& fields) {
    // All matching rows are read before the first is taken, so keys that match many rows are
    // costly here.
    std::vector<Row> found = TRY(rows(table, keys, fields));
    return found.empty() ? std::nullopt : std::optional{std::move(found.front())};
}

Result<Value> Catalogue::lookUp(HostTable table, const Changes& keys, const QString& field) {
    // A null or empty key skips the server call and falls to `first`, which finds no row, so the
    // result is an empty value and not an error.
    if (onServer_ && !findsNothing(keys))
        return fromServer(insistOnServer(runtime_, nameOf(table), keys, field));
    const std::optional<Row> found = TRY(first(table, keys, {field}));
    return found ? found->value(field) : Value{};
}

Result<std::vector<Row>> Catalogue::query(const QString& statement, const Parameters& parameters) {
    return TRY(ask(statement, parameters)).rows();
}

Result<Structure> Catalogue::fieldsOf(HostTable table) {
    // The condition is false for every row, so only the structure comes back.
    return TRY(ask("select * from " + nameOf(table) + " where 1 = 0", {})).structure();
}

Result<std::optional<Row>> Catalogue::goods(const QString& goodno, const QStringList& fields) {
    return first(table::goods, {{"goodno", goodno}}, fields);
}

Result<std::optional<Row>> Catalogue::goodsOrBarCode(const QString& key, const QStringList& fields) {
    // The bar code is tried only when no goods number matches, so a key that is both finds the
    // goods number.
    std::optional<Row> found = TRY(goods(key, fields));
    if (found)
        return found;
    return first(table::goods, {{"gbarcode", key}}, fields);
}

Result<QString> Catalogue::goodsName(const QString& goodno) {
    // Unknown goods are remembered too, with an empty name. A failed look-up returns before the
    // name is stored, so it is asked again next time.
    if (const auto known = names_.find(goodno); known != names_.end())
        return known->second;
    const QString name = trimRight(TRY(lookUp(table::goods, {{"goodno", goodno}}, "goodname")).text());
    return names_[goodno] = name;
}

std::vector<Row> sortedBy(std::vector<Row> rows, const QStringList& fields) {
    // The first field that differs decides. Rows equal in all fields compare as not less, and the
    // stable sort then keeps their order.
    std::ranges::stable_sort(rows, [&](const Row& a, const Row& b) {
        for (const QString& field : fields)
            if (const std::weak_ordering order = a[field] <=> b[field]; order != 0)
                return order < 0;
        return false;
    });
    return rows;
}

QStringList numbered(const QString& stem, int count) {
    QStringList names;
    for (int number = 1; number <= count; ++number)
        names << stem + QString::number(number);
    return names;
}

} // namespace qn::sales
