/*
 * Keeps a snapshot of one kind's records in a temporary table, where rows are ticked and then
 * turned. Making, loading and clearing go through `renew`, which puts an empty table under the
 * same path; `load` then appends the records in date order. `turnTicked` reads back the numbers of
 * the ticked rows and hands them to `turn`. A non-empty `path_` means that the list still has
 * files to erase.
 */
#include "einvoice/manual/turn_list.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "core/table_access.h"
#include "einvoice/turn.h"
#include "platform/base/text.h"
#include "platform/table/transaction.h"

#include <algorithm>

namespace qn {
namespace {

// An amount that cannot be read from its record is listed as null, never as 0.
const QStringList listFields{"chkmk N(1,0)",         "recpdate D(8)",    "tradeno C(10)",       "recpno C(10)",
                             "tamount N(14,4) NULL", "tax N(10,0) NULL", "amount N(14,4) NULL", "idno C(10)",
                             "uptmark N(1,0)",       "prtmark N(1,0)"};

/// A record of the kind's table as the list holds it, and where it goes in the list.
struct Listed {
    QDate recpdate;
    RowNumber row;
    Changes changes;
};

Value amountOf(const Record& record, const Field& field) {
    const Decimal amount = record.decimal(field);
    return amount.isValid() ? Value{amount} : Value{};
}

/// Numbers are copied as their stored bytes, which find the record again even when they are no proper text.
Result<std::vector<Listed>> readRecords(Table& source, const RecordKind& kind, QDate from, QDate to) {
    const auto field = [&](const char* name) { return source.field(name); };
    const Field& recpdate = *TRY(field("recpdate"));
    const Field& recpno = *TRY(field("recpno"));
    const Field& idno = *TRY(field("idno"));
    const Field& amount = *TRY(field("amount"));
    const Field& tax = *TRY(field("tax"));
    const Field& tamount = *TRY(field("tamount"));
    const Field& mark = *TRY(field(kind.mark));
    const bool allowances = TurnList::hasAllowanceNumbers(kind);
    // One field serves either column: the allowance number where the kind has one, else the print
    // mark. The other column of the list is given no value.
    const Field& number = *TRY(field(allowances ? "tradeno" : "prtmark"));

    std::vector<Listed> listed;
    TRY(forEachRecord(source, kind, from, to, [&](const Record& record) {
        Changes row{{"recpdate", record.date(recpdate)},
                    {"recpno", storedKey(record, recpno)},
                    {"idno", storedKey(record, idno)},
                    {"amount", amountOf(record, amount)},
                    {"tax", amountOf(record, tax)},
                    {"tamount", amountOf(record, tamount)},
                    {"uptmark", record.decimal(mark) == 1 ? 1 : 0}};
        if (allowances)
            row.emplace_back("tradeno", storedKey(record, number));
        else
            row.emplace_back("prtmark", record.decimal(number).isZero() ? 0 : 1);
        listed.push_back({record.date(recpdate), record.number, std::move(row)});
    }));
    // The row number breaks ties, so records of one day keep their table order: row 9 of 3 May
    // comes before row 2 of 4 May, and after row 5 of 3 May.
    std::ranges::sort(listed, {}, [](const Listed& one) { return std::pair{one.recpdate, one.row}; });
    return listed;
}

} // namespace

Result<TurnList> TurnList::make(Runtime& runtime) {
    TurnList list{runtime, tempfile(runtime, TempKind::File)};
    // If this fails, the destructor still finds the path and erases what was made. On success the
    // return moves the list out, and the local's destructor finds an empty path.
    TRY(list.renew());
    return list;
}

TurnList::~TurnList() {
    if (path_.isEmpty())
        return;
    if (const Result<> erased = erase(); !erased)
        reportQuietly(erased.error());
}

QString TurnList::alias() const {
    return aliasOf(path_);
}

// Looked up at each call, because `renew` replaces the table. The list must be open: after `erase`
// there is no path to find it by.
Table& TurnList::table() const {
    return *runtime_->cursors().table(alias());
}

Result<> TurnList::renew() {
    // Let go first, so that this list does not hold the table open while its files are erased. If
    // erasing or creating then fails, `rows_` stays null.
    rows_.reset();
    TRY(erasetemp(*runtime_, path_));
    rows_ = TRY(createdbf(*runtime_, path_, listFields));
    TRY(rows_->first());
    return {};
}

Result<std::int64_t> TurnList::load(const RecordKind& kind, QDate from, QDate to) {
    TRY(renew());
    // Days in the wrong order, as from 10 May to 1 May, give an empty list and no error; the old
    // rows are already gone.
    if (!from.isNull() && from > to)
        return 0;
    const std::shared_ptr<Table> source = TRY(runtime_->tables().open(kind.table));
    // All records are in memory before the first append, so a failed read leaves the list empty
    // rather than partly filled.
    const std::vector<Listed> listed = TRY(readRecords(*source, kind, from, to));

    Transaction transaction{runtime_->tables()};
    for (const Listed& record : listed)
        TRY(table().append(record.changes));
    TRY(transaction.commit());
    TRY(rows_->first());
    return std::ssize(listed);
}

Result<> TurnList::clear() {
    return renew();
}

Result<> TurnList::tickAll(bool ticked) {
    // Row numbers are gathered first, so that no row is updated while the scan is still running.
    std::vector<RowNumber> rows;
    TRY(table().scan([&](const Record& record) {
        rows.push_back(record.number);
        return true;
    }));
    Transaction transaction{runtime_->tables()};
    for (const RowNumber row : rows)
        TRY(table().update(row, {{"chkmk", ticked ? 1 : 0}}));
    TRY(transaction.commit());
    TRY(rows_->first());
    return {};
}

Result<> TurnList::turnTicked(const RecordKind& kind, FailureLog& log) {
    const Field& chkmk = *TRY(table().field("chkmk"));
    const Field& number = *TRY(table().field(hasAllowanceNumbers(kind) ? "tradeno" : "recpno"));
    std::vector<Value> keys;
    TRY(table().scan([&](const Record& record) {
        // Equal numbers are not merged: two ticked rows with the same number put its key in twice.
        if (!record.isDeleted() && record.decimal(chkmk) == 1 && !isBlank(record.text(number)))
            keys.push_back(storedKey(record, number));
        return true;
    }));
    turn(*runtime_, kind, keys, log);
    TRY(rows_->first());
    return {};
}

Result<> TurnList::erase() {
    rows_.reset();
    // The path is emptied before the files are erased, so the destructor does not try again, even
    // when erasing fails.
    return erasetemp(*runtime_, std::exchange(path_, {}));
}

} // namespace qn
