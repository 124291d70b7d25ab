#pragma once

#include "platform/sql/sqlite/table_reader.h"
#include "platform/sql/sqlite/values.h"

#include <QSet>

struct sqlite3;

namespace qn::sqlite {

/// A change to one row that a statement asks for.
struct Write {
    enum Kind { Insert, Update, Delete };

    Kind kind = Insert;
    Table* table = nullptr;
    RowNumber row = 0;
    Changes changes;
};

/// What a statement and its tables share. The tables write nothing: they note here what is asked of them.
struct Exchange {
    Values values;
    QSet<QString> assigned; ///< the fields that an update sets
    std::vector<Write> writes;
    /// An empty one marks a field that has been searched once.
    std::map<const Field*, std::optional<Lookup>> lookups;
    std::optional<Error> failure; ///< why a table broke the statement off
};

/// Makes a table known to SQLite under a name. The table and the exchange must outlive the connection.
void addTable(sqlite3* connection, const QString& name, Table& table, Exchange& exchange);

} // namespace qn::sqlite
