#include "einvoice/marker.h"

#include "platform/base/file.h"
#include "platform/base/tr.h"
#include "platform/table/workspace.h"

#include <QScopeGuard>

namespace qn {
namespace {

struct MarkerTexts {
    Q_DECLARE_TR_FUNCTIONS(MarkerTexts)
};

using namespace std::chrono_literals;

/// Long enough for another program's save, and too short to be felt.
constexpr auto lockedRowPatience = 200ms;
/// More locked rows than this mean that the whole table is, and are not worth keeping in memory.
constexpr std::size_t mostLockedRows = 500;

} // namespace

Result<Marker> Marker::open(Table& table, const RecordKind& kind, FailureLog& log) {
    const Field& key = *TRY(table.field(kind.key));
    const Field& mark = *TRY(table.field(kind.mark));
    return Marker{table, key, mark, log};
}

void Marker::mark(std::vector<Record> rows) {
    std::erase_if(rows, [&](const Record& row) { return row.decimal(mark_) == 1; });
    if (rows.empty())
        return;
    if (const Result<> marked = markTogether(rows); !marked)
        log_.report(marked.error());
}

void Marker::finish() {
    ignore(keepTrying(lockedRowPatience, [&] {
        mark(std::exchange(locked_, {}));
        return locked_.empty();
    }));
    for (const Record& row : std::exchange(locked_, {}))
        log_.reportIn(
            table_.path(),
            {Error::Busy, MarkerTexts::tr("%1: %2 stays unmarked: another user has locked it; it is tried again "
                                          "at the next pass")
                              .arg(table_.path(), row.text(key_))});
}

Result<> Marker::markTogether(std::vector<Record>& rows) {
    Workspace& tables = table_.workspace();
    Transaction transaction{tables};
    {
        // Holding is safe, since nothing is written before the commit and no lock is waited for.
        const Table::Hold held = TRY(table_.hold());
        const auto restore = qScopeGuard([&, usual = tables.patience()] { tables.setPatience(usual); });
        tables.setPatience(0ms);
        for (Record& row : rows) {
            const Result<> marked = markRow(row);
            if (!marked && marked.error().kind != Error::Busy)
                log_.reportIn(table_.path(), marked.error());
            else if (!marked && locked_.size() < mostLockedRows)
                locked_.push_back(std::move(row));
        }
    }
    return transaction.commit();
}

Result<> Marker::markRow(const Record& row) {
    const Record present = TRY(table_.claim(row.number));
    // Since it was read, the row may have been deleted or given a number for which no message was written.
    if (present.isDeleted() || present.raw(key_) != row.raw(key_))
        return {};
    return table_.update(row.number, {{mark_.name, 1}});
}

} // namespace qn
