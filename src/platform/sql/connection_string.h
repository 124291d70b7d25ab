#pragma once

#include <QString>

namespace qn {

struct ServerLogin {
    QString server;
    QString user;
    QString password;
    QString database;
};

/// For the ODBC driver named "SQL SERVER". No value can end early or add a setting, whatever it holds.
QString connectionString(const ServerLogin& login);

} // namespace qn
