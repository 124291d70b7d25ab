#pragma once

#include "platform/sql/database.h"

#include <QSqlDatabase>

namespace qn {

/// Qt's ODBC driver in our terms. It closes itself when it finds the server gone.
class OdbcConnection {
public:
    struct Answer {
        std::vector<Field> fields;
        std::vector<std::vector<Value>> rows;
        std::int64_t changed = 0;
    };

    explicit OdbcConnection(const QString& connectionString);
    OdbcConnection(const OdbcConnection&) = delete;
    OdbcConnection& operator=(const OdbcConnection&) = delete;
    ~OdbcConnection();

    /// Does nothing when it is open.
    Result<> open();
    Result<Answer> send(const QString& statement, const Parameters& parameters);

    Result<> begin();
    Result<> commit();
    void rollBack();

private:
    /// Gives the last failure, after which the state of the connection cannot be trusted.
    Result<> abandon();

    QSqlDatabase database_;
};

} // namespace qn
