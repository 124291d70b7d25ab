/*
 * Keeps the tables of the second customer screen in step with the sale. The calls that write hand
 * their work to `writeOrSkip`, which has `write` open the table, take a snapshot of its rows as a
 * `ScreenTable`, run the work inside a transaction and commit. Values are brought into the form
 * that the field would hold and compared with the row, so an unchanged row is not written. Removed
 * lines keep their row and are only marked in `delmark`.
 */
#include "sales/second_screen.h"

#include "core/messages.h"
#include "platform/base/text.h"
#include "platform/table/workspace.h"
#include "sales/display_text.h"

#include <set>

namespace qn::sales {
namespace {

const QString headTable = "scr2_data";
const QString itemTable = "scr2_datai";

/// A second-screen table and its rows as they stood when it was opened.
class ScreenTable {
public:
    explicit ScreenTable(Table& table) : table_(table) {}

    Result<> read() {
        return table_.scan([&](const Record& record) {
            records_.push_back(record);
            // A table without `pkno` can be read too: `byKey_` then stays empty, and `rewriteAll`
            // still reaches the rows through `records_`. With a repeated key, `try_emplace` keeps
            // the first row.
            if (const Field* pkno = table_.structure().find("pkno"))
                byKey_.try_emplace(record.value(*pkno).integer(), record);
            return true;
        });
    }

    bool has(LineKey key) const { return byKey_.contains(key); }

    // The row is taken by value because its key is added to the fields. The snapshot does not
    // grow, so `has` stays false for a key appended during the same work.
    Result<> append(ScreenRow row) {
        row.fields.push_back({"pkno", row.pkno});
        TRY(table_.append(TRY(differences(nullptr, row.fields))));
        return {};
    }

    Result<> rewrite(const ScreenRow& row) {
        return has(row.pkno) ? rewrite(byKey_.at(row.pkno), row.fields) : Result<>{};
    }

    Result<> rewriteAll(const Changes& fields) {
        for (const Record& record : records_)
            TRY(rewrite(record, fields));
        return {};
    }

    Result<> markAllBut(const std::set<LineKey>& keys) {
        const Field& pkno = *TRY(table_.field("pkno"));
        // Walks the records and not `byKey_`, so that rows sharing a key are marked alike. An
        // empty set marks every row as removed.
        for (const Record& record : records_)
            TRY(rewrite(record, {{"delmark", keys.contains(record.value(pkno).integer()) ? 0 : 1}}));
        return {};
    }

private:
    // Without a record each field counts as different, which is how `append` gets its full set of
    // values. A field name that the table lacks ends the work with an error.
    Result<Changes> differences(const Record* record, const Changes& fields) const {
        Changes differing;
        for (const auto& [name, given] : fields) {
            const Field& field = *TRY(table_.field(name));
            const Value shown = given.type() == Value::Type::Text ? displayable(given.text()) : given;
            // Compared in the form that the field would store; otherwise a value that changes on
            // fitting would seem different at every call.
            const Value value = TRY(field.fit(shown.isNull() ? field.blank() : shown));
            if (!record || TRY(table_.value(*record, field)) != value)
                differing.push_back({name, value});
        }
        return differing;
    }

    Result<> rewrite(const Record& record, const Changes& fields) {
        const Changes differing = TRY(differences(&record, fields));
        return differing.empty() ? Result<>{} : table_.update(record.number, differing);
    }

    Table& table_;
    std::vector<Record> records_;
    std::map<LineKey, Record> byKey_; ///< the first of each key
};

using Work = std::function<Result<>(ScreenTable&)>;

Result<> write(Workspace& tables, const QString& name, const Work& work) {
    const std::shared_ptr<Table> table = TRY(tables.open(name));
    ScreenTable screen{*table};
    TRY(screen.read());
    Transaction transaction{tables};
    // An error in the work returns before the commit, so rows written by then are not committed.
    TRY(work(screen));
    return transaction.commit();
}

void writeOrSkip(Workspace& tables, const QString& name, const Work& work) {
    if (!tables.locate(name))
        return;
    if (const Result<> written = write(tables, name, work); !written)
        reportQuietly(written.error());
}

} // namespace

void updscr2head(Workspace& tables, const Shown& shown, Decimal itemCount, const Changes& more) {
    const Decimals& decimals = shown.decimals;
    const QString sum = numberText(shown.quantity, 13, decimals.quantity) + " X " +
                        numberText(shown.price, 14, decimals.price) + u'=' +
                        numberText(shown.amount(), 14, decimals.amount);
    Changes fields{{"scr_line1", trim(shown.name)},
                   {"scr_line2", sum},
                   {"scr_line3", ""},
                   {"itemcount", itemCount},
                   {"tamount", shown.total.rounded(decimals.amount)},
                   {"cashpay", 0},
                   {"retcash", 0}};
    fields.insert(fields.end(), more.begin(), more.end());
    // Only rows that exist are set; an empty table stays empty.
    writeOrSkip(tables, headTable, [&](ScreenTable& screen) { return screen.rewriteAll(fields); });
}

ScreenRow screenRow(const Row& line, const QStringList& fields, Changes more) {
    for (const QString& field : fields)
        more.push_back({field, line[field]});
    // The key travels apart from the fields: `append` adds it to them, and `rewrite` finds the row
    // by it.
    return {line["pkno"].integer(), std::move(more)};
}

void addscr2item(Workspace& tables, const std::vector<ScreenRow>& rows) {
    writeOrSkip(tables, itemTable, [&](ScreenTable& screen) -> Result<> {
        for (const ScreenRow& row : rows)
            TRY(screen.append(row));
        return {};
    });
}

void updscr2item(Workspace& tables, const std::vector<ScreenRow>& rows) {
    writeOrSkip(tables, itemTable, [&](ScreenTable& screen) -> Result<> {
        for (const ScreenRow& row : rows)
            TRY(screen.rewrite(row));
        return {};
    });
}

void markRemovedItems(Workspace& tables, const Lines& lines) {
    std::set<LineKey> keys;
    for (const Row& line : lines)
        keys.insert(line["pkno"].integer());
    writeOrSkip(tables, itemTable, [&](ScreenTable& screen) { return screen.markAllBut(keys); });
}

void mirrorscr2item(Workspace& tables, const std::vector<ScreenRow>& rows, const QStringList& rewritten) {
    writeOrSkip(tables, itemTable, [&](ScreenTable& screen) -> Result<> {
        std::set<LineKey> keys;
        for (ScreenRow row : rows) {
            keys.insert(row.pkno);
            // With only "tradeqty" in `rewritten`, a row already there loses its other fields
            // here, while a new one keeps them all for `append`.
            if (screen.has(row.pkno) && !rewritten.isEmpty())
                std::erase_if(row.fields, [&](const Change& change) { return !rewritten.contains(change.field); });
            TRY(screen.has(row.pkno) ? screen.rewrite(row) : screen.append(row));
        }
        return screen.markAllBut(keys);
    });
}

} // namespace qn::sales
