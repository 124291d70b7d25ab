/*
 * Runs one SQL statement over the program's own tables through a private SQLite connection in
 * memory. prepare() compiles the text and, each time SQLite reports a missing table, opens it and
 * compiles again. run() binds the parameters, then either reads all rows into a cursor or, for a
 * write, gathers the changes that the tables note in the exchange and carries them out in one
 * transaction. Errors of the tables come back through the same exchange, and failure() puts them
 * before SQLite's own.
 */
#include "platform/sql/sqlite/statement.h"

#include "platform/base/paths.h"
#include "platform/base/tr.h"
#include "platform/sql/sqlite/functions.h"
#include "platform/table/workspace.h"

#include <QRegularExpression>

#include <sqlite3.h>

#include <set>

namespace qn::sqlite {
namespace {

struct StatementTexts {
    Q_DECLARE_TR_FUNCTIONS(StatementTexts)
};

using Rows = std::vector<std::vector<Value>>;

// Bounds the reruns in gatherWrites(): if the 50th run still finds rows that were not locked, the
// statement gives up as busy.
constexpr int mostRuns = 50;

int authorize(void* exchange, int action, const char* table, const char* name, const char* /*schema*/,
              const char* /*view*/) {
    switch (action) {
    // One call comes for each column that an update sets. noteWrite() needs these names, because
    // SQLite hands it a value for every column, set or not.
    case SQLITE_UPDATE:
        // Declaring a table counts as an update of SQLite's catalogue.
        if (qstrcmp(table, "sqlite_master") != 0)
            static_cast<Exchange*>(exchange)->assigned.insert(name);
        return SQLITE_OK;
    case SQLITE_FUNCTION:
        return qstrcmp(name, "load_extension") == 0 || qstrcmp(name, "fts3_tokenizer") == 0 ? SQLITE_DENY : SQLITE_OK;
    case SQLITE_SELECT:
    case SQLITE_RECURSIVE:
    case SQLITE_READ:
    case SQLITE_INSERT:
    case SQLITE_DELETE:
        return SQLITE_OK;
    default:
        return SQLITE_DENY;
    }
}

/// Gives the column's values the field's type; false, with nothing changed, when a union has mixed others in.
bool retype(Rows& rows, int column, const Field& field) {
    if (field.type == FieldType::Text || field.isInMemoFile())
        return std::ranges::all_of(rows, [&](const auto& row) { return row[column].type() != Value::Type::Number; });
    // The new values are gathered apart, so that a refusal halfway leaves the rows as they were.
    std::vector<Value> typed;
    typed.reserve(rows.size());
    for (const std::vector<Value>& row : rows) {
        std::optional<Value> value = asTypeOf(field, row[column]);
        // A value with more places than the field has would lose digits: with two decimals 1.25
        // fits, but 1.255 has fewer places once rounded, so the field's type is refused.
        if (!value || value->number().rounded(field.decimals).places() < value->number().places())
            return false;
        typed.push_back(std::move(*value));
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i][column] = std::move(typed[i]);
    return true;
}

// Describes a column that has no field behind it, or whose values do not fit that field. One text
// makes it a default field; otherwise the last value that is not null decides the type, and the
// decimals grow to the most places seen: 1.5 and 2.125 need three.
Field fieldHolding(const Rows& rows, int column) {
    Field field;
    for (const std::vector<Value>& row : rows) {
        const Value& value = row[column];
        if (value.type() == Value::Type::Text)
            return {};
        if (!value.isNull())
            field.type = value.type() == Value::Type::Number ? FieldType::Number : FieldType::General;
        field.decimals = std::max(field.decimals, value.number().places());
    }
    return field;
}

Result<> carryOut(const Write& write) {
    if (write.kind == Write::Update)
        return write.table->update(write.row, write.changes);
    if (write.kind == Write::Delete)
        return write.table->setDeleted(write.row);
    TRY(write.table->append(write.changes));
    return {};
}

} // namespace

// The order matters: sqlite3_close() refuses while a statement is still open. Closing also frees
// what addTable() made, which refers to the tables and the exchange, and these members outlive
// this body. Both calls accept null, so a Statement that never connected ends well too.
Statement::~Statement() {
    sqlite3_finalize(statement_);
    sqlite3_close(connection_);
}

Result<bool> Statement::prepare(std::string_view& text) {
    // SQLite stops reading at a zero character, so the rest of the text would be dropped without a
    // word.
    if (text.contains('\0'))
        return fail(Error::Invalid, StatementTexts::tr("a statement cannot hold a zero character"));
    if (text.empty())
        return false;
    TRY(connect());
    const char* rest = nullptr;
    // Each failure names one missing table, so a join of two tables takes three tries. The loop
    // ends because openMissingTable() fails on any other complaint and on a name that it has
    // already opened.
    while (sqlite3_prepare_v2(connection_, text.data(), static_cast<int>(text.size()), &statement_, &rest) != SQLITE_OK)
        TRY(openMissingTable());
    // The caller's text now begins behind the compiled statement. Blanks or a comment alone
    // compile without error to no statement, which gives false.
    text = {rest, text.end()};
    if (statement_)
        TRY(checkLiterals(sqlite3_sql(statement_)));
    return statement_ != nullptr;
}

Result<LocalDatabase::Outcome> Statement::run(const Parameters& parameters) {
    TRY(bind(parameters));
    LocalDatabase::Outcome outcome;
    // The kind of statement decides, not what it finds: an update that matches no row still goes
    // to change() and reports 0.
    if (sqlite3_stmt_readonly(statement_))
        outcome.rows = TRY(readRows());
    else
        outcome.changed = TRY(change());
    return outcome;
}

Result<> Statement::connect() {
    if (sqlite3_open_v2(":memory:", &connection_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
        return failure();
    // This drops every module registered so far, so it must come before the first addTable(),
    // whose tables are modules themselves.
    sqlite3_drop_modules(connection_, nullptr);
    sqlite3_limit(connection_, SQLITE_LIMIT_ATTACHED, 0);
    // SQLite keeps the address of the exchange, so it must stay in place until the connection is
    // closed.
    sqlite3_set_authorizer(connection_, authorize, &exchange_);
    addFunctions(connection_, exchange_.values);
    return {};
}

// SQLite has no way to ask for a table that it does not know; it names the table in its complaint.
Result<> Statement::openMissingTable() {
    const QString complaint = sqlite3_errmsg(connection_);
    const QString opening = "no such table: ";
    const QString name = complaint.mid(opening.size());
    // A name opened before means that adding it did not help, and trying again would never end.
    if (!complaint.startsWith(opening) || !isPlainName(name) || tables_.contains(name))
        return failure();
    // The map keeps the table alive while the connection lives, since addTable() takes it only by
    // reference.
    const std::shared_ptr<Table> table = TRY(workspace_.open(name));
    tables_[name] = table;
    addTable(connection_, name, *table, exchange_);
    return {};
}

Result<> Statement::bind(const Parameters& parameters) {
    const int marks = sqlite3_bind_parameter_count(statement_);
    // SQLite would take a mark without a value as null, so a wrong count is refused here.
    if (marks != std::ssize(parameters))
        return fail(Error::Invalid,
                    StatementTexts::tr("the statement takes %1 values, not %2").arg(marks).arg(parameters.size()));
    for (int i = 0; i < marks; ++i)
        TRY(exchange_.values.bind(statement_, i + 1, parameters[i]));
    return {};
}

Result<bool> Statement::step() {
    const int status = sqlite3_step(statement_);
    if (status != SQLITE_ROW && status != SQLITE_DONE)
        return failure();
    return status == SQLITE_ROW;
}

std::unexpected<Error> Statement::failure() {
    // status() stored this error before SQLite saw a bare SQLITE_ERROR, so it tells more than
    // SQLite's text can.
    if (exchange_.failure)
        return fail(*exchange_.failure);
    const int code = sqlite3_errcode(connection_);
    if (code == SQLITE_AUTH)
        return fail(Error::Invalid, StatementTexts::tr("only select, insert, update and delete are allowed"));
    const QString complaint = sqlite3_errmsg(connection_);
    const Error::Kind kind = code == SQLITE_ERROR ? Error::Invalid : Error::Failed;
    // The complaints that a user meets, in the user's words; the rest framed so, with SQLite's words as the detail.
    static const QString noColumn = "no such column: ", noFunction = "no such function: ";
    static const QRegularExpression near{R"re(^near "(.*)": syntax error$)re"};
    // A quote that is not closed makes a token that runs to the end of the text, line breaks
    // included; hence the dot must match those too.
    static const QRegularExpression token{R"re(^unrecognized token: "(.*)"$)re",
                                          QRegularExpression::DotMatchesEverythingOption};
    if (complaint.startsWith(noColumn)) {
        QStringList files;
        for (const auto& [name, table] : tables_)
            files << fileNameOf(table->path());
        const QString field = complaint.mid(noColumn.size());
        return fail(Error::Missing,
                    files.isEmpty() ? StatementTexts::tr("there is no field %1").arg(field)
                                    : StatementTexts::tr("there is no field %1 in %2").arg(field, files.join(", ")));
    }
    if (complaint.startsWith(noFunction))
        return fail(Error::Missing,
                    StatementTexts::tr("there is no function %1").arg(complaint.mid(noFunction.size())));
    if (const QRegularExpressionMatch fault = near.match(complaint); fault.hasMatch())
        return fail(kind, StatementTexts::tr("the statement is wrong near \"%1\"").arg(fault.captured(1)));
    if (const QRegularExpressionMatch fault = token.match(complaint); fault.hasMatch())
        return fail(kind, StatementTexts::tr(
                              "the statement cannot be read from %1 on: a quote is not closed, or a character is "
                              "out of place")
                              .arg(fault.captured(1)));
    if (complaint == "incomplete input")
        return fail(kind, StatementTexts::tr("the statement ends before it is complete"));
    return fail(complaint.startsWith("no such ") ? Error::Missing : kind,
                StatementTexts::tr("the statement cannot be run (%1)").arg(complaint));
}

// All rows are read before any field is described, because a column's type depends on every value
// in it.
Result<Cursor> Statement::readRows() {
    const int columns = sqlite3_column_count(statement_);
    Rows rows;
    // A binary field's value comes out as the double that it is; only a result of arithmetic can carry noise.
    std::vector<bool> binary(columns);
    for (int i = 0; i < columns; ++i)
        binary[i] = originOf(i) && originOf(i)->type == FieldType::Double;
    while (TRY(step())) {
        std::vector<Value>& row = rows.emplace_back(columns);
        for (int i = 0; i < columns; ++i) {
            sqlite3_value* value = sqlite3_column_value(statement_, i);
            if (binary[i] && sqlite3_value_type(value) == SQLITE_FLOAT)
                row[i] = doubleValue(sqlite3_value_double(value));
            else
                row[i] = binary[i] ? plainValue(value) : TRY(exchange_.values.take(value));
        }
    }
    std::vector<Field> fields;
    for (int i = 0; i < columns; ++i) {
        const Field* origin = originOf(i);
        // The origin describes the column only if retype() could fit all its values; after a union
        // with other types, fieldHolding() goes by the values instead.
        Field& field = fields.emplace_back(origin && retype(rows, i, *origin) ? *origin : fieldHolding(rows, i));
        field.name = QString{sqlite3_column_name(statement_, i)};
        // An outer join can put nulls into a field that itself allows none.
        field.nullable |= std::ranges::any_of(rows, [i](const auto& row) { return row[i].isNull(); });
    }
    return Cursor::inMemory(fields, rows);
}

// Null for a column that is an expression, since SQLite names no table for it. The two name
// functions exist only in an SQLite built with column metadata.
const Field* Statement::originOf(int column) const {
    const auto table = tables_.find(sqlite3_column_table_name(statement_, column));
    if (table == tables_.end())
        return nullptr;
    return table->second->structure().find(sqlite3_column_origin_name(statement_, column));
}

Result<std::int64_t> Statement::change() {
    // The transaction is open before rows are claimed, and nothing is written until SQLite has
    // read everything, so a statement never meets its own changes. A failure returns before
    // commit().
    Transaction transaction{workspace_};
    TRY(gatherWrites());
    for (const Write& write : exchange_.writes)
        TRY(carryOut(write));
    TRY(transaction.commit());
    return std::ssize(exchange_.writes);
}

// A row may change between our reading and our locking it. So the statement runs again, until every row that it
// wants was locked before it was read.
Result<> Statement::gatherWrites() {
    // Say the first run wants rows 3 and 7: both are locked and the statement runs again. If it
    // still wants only those, its values were read under lock and it is done; if row 9 now matches
    // too, that is locked and a third run follows. A plain insert needs one run.
    std::set<RowNumber> locked;
    for (int run = 0; run < mostRuns; ++run) {
        // Writes and lookups of the run before rest on rows read before they were locked. The
        // bound parameters survive the reset, and the assigned fields stay, as they were noted
        // while compiling.
        exchange_.writes.clear();
        exchange_.lookups.clear();
        sqlite3_reset(statement_);
        while (TRY(step())) {
        }
        // In rising order, so that two programs do not wait for each other.
        std::set<RowNumber> wanted;
        for (const Write& write : exchange_.writes)
            if (write.kind != Write::Insert && !locked.contains(write.row))
                wanted.insert(write.row);
        if (wanted.empty())
            return {};
        // One statement writes to one table, so the first write's table stands for all. It exists,
        // because a wanted row comes from a write.
        for (const RowNumber row : wanted)
            TRY(exchange_.writes.front().table->claim(row));
        locked.merge(wanted);
    }
    return fail(
        Error::Busy,
        StatementTexts::tr(
            "%1: the rows to be changed keep changing; another program or station is writing them, try again later")
            .arg(exchange_.writes.front().table->path()));
}

} // namespace qn::sqlite
