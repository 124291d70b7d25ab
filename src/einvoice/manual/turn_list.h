#pragma once

#include "einvoice/failure_log.h"
#include "einvoice/record_kinds.h"
#include "platform/table/cursor.h"

#include <memory>
#include <string_view>

namespace qn {

class Runtime;
class Table;

/// The list of the manual turn form: a work table of its own in the temporary folder, which holds the records of one
/// kind as they stood when it was loaded. The user ticks rows in it; turning goes through the scheduler's own step.
class TurnList {
public:
    /// Makes the work table under a new name.
    static Result<TurnList> make(Runtime& runtime);
    TurnList(TurnList&&) noexcept = default;
    TurnList& operator=(TurnList&&) noexcept = default;
    ~TurnList();

    /// The stored path without an extension, and the alias: `pgridtfile` and `pgridalias`.
    const QString& path() const { return path_; }
    QString alias() const;
    /// The cursor over the list, on its first row. Loading and clearing give a new one.
    const std::shared_ptr<Cursor>& rows() const { return rows_; }
    /// Whether the column of allowance numbers means anything.
    static bool hasAllowanceNumbers(const RecordKind& kind) { return std::string_view{kind.table} == "obrecp"; }

    /// Fills the list anew with the kind's records dated between the two days, both included, by date. An empty
    /// `from` takes every day up to `to`. Rows are listed whether they are turned or not, and start unticked. Gives
    /// how many there are.
    Result<std::int64_t> load(const RecordKind& kind, QDate from, QDate to);
    /// Leaves it empty.
    Result<> clear();
    /// Ticks or unticks every row.
    Result<> tickAll(bool ticked);
    /// Turns the ticked rows that hold a number, in the list's order, by the kind. What fails goes to the log and stays
    /// unmarked; the list keeps the marks of its load.
    Result<> turnTicked(const RecordKind& kind, FailureLog& log);

    /// Closes the work table and erases its files.
    Result<> erase();

private:
    TurnList(Runtime& runtime, QString path) : runtime_(&runtime), path_(std::move(path)) {}
    /// A new empty table under the same name.
    Result<> renew();
    Table& table() const;

    Runtime* runtime_;
    QString path_;
    std::shared_ptr<Cursor> rows_;
};

} // namespace qn
