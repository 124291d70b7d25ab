/*
 * Sends one statement at a time through Qt's ODBC driver and turns the answer into fields and
 * values. `ask` binds parameters with `toVariant`, describes the result columns with `fieldFor`
 * and lets `fromVariant` read each cell by that description. `send` wraps it with a check that the
 * connection still answers. It refuses a closed connection, so `open` or `begin` has to come
 * first. A failed begin or commit ends in `abandon`, which closes the connection.
 */
#include "platform/sql/odbc_connection.h"

#include "platform/base/text.h"
#include "platform/base/tr.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <QUuid>

#include <sqlext.h>

namespace qn {
namespace {

struct OdbcConnectionTexts {
    Q_DECLARE_TR_FUNCTIONS(OdbcConnectionTexts)
};

std::unexpected<Error> serverFailure(const QSqlError& error, Error::Kind kind = Error::Failed) {
    return fail(kind, OdbcConnectionTexts::tr("SQL Server: %1").arg(error.text().simplified()));
}

/// Whether the server refused the statement because another row holds the values of a unique key: SQLSTATE 23505
/// as the standard has it, or the general 23000 with SQL Server's codes for a primary key (2627) and a unique
/// index (2601). The other violations of class 23, a null or a check, are not about keys.
bool refusedByKey(const QSqlQuery& query) {
    const QVariant handle = query.result() ? query.result()->handle() : QVariant{};
    // The handle is read through an untyped pointer below, so a variant of another type, or the
    // empty one of a query without a result, must stop here.
    if (handle.metaType() != QMetaType::fromType<SQLHANDLE>())
        return false;
    const SQLHANDLE statement = *static_cast<const SQLHANDLE*>(handle.constData());
    for (SQLSMALLINT record = 1;; ++record) {
        SQLCHAR state[SQL_SQLSTATE_SIZE + 1] = {};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        // Records count from 1. No room is given for the message, so the call may answer
        // SQL_SUCCESS_WITH_INFO, which counts as success; when the records run out, it does not
        // succeed and the loop ends.
        if (!SQL_SUCCEEDED(SQLGetDiagRec(SQL_HANDLE_STMT, statement, record, state, &native, nullptr, 0, &length)))
            return false;
        const QByteArray code{reinterpret_cast<const char*>(state)};
        if (code == "23505" || (code.startsWith("23") && (native == 2627 || native == 2601)))
            return true;
    }
}

Result<QVariant> toVariant(const Value& value) {
    switch (value.type()) {
    case Value::Type::Text:
        // A null QString would be bound as an SQL null, so a null text goes out as an empty one.
        // Bytes are treated the same way.
        return value.text().isNull() ? QString{""} : value.text();
    case Value::Type::Number:
        if (!value.number().isValid())
            return fail(Error::Invalid, OdbcConnectionTexts::tr("SQL Server: an invalid number cannot be sent"));
        // A fraction goes as its digits, which the server reads exactly.
        if (value.number() == value.integer())
            return QVariant{qlonglong{value.integer()}};
        return value.toString();
    case Value::Type::Date:
        // The null keeps the date type, so that the driver binds the mark as a date and not as a
        // text.
        return value.date().isValid() ? QVariant{value.date()} : QVariant{QMetaType::fromType<QDate>()};
    case Value::Type::Logical:
        return value.logical();
    case Value::Type::Bytes:
        return value.bytes().isNull() ? QByteArray{""} : value.bytes();
    default:
        return QVariant{QMetaType::fromType<QString>()};
    }
}

Field fieldFor(const QSqlField& column) {
    const auto field = [&](FieldType type, int width = 0, int decimals = 0) {
        return Field{column.name(), type, width, decimals, column.requiredStatus() != QSqlField::Required};
    };
    // Qt gives a negative length when the driver does not know it.
    const int length = std::max(column.length(), 0);
    switch (column.typeID()) {
    case SQL_CHAR:
    case SQL_VARCHAR:
        return field(FieldType::Text, length);
    case SQL_WCHAR:
    case SQL_WVARCHAR:
        return field(FieldType::Text, 2 * length); // Its length counts characters.
    case SQL_LONGVARCHAR:
    case SQL_WLONGVARCHAR:
        return field(FieldType::Memo);
    case SQL_NUMERIC:
    case SQL_DECIMAL:
        // Adds room for the sign and the decimal point: numeric(10,2) becomes width 12 with 2
        // decimals.
        return field(FieldType::Number, length + 2, std::max(column.precision(), 0));
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT:
        return field(FieldType::Number, length + 1);
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return field(FieldType::Number, 0, 15);
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIMESTAMP:
        return field(FieldType::Date, 8);
    case SQL_BIT:
        return field(FieldType::Logical, 1);
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        return field(FieldType::General);
    default:
        return field(FieldType::Text);
    }
}

Value fromVariant(const QVariant& value, const Field& field) {
    if (value.isNull())
        return {};
    switch (field.type) {
    case FieldType::Number:
        // With the precision policy set in `ask`, decimals arrive as text and keep their digits. A
        // text that does not parse becomes an invalid number, not a failure of the whole query.
        return Decimal::parse(value.toString()).value_or(Decimal::invalid());
    case FieldType::Date:
        return value.toDate();
    case FieldType::Logical:
        return value.toBool();
    case FieldType::General:
        return value.toByteArray();
    case FieldType::Memo:
        return value.toString();
    default:
        // Only plain texts lose their trailing blanks; a memo keeps them.
        return trimRight(value.toString());
    }
}

Result<OdbcConnection::Answer> ask(const QSqlDatabase& database, const QString& statement,
                                   const Parameters& parameters) {
    QSqlQuery query{database};
    // This has to be set before the statement is prepared. The rows are read once, in order, and
    // copied out, so the driver need not keep them for scrolling.
    query.setForwardOnly(true);
    query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!query.prepare(statement))
        return serverFailure(query.lastError());
    for (const Value& value : parameters)
        query.addBindValue(TRY(toVariant(value)));
    if (!query.exec())
        return serverFailure(query.lastError(), refusedByKey(query) ? Error::Duplicate : Error::Failed);

    OdbcConnection::Answer answer;
    if (!query.isSelect()) {
        // The driver gives -1 when it does not know the number, which counts as 0 here.
        answer.changed = std::max(query.numRowsAffected(), 0);
        return answer;
    }
    const QSqlRecord columns = query.record();
    for (int i = 0; i < columns.count(); ++i)
        answer.fields.push_back(fieldFor(columns.field(i)));
    while (query.next()) {
        std::vector<Value>& row = answer.rows.emplace_back();
        for (int i = 0; i < columns.count(); ++i)
            row.push_back(fromVariant(query.value(i), answer.fields[i]));
    }
    // `next` gives false both at the end and on a failure; without this check, a read that broke
    // off would pass for a short result.
    if (query.lastError().isValid())
        return serverFailure(query.lastError());
    return answer;
}

} // namespace

// Qt keeps connections in a registry by name, and a second one of the same name would replace the
// first, so each object gets a name of its own.
OdbcConnection::OdbcConnection(const QString& connectionString)
    : database_(QSqlDatabase::addDatabase("QODBC", QUuid::createUuid().toString())) {
    database_.setDatabaseName(connectionString);
    database_.setConnectOptions("SQL_ATTR_ODBC_VERSION=SQL_OV_ODBC3;SQL_ATTR_LOGIN_TIMEOUT=15");
}

OdbcConnection::~OdbcConnection() {
    // Qt wants no `QSqlDatabase` to refer to a connection when it is removed. The member is
    // therefore emptied first, and the temporary is gone at the end of this line.
    const QString name = std::exchange(database_, {}).connectionName();
    QSqlDatabase::removeDatabase(name);
}

Result<> OdbcConnection::open() {
    if (!database_.isOpen() && !database_.open())
        return serverFailure(database_.lastError());
    return {};
}

Result<OdbcConnection::Answer> OdbcConnection::send(const QString& statement, const Parameters& parameters) {
    if (!database_.isOpen())
        return fail(Error::Failed,
                    OdbcConnectionTexts::tr("SQL Server: the connection is lost; check the network and try again"));
    Result<Answer> answer = ask(database_, statement, parameters);
    // A trivial statement tells a refused statement from a dead connection. If that fails too, the
    // connection is closed, so that the next `open` makes a new one; the caller still gets the
    // first error.
    if (!answer && !ask(database_, "select 1", {}))
        database_.close();
    return answer;
}

Result<> OdbcConnection::begin() {
    TRY(open());
    return database_.transaction() ? Result<>{} : abandon();
}

Result<> OdbcConnection::commit() {
    return database_.commit() ? Result<>{} : abandon();
}

void OdbcConnection::rollBack() {
    // Otherwise the connection would stay in manual mode, and later statements would never be committed.
    if (database_.isOpen() && !database_.rollback())
        database_.close();
}

Result<> OdbcConnection::abandon() {
    // Read first, because the rollback and the closing may replace the last error.
    const QSqlError error = database_.lastError();
    rollBack();
    database_.close();
    return serverFailure(error);
}

} // namespace qn
