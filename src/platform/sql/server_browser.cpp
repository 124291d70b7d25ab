/*
 * Asks the ODBC driver manager which servers a driver offers and takes their names from its
 * answer, with an empty list for a failure.
 */
#include "platform/sql/server_browser.h"

#include "platform/base/text.h"

#include <QScopeGuard>

#include <sql.h>
#include <sqlext.h>

#include <array>

namespace qn {

// Qt's driver cannot browse, so this asks the driver manager itself.
QStringList browseServers(const QString& request) {
    SQLHENV environment = nullptr;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, nullptr, &environment)))
        return {};
    const auto freeEnvironment = qScopeGuard([&] { SQLFreeHandle(SQL_HANDLE_ENV, environment); });

    SQLHDBC connection = nullptr;
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    if (!SQL_SUCCEEDED(
            SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0)) ||
        !SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, environment, &connection)))
        return {};
    // Guards run in reverse order, so the connection is freed before its environment, as ODBC
    // demands. Disconnecting first ends the browse that was left halfway.
    const auto freeConnection = qScopeGuard([&] {
        SQLDisconnect(connection);
        SQLFreeHandle(SQL_HANDLE_DBC, connection);
    });

    QByteArray question = request.toUtf8();
    std::array<char, 2048 + 1> answer{};
    SQLSMALLINT length = 0;
    // SQL_NEED_DATA is the expected outcome: the request is unfinished, and the driver answers
    // with what it still wants to know and the choices for it.
    if (SQLBrowseConnect(connection, reinterpret_cast<SQLCHAR*>(question.data()), SQL_NTS,
                         reinterpret_cast<SQLCHAR*>(answer.data()), answer.size() - 1, &length) != SQL_NEED_DATA)
        return {};
    return serversInAnswer(answer.data());
}

QStringList serversInAnswer(const QString& answer) {
    const qsizetype open = answer.indexOf('{');
    const qsizetype close = answer.indexOf('}', open + 1);
    if (open < 0 || close < 0)
        return {};
    QStringList names;
    for (const QString& name : answer.mid(open + 1, close - open - 1).split(','))
        if (!isBlank(name))
            names << trim(name);
    return names;
}

} // namespace qn
