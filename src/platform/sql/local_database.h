#pragma once

#include "platform/sql/database.h"

namespace qn {

class Workspace;

/// Select, insert, update and delete, in SQLite's dialect, over the tables of a workspace. A table is found by its
/// name when a statement needs it and is let go afterwards. This object holds nothing: make one where it is needed.
///
/// Text fields compare without trailing blanks and sort by their bytes, a date is 'yyyy-mm-dd' or '', a logical is
/// 1 or 0, `rowid` is the row's number, and deleted rows are not seen. A result column that is a field keeps that
/// field's type; any other is a text or a number.
class LocalDatabase final : public Database {
public:
    /// What one statement gave.
    struct Outcome {
        std::optional<Cursor> rows; ///< of a query
        std::int64_t changed = 0;
    };

    explicit LocalDatabase(Workspace& tables) : tables_(tables) {}

    Result<Cursor> query(const QString& statement, const Parameters& parameters = {}) override;
    Result<std::int64_t> execute(const QString& statement, const Parameters& parameters = {}) override;
    Transactional& store() override;

    /// Runs statements separated by ';', each all or nothing by itself, and stops at the first that fails.
    Result<> executeAll(const QString& statements, const std::function<void(Outcome)>& report);
    /// Prepares each of the statements and runs none; the failure names the statement by its place and its beginning.
    Result<> prepareAll(const QString& statements);

private:
    Workspace& tables_;
};

} // namespace qn
