/*
 * Reads what the messages are made of: the seller, a company's tax number, and records with their
 * lines. A SourceReader opens the tables of one kind once, and each `read` then goes in two steps:
 * readRows takes heads and lines while both tables are held, and describeLines adds the goods'
 * names under a hold of its own, after the first ones are gone. The names stay in the reader from
 * one read to the next.
 */
#include "einvoice/message/sources.h"

#include "platform/base/text.h"
#include "platform/base/tr.h"
#include "platform/table/workspace.h"

#include <algorithm>

namespace qn {
namespace {

struct SourcesTexts {
    Q_DECLARE_TR_FUNCTIONS(SourcesTexts)
};

Result<QString> trimmed(const Table& table, const Record& record, const char* field) {
    return trim(record.text(*TRY(table.field(field))));
}

// Gives both kinds of key the look of the stored field: bytes are decoded with their blanks, and a
// text is filled up with blanks to the field's width, so ABC in a field of 5 gets two. A longer
// text is not cut.
QString shownKey(const Value& key, const Field& field) {
    const bool isStored = key.type() == Value::Type::Bytes;
    return isStored ? cp950::decode(key.bytes().toStdString()) : key.text().leftJustified(field.width);
}

} // namespace

Result<Party> readSeller(Workspace& tables) {
    const std::shared_ptr<Table> company = TRY(tables.open("company"));
    Party seller;
    TRY(company->scan([&](const Record& first) -> Result<bool> {
        seller.idno = TRY(trimmed(*company, first, "idno"));
        seller.name = TRY(trimmed(*company, first, "titlename"));
        seller.address = TRY(trimmed(*company, first, "addresss"));
        seller.telephone = TRY(trimmed(*company, first, "tel1"));
        // False ends the scan, so the first row alone is read.
        return false;
    }));
    // A table without rows ends here too, as the scan then never filled the seller.
    if (seller.idno.isEmpty())
        return fail(Error::Invalid, SourcesTexts::tr("%1: the seller has no tax number (idno)").arg(company->path()));
    return seller;
}

Result<QString> readTaxNumber(Workspace& tables, const Value& titleno) {
    const std::shared_ptr<Table> company = TRY(tables.open("company"));
    const std::vector<Record> found = TRY(company->select(*TRY(company->field("titleno")), titleno));
    // A company that is not there and one whose idno is blank both give an empty text.
    return found.empty() ? QString{} : trimmed(*company, found.front(), "idno");
}

Result<SourceReader::Keyed> SourceReader::Keyed::open(Workspace& tables, const char* name, const char* key) {
    Keyed keyed;
    keyed.table = TRY(tables.open(name));
    keyed.key = TRY(keyed.table->field(key));
    keyed.fields = NamedFields{*keyed.table};
    return keyed;
}

Result<SourceReader> SourceReader::open(Workspace& tables, const RecordKind& kind) {
    SourceReader reader;
    reader.heads_ = TRY(Keyed::open(tables, kind.table, kind.key));
    // Without a line table, lines_ and goods_ stay empty, and `read` leaves out its second step.
    if (kind.lineTable) {
        reader.lines_ = TRY(Keyed::open(tables, kind.lineTable, kind.key));
        reader.goods_ = TRY(Keyed::open(tables, "goods", "goodno"));
    }
    return reader;
}

Result<std::vector<Source>> SourceReader::read(std::span<const Value> keys) {
    std::vector<Source> sources = TRY(readRows(keys));
    if (lines_.table)
        TRY(describeLines(sources));
    return sources;
}

Result<std::vector<Source>> SourceReader::readRows(std::span<const Value> keys) const {
    // Both tables stand still together, or a save in between would give the old totals with the new lines. They are
    // taken in the order in which a commit takes them, so that neither side waits for the other.
    std::vector<Table*> tables{heads_.table.get()};
    if (lines_.table)
        tables.push_back(lines_.table.get());
    std::ranges::sort(tables, {}, &Table::path);
    std::vector<Table::Hold> holds;
    holds.reserve(tables.size());
    for (Table* table : tables)
        holds.push_back(TRY(table->hold()));

    std::vector<Source> sources;
    // One source for each key, in the order of the keys. A key without a row still gets one, with
    // no heads, which composeRecord reports as a missing record.
    for (const Value& key : keys) {
        Source& source = sources.emplace_back();
        source.number = shownKey(key, *heads_.key);
        source.heads = TRY(heads_.table->select(*heads_.key, key));
        if (lines_.table)
            for (Record& line : TRY(lines_.table->select(*lines_.key, key)))
                source.lines.push_back({std::move(line)});
    }
    return sources;
}

Result<> SourceReader::describeLines(std::vector<Source>& sources) {
    const Field& goodno = *TRY(lines_.table->field("goodno"));
    Table& goods = *goods_.table;
    const Table::Hold held = TRY(goods.hold());
    for (Source& source : sources) {
        for (auto& [line, description] : source.lines) {
            const Value key = storedKey(line, goodno);
            auto known = descriptions_.find(key.bytes());
            if (known == descriptions_.end()) {
                // Looked up once for each stored number; goods that are not found are remembered
                // as well, with the line's own number as their name.
                const std::vector<Record> found = TRY(goods.select(*goods_.key, key));
                const QString name =
                    found.empty() ? trim(line.text(goodno)) : TRY(trimmed(goods, found.front(), "goodname"));
                known = descriptions_.insert(key.bytes(), name);
            }
            description = *known;
        }
    }
    return {};
}

} // namespace qn
