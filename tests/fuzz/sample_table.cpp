/*
 * Builds a sound table once, keeps the bytes of its three files, and then runs the table code over
 * copies in which one file is replaced by given bytes. Errors are welcome and ignored, for garbled
 * input may well be refused. Two things abort: a look-up that gives a deleted or different row,
 * and, if just the index was garbled, one that hides a live row. Each run writes the files afresh,
 * so none depends on the run before.
 */
#include "fuzz/sample_table.h"

#include "platform/base/file.h"
#include "platform/table/maintenance.h"
#include "platform/table/table_builder.h"
#include "platform/table/workspace.h"

#include <QFile>

namespace qn {
namespace {

TableDefinition definition() {
    return {"t",
            *Structure::parse({"no C(60)", "n N(6,1)", "i I", "day D", "ok L NULL", "note M", "photo G"}),
            {{"byno", "no+STR(i,3)", liveRowsOnly, true}, {"byn", "n"}, {"byi", "i", {}, false, true}}};
}

// 7919 leaves 19 when divided by 100, so the numbers in no jump about (19, 38, 57) without
// repeating within the 60 rows. n has just five values and gives long runs of equal keys. Notes
// stand in each 20th row and photos in each 30th.
Changes rowValues(int i) {
    return {{"no", QString{"%1茶"}.arg(i * 7919 % 100).repeated(12)},
            {"n", i % 5 - 2},
            {"i", i},
            {"day", QDate{2024, 1, 1}.addDays(i)},
            {"note", i % 20 ? "" : "備註"},
            {"photo", QByteArray(i % 30 ? 0 : 70, 'p')}};
}

// Takes up to three rows from the end of the tag and looks each one up again by its leading field.
// The tag must be evaluable, which the caller checks.
void lookUp(Table& table, const Tag& tag) {
    const Field& field = *tag.fields().front();
    for (const Record& record : table.find(tag, {}, Direction::Backward, 3).value_or(std::vector<Record>{})) {
        const Value key = record.value(field);
        for (const Record& found : table.select(field, key).value_or(std::vector<Record>{}))
            if (found.isDeleted() || found.value(field) != key)
                qFatal("a look-up gave a wrong row");
    }
}

/// Every live row is found under the value of each field that a tag leads with, or the look-up fails.
void lookForEveryRow(Table& table) {
    std::vector<Record> live;
    ignore(table.scan([&](const Record& record) {
        live.push_back(record);
        return true;
    }));
    for (const Tag& tag : table.tags().value_or(std::vector<Tag>{})) {
        if (!tag.isEvaluable())
            continue;
        const Field& field = *tag.fields().front();
        for (const Record& record : live) {
            const Result<std::vector<Record>> found = table.select(field, record.value(field));
            // Rows are compared by number, because several share a value. A look-up that reports
            // an error passes; one that succeeds without the row does not.
            if (found && std::ranges::none_of(*found, [&](const Record& row) { return row.number == record.number; }))
                qFatal("a look-up hid row %d", static_cast<int>(record.number));
        }
    }
}

} // namespace

SampleTable::SampleTable() {
    const Paths paths{folder_.path()};
    Workspace tables{paths};
    TableBuilder builder = TableBuilder::begin(tables, "t", definition()).value();
    for (int i = 1; i <= 60; ++i)
        ignore(builder.append(rowValues(i)));
    ignore(builder.install());
    // The files can be read only after install has put them in place.
    for (const QString extension : {"dbf", "fpt", "cdx"})
        sound_[extension] = QByteArray::fromStdString(readFile(folder_.filePath("t." + extension)).value());
}

void SampleTable::exercise(const QString& extension, const QByteArray& content) const {
    // All three are written, since the last run changed them too. Each file is closed at the end
    // of its round, before the table is opened.
    for (const auto& [name, bytes] : sound_.asKeyValueRange()) {
        QFile file{folder_.filePath("t." + name)};
        if (!file.open(QFile::WriteOnly) || file.write(name == extension ? content : bytes) < 0)
            qFatal("cannot write the sample");
    }
    const Paths paths{folder_.path()};
    Workspace tables{paths};
    // Lets the length of the input decide whether the definition is declared, so both ways are
    // tried and the same input always takes the same one.
    if (content.size() % 2 == 1)
        tables.declare({definition()}, {});
    const Result<std::shared_ptr<Table>> opened = tables.open("t", Access::Scratch);
    if (!opened)
        return;
    Table& table = **opened;

    ignore(table.scan([&](const Record& record) {
        for (const Field& field : table.structure().fields())
            table.value(record, field).value_or(Value{}).toString();
        // A garbled header may claim any number of rows, so the scan ends at row 100.
        return record.number < 100;
    }));
    for (const Tag& tag : table.tags().value_or(std::vector<Tag>{}))
        if (tag.isEvaluable())
            lookUp(table, tag);
    // The rows are sound when the index file is garbled, and no fault of it may hide one.
    if (extension == "cdx")
        lookForEveryRow(table);
    Transaction transaction{tables};
    for (int i = 1; i <= 3; ++i) {
        // 120, 240 and 360 are multiples of both 20 and 30, so each new row also writes a note and
        // a photo. Rows 11, 22 and 33 are deleted.
        ignore(table.append(rowValues(i * 120)));
        ignore(table.setDeleted(i * 11 % 60));
    }
    Changes blanks;
    for (const Field& field : table.structure().fields())
        blanks.push_back({field.name, field.blank()});
    ignore(table.update(2, blanks));
    ignore(transaction.commit());
    // Checked again, because the changes went through the garbled index.
    if (extension == "cdx")
        lookForEveryRow(table);
    ignore(table.check());
    ignore(extension == "cdx" ? reindex(table) : pack(table));
}

} // namespace qn
