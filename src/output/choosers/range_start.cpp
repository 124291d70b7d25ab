/*
 * Finds the value that one end of a range starts with, by walking rows locally or by asking the
 * server. The local ways get their rows from `rowsOf` and then either step in from one end to the
 * first filled value or compare every row. Which of the two is used depends on whether the cursor
 * is one made here, since the order of an open one must stay as it is.
 */
#include "output/choosers/range_start.h"

#include "core/runtime.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"

namespace qn {
namespace {

struct RangeStartTexts {
    Q_DECLARE_TR_FUNCTIONS(RangeStartTexts)
};

Direction directionOf(const RangeStart& start) {
    return start.end == RangeStart::Lowest ? Direction::Forward : Direction::Backward;
}

/// The open cursor of that alias, or else one of our own.
Result<std::shared_ptr<Cursor>> rowsOf(Runtime& runtime, const RangeStart& start) {
    if (!isIdentifier(start.source))
        return fail(Error::Invalid, RangeStartTexts::tr("\"%1\" is not the name of a table").arg(start.source));
    std::shared_ptr<Cursor> rows = runtime.cursors().find(start.source);
    if (!rows)
        rows = std::make_shared<Cursor>(TRY(runtime.tables().cursor(start.source, [] { return Value{""}; })));
    // Refuses a column that the rows do not have before any row is read.
    TRY(rows->structure().field(start.column));
    return rows;
}

// Nulls at that end are stepped over, so a column that starts null, null, 5 gives 5. A null comes
// back only when no row has a value.
Result<Value> firstInOrder(const Cursor& rows, const RangeStart& start) {
    std::optional<Row> row = TRY(rows.neighbour(nullptr, directionOf(start)));
    while (row && row->value(start.column).isNull())
        row = TRY(rows.neighbour(&*row, directionOf(start)));
    return row ? row->value(start.column) : Value{};
}

// Needs no order, at the price of reading every row. `best` stays null until the first filled
// value arrives.
Result<Value> extremeAmong(const Cursor& rows, const RangeStart& start) {
    Value best;
    TRY(rows.forEach([&](const Row& row) {
        const Value value = row[start.column];
        if (!value.isNull() && (best.isNull() || (start.end == RangeStart::Lowest ? value < best : value > best)))
            best = value;
    }));
    return best;
}

} // namespace

Result<Value> extremeValue(Runtime& runtime, const RangeStart& start) {
    std::shared_ptr<Cursor> rows = TRY(rowsOf(runtime, start));
    // An open alias with a table behind it is read through a cursor of its own, which can then be
    // ordered freely.
    if (auto table = runtime.cursors().table(start.source))
        rows = std::make_shared<Cursor>(TRY(cursorOver(std::move(table))));
    // Tested first, so that `setOrder` is never called on an open cursor. When the order cannot be
    // set, every row is compared instead.
    const bool isOurs = rows != runtime.cursors().find(start.source);
    return isOurs && rows->setOrder(start.column) ? firstInOrder(*rows, start) : extremeAmong(*rows, start);
}

Result<Value> extremeOnServer(Runtime& runtime, const RangeStart& start) {
    // Both names become part of the query text below, so they are checked before it is put
    // together.
    TRY(checkSqlName(start.column));
    TRY(checkSqlName(start.source));
    const QString function = start.end == RangeStart::Lowest ? "min" : "max";
    const auto server = TRY(runtime.server());
    const Cursor found =
        TRY(server->query("select " + function + '(' + start.column + ") as exp1 from " + start.source));
    return found["exp1"];
}

Result<Value> endValue(Runtime& runtime, const RangeStart& start) {
    const std::shared_ptr<Cursor> rows = TRY(rowsOf(runtime, start));
    return firstInOrder(*rows, start);
}

} // namespace qn
