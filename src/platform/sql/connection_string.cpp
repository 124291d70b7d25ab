/*
 * Builds an ODBC connection string from a login, with braces around the values that need them.
 */
#include "platform/sql/connection_string.h"

namespace qn {
namespace {

QString enclosed(QString value) {
    const bool isPlain = !value.contains(';') && !value.contains('{') && !value.contains('}') &&
                         !value.startsWith(' ') && !value.endsWith(' ');
    // A closing brace is doubled within braces: `a;b}c` becomes `{a;b}}c}`.
    return isPlain ? value : '{' + value.replace('}', "}}") + '}';
}

} // namespace

QString connectionString(const ServerLogin& login) {
    return "DRIVER=SQL SERVER;SERVER=" + enclosed(login.server) + ";UID=" + enclosed(login.user) +
           ";PWD=" + enclosed(login.password) + ";DATABASE=" + enclosed(login.database);
}

} // namespace qn
