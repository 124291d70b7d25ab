#pragma once

#include "platform/table/cursor.h"

namespace qn {

/// The values of a statement's `?` marks, in order.
using Parameters = std::vector<Value>;

/// Takes SQL: the local tables, or a server. Values travel as parameters, never in the text.
class Database {
public:
    virtual ~Database() = default;

    /// The rows are held in memory and the cursor stands on the first; changing them changes no table.
    /// Column names are in lower case.
    virtual Result<Cursor> query(const QString& statement, const Parameters& parameters = {}) = 0;
    /// An insert, update or delete, all or nothing. Gives the number of rows that it met.
    virtual Result<std::int64_t> execute(const QString& statement, const Parameters& parameters = {}) = 0;
    /// For a `Transaction` around several statements.
    virtual Transactional& store() = 0;
};

/// Refuses a name that is to be written into a statement unless it is an identifier, or several joined by dots.
Result<> checkSqlName(const QString& name);

} // namespace qn
