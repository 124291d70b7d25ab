#pragma once

#include "einvoice/failure_log.h"
#include "einvoice/record_kinds.h"

namespace qn {

/// Sets a kind's mark on rows whose message is safely written. A row that it cannot mark is reported and stays as it
/// is, so that its message is written again another time; it never holds up the others.
class Marker {
public:
    /// `table` is the kind's.
    static Result<Marker> open(Table& table, const RecordKind& kind, FailureLog& log);

    /// In one transaction, without waiting for a row that another user has locked.
    void mark(std::vector<Record> rows);
    /// Gives the rows that were locked a short while to come free.
    void finish();

private:
    Marker(Table& table, const Field& key, const Field& mark, FailureLog& log)
        : table_(table), key_(key), mark_(mark), log_(log) {}

    Result<> markTogether(std::vector<Record>& rows);
    Result<> markRow(const Record& row);

    Table& table_;
    const Field& key_;
    const Field& mark_;
    FailureLog& log_;
    std::vector<Record> locked_;
};

} // namespace qn
