/*
 * Finds one value by one to three keys, in an open cursor, in a local table or on the server. The
 * public functions mostly pack their keys into a list and hand it to lookUpLocally or
 * lookUpOnServer; getbfldname builds its own text or sum from several rows. Names of tables and
 * fields become part of the statement and are checked first, while key values are bound as
 * parameters. Finding no row is an ordinary result, a blank or an empty text, and not an error.
 */
#include "core/look_ups.h"

#include "core/runtime.h"
#include "core/server_access.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"

#include <QThread>

namespace qn {
namespace {

struct LookUpsTexts {
    Q_DECLARE_TR_FUNCTIONS(LookUpsTexts)
};

// Without a field the blank is that of a text. The caller chooses that text: local look-ups pass
// an empty one, server look-ups a single blank.
Value typedBlank(const Field* field, const QString& blankText) {
    switch (field ? field->type : FieldType::Text) {
    case FieldType::Number:
    case FieldType::Integer:
        return 0;
    case FieldType::Date:
        return QDate{};
    case FieldType::Logical:
        return false;
    default:
        return blankText;
    }
}

Result<Value> lookUpLocally(Runtime& runtime, const QString& alias, const Changes& keys, const QString& retfield) {
    const std::shared_ptr<Cursor> cursor = TRY(runtime.cursors().get(alias));
    // The field is resolved before locate moves the cursor, so an unknown `retfield` fails with
    // the cursor still where it was.
    const Field* field = TRY(cursor->structure().field(retfield));
    return TRY(cursor->locate(keys)) ? cursor->value(*field) : typedBlank(field, "");
}

// Returns the names trimmed, and fails at the first one that checkSqlName refuses.
Result<QStringList> checkedNames(const QString& list, QChar separator) {
    QStringList names = list.split(separator);
    for (QString& name : names) {
        name = trim(name);
        TRY(checkSqlName(name));
    }
    return names;
}

// Fields `a, b`, table `t` and keys `k1` and `k2` give `select a, b from t where k1 = ? and k2 =
// ?`. The caller must bind the values in the order of `keys`, and must pass at least one key, as
// `where` is written in any case.
Result<QString> selectByKeys(const QString& selectfields, const QString& table, const Changes& keys) {
    if (trim(selectfields) != "*")
        TRY(checkedNames(selectfields, ','));
    TRY(checkSqlName(table));
    QStringList conditions;
    for (const Change& key : keys) {
        TRY(checkSqlName(key.field));
        conditions << key.field + " = ?";
    }
    return "select " + selectfields + " from " + table + " where " + conditions.join(" and ");
}

/// A failure shows its number in the wait window.
Result<Value> tryOnServer(Runtime& runtime, const QString& statement, const Parameters& values,
                          const QString& retfield) {
    // The number tells the steps apart: 3 for a query that failed, 2 for one without result
    // columns, 1 for a result that lacks `retfield`.
    const auto failure = [&](int number, const Error& error) {
        runtime.prompts().showWait(runtime.text("遠端存取中.........#%1", "Remote Access.........#%1").arg(number));
        return fail(error);
    };
    const Result<Cursor> rows = queryServer(runtime, statement, values);
    if (!rows)
        return failure(3, rows.error());
    if (rows->structure().fields().empty())
        return failure(2, {Error::Failed, LookUpsTexts::tr("SQL Server: the query gave no result")});
    // With no row, a `retfield` that is not found in the structure is taken for a text and gives a
    // blank; only a result with a row fails for it.
    if (rows->atEnd())
        return typedBlank(rows->structure().find(retfield), " ");
    const Result<const Field*> field = rows->structure().field(retfield);
    if (!field)
        return failure(1, field.error());
    const Value value = rows->value(**field);
    return value.isNull() ? typedBlank(*field, " ") : value;
}

/// Other keys that were pressed before it do not hold it up.
bool tabWasPressed(Prompts& prompts) {
    // Takes keys off the queue until Tab comes or none is left, so the keys pressed before Tab are
    // used up.
    for (int key = prompts.nextKey(); key != 0; key = prompts.nextKey())
        if (key == tabKey)
            return true;
    return false;
}

Result<Value> lookUpOnServer(Runtime& runtime, const QString& table, const Changes& keys, const QString& selectfields,
                             const QString& retfield) {
    // Only the first key is tested; a null in the second or third is sent to the server like any
    // other value.
    if (keys.front().value.isNull())
        return " ";
    // A refused name fails here, outside the loop, since trying again could not mend it.
    const QString statement = TRY(selectByKeys(selectfields, table, keys));
    Parameters values;
    // Keeps the order of `keys`, which the question marks of the statement follow. A number
    // 1.23456 is bound as 1.2346.
    for (const Change& key : keys)
        values.push_back(key.value.type() == Value::Type::Number ? key.value.number().rounded(4) : key.value);

    const int limit = runtime.settings().number(setting::lookUpTries);
    for (int tries = 1;; ++tries) {
        Result<Value> found = tryOnServer(runtime, statement, values, retfield);
        // Only a failed try has put its number in the wait window; a success at the first try
        // leaves alone whatever is shown there.
        if (found && tries > 1)
            runtime.prompts().clearWait();
        // The limit is tested after the try, so a limit of 3 means three queries and two pauses. A
        // limit of 0 equals no try, and then only success or Tab ends the loop. When it gives up,
        // the error of the last try is returned and its number stays on show.
        if (found || tabWasPressed(runtime.prompts()) || tries == limit)
            return found;
        // Blocks the calling thread, so a Tab pressed during the pause counts only after the next
        // failed try.
        QThread::msleep(retryPause.count());
    }
}

} // namespace

Result<Value> getfldname(Runtime& runtime, const Value& value, const QString& alias, const QString& keyfield,
                         const QString& retfield) {
    return lookUpLocally(runtime, alias, {{keyfield, value}}, retfield);
}

Result<Value> get2fldname(Runtime& runtime, const Value& value1, const Value& value2, const QString& alias,
                          const QString& keyfield1, const QString& keyfield2, const QString& retfield) {
    return lookUpLocally(runtime, alias, {{keyfield1, value1}, {keyfield2, value2}}, retfield);
}

Result<Value> get3fldname(Runtime& runtime, const Value& value1, const Value& value2, const Value& value3,
                          const QString& alias, const QString& keyfield1, const QString& keyfield2,
                          const QString& keyfield3, const QString& retfield) {
    return lookUpLocally(runtime, alias, {{keyfield1, value1}, {keyfield2, value2}, {keyfield3, value3}}, retfield);
}

Result<Value> getbfldname(Runtime& runtime, const QString& keyvalue, const QString& table, const QString& keyfield,
                          const QString& retfields, const QString& rettype, int count) {
    // A blank key gives an empty text without a query, even when `rettype` asks for a sum.
    if (isBlank(keyvalue))
        return "";
    // `a+b` becomes `a, b`, the form that selectByKeys splits and checks.
    const QString fields = TRY(checkedNames(retfields, '+')).join(", ");
    const QString statement = TRY(selectByKeys(fields, table, {{keyfield, keyvalue}}));
    // The question mark of the limit comes last, so `count` is bound after the key. A negative
    // count is raised to 0 and asks for no rows.
    const Cursor found = TRY(runtime.sql().query(statement + " limit ?", {keyvalue, std::max(count, 0)}));

    QString text;
    Decimal sum;
    TRY(found.forEach([&](const Row& row) {
        // Starting again at each row leaves the sum of the last one: rows (2, 3) and (4, 5) give
        // 9, not 14.
        sum = 0;
        for (const Field& field : row.structure().fields()) {
            const Value value = row.value(field);
            text += rettype == "D" ? formatDate(value.date(), runtime.dateForm()) : value.toString();
            sum += value.number();
        }
        // The comma depends on the count asked for and not on the rows found: with a count of 3, a
        // single row `x` gives `x,`.
        text += count > 1 ? "," : "";
    }));
    // When no row was found, "N" gives the empty text and not 0.
    return rettype == "N" && found.hasRow() ? Value{sum} : Value{text};
}

Result<Value> getsqlname(Runtime& runtime, const Value& value, const QString& table, const QString& keyfield,
                         const QString& selectfields, const QString& retfield) {
    return lookUpOnServer(runtime, table, {{keyfield, value}}, selectfields, retfield);
}

Result<Value> get2sqlname(Runtime& runtime, const Value& value1, const Value& value2, const QString& table,
                          const QString& keyfield1, const QString& keyfield2, const QString& selectfields,
                          const QString& retfield) {
    return lookUpOnServer(runtime, table, {{keyfield1, value1}, {keyfield2, value2}}, selectfields, retfield);
}

Result<Value> get3sqlname(Runtime& runtime, const Value& value1, const Value& value2, const Value& value3,
                          const QString& table, const QString& keyfield1, const QString& keyfield2,
                          const QString& keyfield3, const QString& selectfields, const QString& retfield) {
    return lookUpOnServer(runtime, table, {{keyfield1, value1}, {keyfield2, value2}, {keyfield3, value3}}, selectfields,
                          retfield);
}

} // namespace qn
