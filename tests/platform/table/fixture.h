/*
 * Gives the table tests their shared tables, rows and ways of reading results back. A `User`
 * stands for one program with a workspace of its own, so several of them on one folder act as
 * separate users. `create` builds a table complete with its tags, `dump` reads it through a
 * cursor, and `dumpedRows` asks a separate program for the order in a tag, so that an index is not
 * judged by the code that wrote it.
 */
#pragma once

#include "platform/table/maintenance.h"
#include "platform/table/table_builder.h"
#include "platform/table/workspace.h"
#include "support/checks.h"
#include "support/folder.h"
#include "support/processes.h"

namespace qn {

inline const QDate someDay{2024, 5, 17};

// `byno` is unique and holds live rows only, so a deleted row frees its number. The other two tags
// hold deleted rows as well.
inline TableDefinition headsDefinition() {
    return {"heads",
            must(Structure::parse({"no C(10)", "day D", "name C(20)", "amount N(10,2)", "mark I", "paid L", "note M"})),
            {{"byno", "no", liveRowsOnly, true}, {"byday", "day"}, {"byamount", "amount"}}};
}

// `STR` pads the number to five places on the left, so that 2 sorts before 10 as text; the whole
// key is 15 characters wide.
inline TableDefinition linesDefinition() {
    return {"lines",
            must(Structure::parse({"no C(10)", "pkno I", "line_no N(5,1)", "goods C(20)"})),
            {{"bykey", "no + STR(pkno, 5, 0)", liveRowsOnly, true}, {"bypkno", "pkno"}}};
}

/// One user of the tables in a folder.
struct User {
    explicit User(const TestFolder& folder) : paths(folder.path()) {}

    std::shared_ptr<Table> open(const QString& name, Access access = Access::Shared) {
        return must(tables.open(name, access));
    }

    // `name` can place the table elsewhere than its definition says, such as `sub/lines`.
    void create(const TableDefinition& definition, const std::vector<Changes>& rows = {}, const QString& name = {}) {
        TableBuilder builder = must(TableBuilder::begin(tables, name.isEmpty() ? definition.name : name, definition));
        for (const Changes& row : rows)
            must(builder.append(row));
        must(builder.install());
    }

    /// The live rows in stored order, each as its values joined by '|'.
    QStringList dump(const QString& name, const QStringList& fields = {}) {
        return dump(must(tables.cursor(name)), fields);
    }

    static QStringList dump(const Cursor& cursor, const QStringList& fields = {}) {
        QStringList lines;
        must(cursor.forEach([&](const Row& row) {
            QStringList cells;
            for (const QString& field : fields.isEmpty() ? row.structure().names() : fields)
                cells << row[field].toString();
            lines << cells.join(u'|');
        }));
        return lines;
    }

    // Must stay above `tables`, which is built from it.
    Paths paths;
    Workspace tables{paths};
};

// The serial 3 gives "AB00000003", which fills the ten characters of `no`.
inline QString invoiceNumber(int serial) {
    return QString{"AB%1"}.arg(serial, 8, 10, QChar{u'0'});
}

// Row i has the amount i, one of seven days, and a memo text if i is a multiple of 5.
inline std::vector<Changes> someHeads(int count) {
    std::vector<Changes> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back(
            {{"no", invoiceNumber(i)}, {"day", someDay.addDays(i % 7)}, {"amount", i}, {"note", i % 5 ? "" : "備註"}});
    return rows;
}

inline std::vector<RowNumber> rowsWith(Table& table, const QString& field, const Value& value) {
    std::vector<RowNumber> rows;
    for (const Record& record : must(table.select(*must(table.field(field)), value)))
        rows.push_back(record.number);
    return rows;
}

/// The row numbers of a tag as an outside reader finds them.
inline std::vector<RowNumber> dumpedRows(const QString& file, const QString& tag, const QString& type) {
    const ProgramRun run = runProgram("index_dump", {"--tag=" + tag.toUpper(), "--type=" + type, file});
    EXPECT_EQ(run.status, 0) << run.errors.toStdString();
    std::vector<RowNumber> rows;
    // The row number is the last word of each line.
    for (const QString& line : run.output.split(u'\n', Qt::SkipEmptyParts))
        rows.push_back(line.section(u' ', -1).toInt());
    return rows;
}

class TableTest : public testing::Test {
protected:
    TestFolder folder;
    User we{folder};
};

} // namespace qn
