/*
 * Runs SQL statements against table files and checks the answers, the stored bytes and the
 * failures. Statements go through the database to the workspace, which opens the tables in the
 * test's folder; answers come back as cursors and are compared as short strings. Some tests reach
 * past SQL and mark a record deleted, patch bytes in a file or let Python write and read the
 * table. These show what the database makes of data from elsewhere, and what it leaves alone.
 */
#include "platform/sql/local_database.h"

#include "platform/table/workspace.h"
#include "support/checks.h"
#include "support/folder.h"
#include "support/processes.h"

#include <QRandomGenerator>

namespace qn {
namespace {

/// As "a|1;b|2".
QString shown(const Cursor& rows) {
    QStringList lines;
    for (const Row& row : must(rows.rows())) {
        QStringList values;
        // Null is spelt out, so that it differs from an empty text or date, which shows as
        // nothing.
        for (const Field& field : row.structure().fields())
            values << (row.value(field).isNull() ? "null" : row.value(field).toString());
        lines << values.join('|');
    }
    return lines.join(';');
}

class LocalSql : public testing::Test {
protected:
    // Sale is there for each test; its tags let conditions on no, day and amount use an index,
    // while qty, paid and rem have none.
    LocalSql() {
        create("sale", {"no C(10)", "day D", "amount N(14,4)", "qty N(5)", "paid L", "rem M"}, {"no", "day", "amount"});
    }

    void create(const QString& name, const QStringList& fields, const QStringList& tagged = {}) {
        TableDefinition definition{name, must(Structure::parse(fields))};
        // The last value makes the tag unique, which applies to the field no of sale: a second
        // live row with the same number is a duplicate there and nowhere else.
        for (const QString& field : tagged)
            definition.tags.push_back({field, field, liveRowsOnly, name == "sale" && field == "no"});
        must(tables.create(name, definition));
    }

    QString ask(const QString& statement, const Parameters& parameters = {}) {
        return shown(must(sql.query(statement, parameters)));
    }

    // Opens the folder anew with its own workspace and database, sharing nothing in memory with
    // the members below. The work therefore meets other programs through the files alone. The
    // patience is long because programs that write to one table have to wait for each other.
    void inOtherProgram(const std::function<void(LocalDatabase&)>& work) const {
        Workspace own{paths};
        own.setPatience(std::chrono::minutes{1});
        LocalDatabase database{own};
        work(database);
    }

    // Each member is built from the one above it, so the order of these four matters, also when
    // they are destroyed.
    TestFolder folder;
    Paths paths{folder.path()};
    Workspace tables{paths};
    LocalDatabase sql{tables};
};

TEST_F(LocalSql, ValuesComeBackWithTheTypesOfTheirFields) {
    // In cp950 the second byte of these three characters is a backslash, and a quote follows;
    // neither may be taken for an escape. The memo has to keep its line break and its trailing
    // blank.
    const Parameters values{"許功蓋'", QDate{2024, 5, 17}, -12345678.1234_d, 7, true, "two\r\nlines "};
    EXPECT_EQ(must(sql.execute("insert into SALE values (?, ?, ?, ?, ?, ?)", values)), 1);
    must(sql.execute("insert into sale (no) values (12)"));

    Cursor rows = must(sql.query("select s.* from Sale s"));
    for (const Field& field : rows.structure().fields())
        EXPECT_EQ(rows.value(field), values[field.index]);
    EXPECT_EQ(rows.structure().find("amount")->typeText(), "N(14,4)");
    // The second row set no alone: fields left out read as an empty date and false, not as null,
    // and the number 12 was stored as text.
    must(rows.next());
    EXPECT_EQ(rows["day"], Value{QDate{}});
    EXPECT_EQ(rows["paid"], Value{false});
    EXPECT_EQ(ask("select no from sale where day = '' and no = '12  '"), "12");
    EXPECT_EQ(must(sql.query("select count(*) AS Total from sale"))["total"], 2);
    // The second row has qty 0 and finds the first by 0 + 7. The first looks for 14, finds nothing
    // and gets null from the left join.
    EXPECT_EQ(ask("select a.no, b.day from sale a left join sale b on b.qty = a.qty + 7"),
              "許功蓋'|null;12|2024-05-17");
    EXPECT_EQ(ask("select qty from sale where paid union all select 0.5 union all select 'x'"), "7;0.5;x");
}

// In cp950 乙 comes before 丁, in Unicode after it. Plain comparisons and sorting follow the code
// page for fields, memos and the named collation; "collate binary" shows the other order. Trailing
// blanks do not count, so 'a ' excludes a.
TEST_F(LocalSql, TextsSortByTheirStoredBytes) {
    must(sql.execute("insert into sale (no, rem) values ('丁', '丁'), ('乙', '乙'), ('a', 'a'), ('B', 'B')"));
    for (const QString order : {"no", "rem", "lower(rem) || rem collate cp950"})
        EXPECT_EQ(ask("select no from sale where no > 'B' order by " + order), "a;乙;丁");
    EXPECT_EQ(ask("select no from sale where no = 'b' collate nocase"), "B");
    EXPECT_EQ(ask("select no from sale where no > '丁' collate binary"), "乙");
    EXPECT_EQ(ask("select max(no), max(rem), count(*) from sale where no <> 'a ' and rem <> 'B  '"), "丁|丁|2");
}

TEST_F(LocalSql, MoneyStaysExact) {
    must(sql.execute("insert into sale (no, amount) values ('A', 99999999.005), ('B', 99999999), ('C', 1.005)"));
    // The recursive query makes 3000 rows of 0.1 numbered by digits, which sort before 'A', so "no
    // < 'A'" selects exactly these.
    must(sql.execute("with recursive n(i) as (values (1) union all select i + 1 from n where i < 3000) "
                     "insert into sale (no, amount) select i, 0.1 from n"));
    // Sums of doubles would drift: 3000 times 0.1 has to be 300. Halves round away from zero, so
    // 1.005 gives 1.01 and -1.005 gives -1.01. The window of two rows also has to take values out
    // of its sum: after A + B comes B + C, 99999999 + 1.005 = 100000000.005.
    const std::pair<QString, QString> cases[] = {
        {"sum(amount) from sale where no < 'A'", "300"},
        {"sum(amount), total(amount * 3) from sale", "200000299.01|600000897.03"},
        {"avg(amount), sum(amount) / 8 from sale where no < 'A'", "0.1|37.5"},
        {"sum(amount), total(amount), avg(amount) from sale where 0", "null|0|null"},
        {"amount - 99999999, round(amount - 99999999, 2) from sale where no = 'A'", "0.005|0.01"},
        {"amount / 2 from sale where no = 'B'", "49999999.5"},
        {"round(amount, 2), round(-amount, 2), amount * 3 from sale where no = 'C'", "1.01|-1.01|3.015"},
        {"sum(amount) over (order by no rows 1 preceding) from sale where no >= 'A' order by no",
         "99999999.005;199999998.005;100000000.005"},
        {"0.1 + 0.2", "0.3"},
    };
    for (const auto& [select, expected] : cases)
        EXPECT_EQ(ask("select " + select), expected) << select.toStdString();

    // 0.005 / 100 is 0.00005, and the four decimals of the field round it to 0.0001.
    must(sql.execute("update sale set amount = (amount - 99999999) / 100 where no = 'A'"));
    EXPECT_EQ(ask("select amount from sale where no = 'A'"), "0.0001");
}

// A double keeps about 15 digits. Parameters, quoted numbers, comparisons and sums have to work on
// the full digits, so two ids that differ in the twentieth digit stay apart. Arithmetic or an
// unquoted literal that would lose digits is refused instead of being stored rounded.
TEST_F(LocalSql, LongNumbersKeepTheirDigitsOrAreRefused) {
    create("long", {"id N(20)", "amount N(20,4)"}, {"id"});
    must(sql.execute("insert into long values (?, ?), ('98765432109876543211', '0.0001'), (5, 2)",
                     {98765432109876543210_d, 123456789012345.6789_d}));
    EXPECT_EQ(ask("select id from long order by id desc"), "98765432109876543211;98765432109876543210;5");
    EXPECT_EQ(ask("select amount from long where id = ?", {98765432109876543211_d}), "0.0001");
    EXPECT_EQ(ask("select count(*), sum(amount) from long where amount > 1.5"), "2|123456789012347.6789");
    for (const char* lossy : {"update long set id = id + 1", "update long set amount = amount + 1",
                              "insert into long (amount) values (1234567890123.5001)"})
        EXPECT_TRUE(failed(sql.execute(lossy), Error::Invalid, "15 digits")) << lossy;
}

TEST_F(LocalSql, AnUnreadableNumberNeverPassesForAnAmount) {
    create("plain", {"amount N(6,2)"});
    must(sql.execute("insert into plain values (123.45), (1)"));
    const QString file = fileNameOf(*tables.locate("plain"));
    // Six stars replace six characters, so the record keeps its length. The sum then has to show
    // as unreadable; an answer of 1 would hide the damaged row.
    folder.write(file, folder.read(file).replace("123.45", "******"));
    EXPECT_EQ(ask("select sum(amount) from plain"), "*");
    EXPECT_TRUE(failed(sql.execute("update plain set amount = amount + 1"), Error::Invalid));
}

// Runs the same queries on a table with tags, on one without, and on a copy that SQLite has to
// filter itself, and expects equal answers. They are compared as strings, so the rows must also
// come in the same order, even where a query names none.
TEST_F(LocalSql, TagsAndLookupsFindWhatAScanFinds) {
    const QStringList fields{"t C(4)", "d D", "n N(8,2)", "i I"};
    create("tagged", fields, {"t", "d", "n", "i"});
    create("bare", fields);
    // The fixed seed gives the same rows on each run, so a failure can be repeated.
    QRandomGenerator random{7};
    const auto randomRow = [&] {
        // With n from -20 to 19, 300 rows must repeat values, which tests equal keys in a tag. The
        // lowest three values of n give an empty date.
        const int n = random.bounded(-20, 20);
        return Parameters{QString{"A乙"}.left(random.bounded(3)) + QString::number(random.bounded(12)).left(n + 19),
                          n < -17 ? QDate{} : QDate{2024, 1, 1}.addDays(n), Decimal{n} * 0.35_d, n};
    };
    Transaction filling{sql.store()};
    for (int i = 0; i < 300; ++i)
        must(sql.execute("insert into bare values (?, ?, ?, ?)", randomRow()));
    must(filling.commit());
    // Copying bare keeps the row numbers equal in both tables, so rowids can be compared. Every
    // fifth of the 300 rows then goes, which makes 60 in each.
    must(sql.execute("insert into tagged select * from bare"));
    for (const QString table : {"bare", "tagged"})
        EXPECT_EQ(must(sql.execute("delete from " + table + " where rowid % 5 = 0")), 60);

    const QStringList queries{"select rowid from %1 where %2 = ?1",
                              "select rowid from %1 where %2 > ?1 and %2 <= ?2",
                              "select %2 from %1 where %2 >= ?1 order by %2",
                              "select %2 from %1 where %2 < ?1 order by %2 desc",
                              "select max(%2), 1 from %1 where %2 < ?1",
                              "select %2 from %1 where %2 in (?2, ?1) order by %2",
                              "select count(*), sum(b.rowid) from %1 a join %1 b using (%2) where a.%2 <> ?1"};
    // Each field gets six rounds: four with bounds of its own type and two with the odd values.
    // Round 16, for example, compares the text field t with the number 1.
    for (int round = 0; round < 24; ++round) {
        const int column = round % 4;
        const QString field = fields[column].left(1);
        // The last rounds compare with values of other types.
        const Parameters odd{"2024-01", 1, "0.35", Value{}, 2.5_d};
        const Parameters bounds{round < 16 ? randomRow()[column] : odd[round % 5], randomRow()[column]};
        for (const QString& query : queries) {
            // The number of values has to match the statement, so the second bound is passed where
            // the query names ?2.
            const Parameters given{bounds.begin(), bounds.begin() + (query.contains("?2") ? 2 : 1)};
            // A limit keeps SQLite from handing the conditions to the table.
            const QString expected = ask(query.arg("(select rowid as rowid, * from bare limit 999)", field), given);
            EXPECT_EQ(ask(query.arg("tagged", field), given), expected) << query.toStdString() << round;
            EXPECT_EQ(ask(query.arg("bare", field), given), expected) << query.toStdString() << round;
        }
    }
    // Row 0 does not exist, 5 was deleted and 301 lies past the end.
    EXPECT_EQ(ask("select rowid from tagged where rowid in (0, 4, 5, 301)"), "4");
}

TEST_F(LocalSql, DeletedRowsAreNeitherSeenNorChanged) {
    must(sql.execute("insert into sale (no, qty) values ('A', 1), ('B', 2), ('C', 3)"));
    const auto sale = must(tables.open("sale"));
    // Marks B deleted in the table itself, without SQL.
    must(sale->setDeleted(2));
    const std::pair<QString, QString> cases[] = {
        {"select group_concat(no, ',') from sale", "A,C"},
        {"select count(*) from sale where no = 'B'", "0"},
        {"select no from sale where no >= 'A' order by no desc", "C;A"},
        {"select max(no), min(qty) from sale where qty >= 2", "C|3"},
        {"select rowid from sale where rowid = 2", ""},
    };
    for (const auto& [select, expected] : cases)
        EXPECT_EQ(ask(select), expected) << select.toStdString();
    // Counts A and C. The deleted B must not be changed, which the last check confirms by its old
    // qty of 2.
    EXPECT_EQ(must(sql.execute("update sale set qty = 9")), 2);
    // The deleted row with the same number does not block the unique tag. The new B becomes row 4
    // and has no qty of 9, so the following delete spares it.
    EXPECT_EQ(must(sql.execute("insert into sale (no) values ('B')")), 1);
    EXPECT_EQ(must(sql.execute("delete from sale where qty = 9")), 2);
    EXPECT_EQ(ask("select rowid, no from sale"), "4|B");
    const Record deleted = must(sale->read(2));
    EXPECT_TRUE(deleted.isDeleted());
    EXPECT_EQ(deleted.value(*must(sale->field("qty"))), 2);
}

TEST_F(LocalSql, AStatementIsAllOrNothing) {
    must(sql.execute("insert into sale (no, qty) values ('A', 1), ('B', 99999)"));
    // The bytes of the whole folder are compared at the end, so a half-done change or a stray file
    // would show.
    const QMap<QString, QByteArray> before = folder.files();
    // Several of these fail after a first row has gone through: A can take qty + 1, but 99999 + 1
    // does not fit five digits, and C is new while A is a duplicate. What was done for the earlier
    // row has to be undone.
    const std::tuple<const char*, Error::Kind, const char*> cases[] = {
        {"update sale set qty = qty + 1", Error::Invalid, "qty"},
        {"insert into sale (no) values ('C'), ('A')", Error::Duplicate, "sale"},
        {"insert into sale (no) values ('C'), ('😀')", Error::Invalid, "😀"},
        {"update sale set day = '2024-02-30'", Error::Invalid, "day"},
        {"update sale set qty = 'many'", Error::Invalid, "many"},
        {"update sale set rowid = 7", Error::Invalid, "number"},
        {"update sale set qty = ?", Error::Invalid, "1 values"},
        {"update sale set missing = 1", Error::Missing, "missing"},
        {"delete from nowhere", Error::Missing, "nowhere"},
        {"delete from sale; delete from sale", Error::Invalid, "one statement"},
        {"select * from \"./sale\"", Error::Missing, "sale"},
        {"attach 'other.db' as other", Error::Invalid, "only select"},
        {"create table t (a)", Error::Invalid, "only select"},
        {"pragma temp_store_directory = '.'", Error::Invalid, "only select"},
        {"select load_extension('libm.so.6')", Error::Invalid, "not authorized"},
    };
    for (const auto& [statement, kind, naming] : cases)
        EXPECT_TRUE(failed(sql.execute(statement), kind, naming)) << statement;
    // This statement would write a file of its own, which the final comparison would also find.
    EXPECT_FALSE(sql.execute("vacuum into ?", {folder.path("copy.db")}));
    {
        // Goes out of scope without a commit, which takes the delete back. Until then the database
        // sees its own change, so B alone is left.
        const Transaction dropped{sql.store()};
        must(sql.execute("delete from sale where no = 'A'"));
        EXPECT_EQ(ask("select no from sale"), "B");
    }
    EXPECT_EQ(folder.files(), before);
}

TEST_F(LocalSql, AnUpdateWritesOnlyTheFieldsThatItSets) {
    create("plain", {"name C(4)", "n N(3)"});
    must(sql.execute("insert into plain values ('half', 1)"));
    const QString file = fileNameOf(*tables.locate("plain"));
    // Leaves half of a two-byte character at the end of the name, which cannot be read as text and
    // written back unchanged. The updates may write just n, which goes from 1 to 2 and then to 7,
    // and must leave this byte as it is.
    folder.write(file, folder.read(file).replace("half", "hal\xB3"));
    must(sql.execute("update plain set n = n + 1"));
    must(sql.execute("update plain set n = n + more from (select 5 as more)"));
    EXPECT_TRUE(folder.read(file).contains("hal\xB3  7"));
}

TEST_F(LocalSql, FieldsThatOtherProgramsAddAreValuesInSql) {
    runPython(R"(
import dbf, datetime, decimal
with dbf.Table('kinds', 'no C(4); f F(10,3); y Y; b B; t T', dbf_type='vfp', codepage='cp950') as table:
    table.append(('a', 1.25, decimal.Decimal('-12.3456'), 3.5, datetime.datetime(2024, 5, 17, 9, 30, 15)))
    table.append(('b', -0.5, decimal.Decimal('0.0001'), -2.25, None))
)",
              folder.path());
    // Y holds four decimals and stays exact: -12.3456 + 1 = -11.3456. The missing moment of b
    // shows as empty, and "t <> ''" leaves it out.
    EXPECT_EQ(ask("select no, f * 2, y + 1, b, t from kinds order by y"),
              "a|2.5|-11.3456|3.5|2024-05-17 09:30:15;b|-1|1.0001|-2.25|");
    EXPECT_EQ(ask("select no from kinds where t > '2024-05-17 09:30:14' and b > 0 and f > 1 and y < 0"), "a");
    EXPECT_EQ(ask("select sum(y), sum(f), date(t) from kinds where t <> ''"), "-12.3456|1.25|2024-05-17");

    must(sql.execute("update kinds set y = y * 2, t = datetime(t, '+1 day') where no = 'a'"));
    // Setting no must not disturb the empty moment beside it; Python still reads None.
    must(sql.execute("update kinds set no = 'bb' where no = 'b'"));
    EXPECT_EQ(runPython(R"(
import dbf
with dbf.Table('kinds') as table:
    for row in table: print(row.no.strip(), row.f, row.y, row.b, row.t)
)",
                        folder.path()),
              "a 1.25 -24.6912 3.5 2024-05-18 09:30:15\nbb -0.5 0.0001 -2.25 None\n");
}

TEST_F(LocalSql, BinaryFieldsAreNumbersWithAllTheirDigits) {
    // Doubles without a short decimal form, beside a fixed amount that must stay exact.
    const QString make = R"(
import dbf, decimal
with dbf.Table('kinds', 'no C(4); db B; amount N(14,4)', dbf_type='vfp', codepage='cp950') as table:
    for no, db in (('a', 0.1 + 0.2), ('b', 1 / 3), ('c', 123456.789), ('d', 200 / 3), ('e', -2.5)):
        table.append((no, db, decimal.Decimal('59.97')))
%1
)";
    // The %1 in the script is a place for further Python lines; here it stays empty.
    runPython(make.arg(""), folder.path());
    EXPECT_EQ(ask("select max(db), min(db) from kinds"), "123456.789|-2.5");
    EXPECT_EQ(ask("select no from kinds order by db"), "e;a;b;d;c");
    EXPECT_EQ(ask("select no, db from kinds where db > 1 order by no"), "c|123456.789;d|66.66666666666667");
    // The binary field shows all digits that tell this double from 0.3, while the amount beside it
    // keeps its two decimals.
    EXPECT_EQ(ask("select * from kinds where no = 'a'"), "a|0.30000000000000004|59.97");
    EXPECT_EQ(ask("select sum(db), avg(db), max(db) from kinds where no in ('a', 'b')"),
              "0.6333333333333333|0.31666666666666665|0.3333333333333333");
    EXPECT_EQ(ask("select sum(amount), round(db, 2), amount * 3, amount + db from kinds where no = 'a'"),
              "59.97|0.3|179.91|60.27");

    // Python prints the stored double in full, so a value rounded on the way would show, as in
    // 1.3333333333333333. The amounts have to be 59.98 exactly.
    must(sql.execute("update kinds set db = db + 1, amount = amount + 0.01"));
    EXPECT_EQ(runPython(R"(
import dbf
with dbf.Table('kinds') as table:
    print(' '.join(f'{row.no.strip()}:{row.db!r}:{row.amount}' for row in table))
)",
                        folder.path()),
              "a:1.3:59.98 b:1.3333333333333333:59.98 c:123457.789:59.98 d:67.66666666666667:59.98 e:-1.5:59.98\n");

    for (const QString infinite : {"float('inf')", "float('-inf')", "float('nan')"}) {
        // Creates the table again for each value. The first arg puts in lines that contain a %1 of
        // their own, and the second fills that with the infinite value. The five usual rows come
        // before it, hence row 6 in the message.
        runPython(make.arg("with dbf.Table('kinds') as table:\n    table.append(('f', %1, 0))").arg(infinite),
                  folder.path());
        const Result<Cursor> refused = sql.query("select sum(db) from kinds");
        ASSERT_TRUE(failed(refused, Error::Invalid)) << infinite.toStdString();
        EXPECT_TRUE(refused.error().message.contains("field DB of row 6")) << refused.error().message.toStdString();
    }
}

TEST_F(LocalSql, SeveralStatementsRunInTurnAndLeaveNoTableOpen) {
    QStringList outcomes;
    const auto note = [&](const LocalDatabase::Outcome& outcome) {
        outcomes << (outcome.rows ? shown(*outcome.rows) : QString::number(outcome.changed));
        // Opening for exclusive use succeeds if nobody else holds the table, so each statement
        // must have let go of it before its outcome is reported.
        EXPECT_TRUE(tables.open("sale", Access::Exclusive)) << "still open";
    };
    // A semicolon inside quotes does not end a statement, and the empty statement and the closing
    // remark give no outcome.
    must(sql.executeAll("insert into sale (no) values ('a;'), ('乙');; select no from sale; -- done", note));
    // The statements stand alone: the first delete counts 1 and remains, "oops" fails, and the
    // last delete is never reached.
    EXPECT_TRUE(
        failed(sql.executeAll("delete from sale where no = '乙'; oops; delete from sale", note), Error::Invalid));
    EXPECT_EQ(outcomes, (QStringList{"2", "a;;乙", "1"}));
    EXPECT_EQ(ask("select no from sale"), "a;");
}

// Three programs make 30 rounds each. Their 90 additions of 0.01 to one row must give 0.9, so none
// may overwrite another's. Each round also takes the first unpaid of 90 rows; if two programs took
// the same one, its qty would be 2 and another row would keep 0.
TEST_F(LocalSql, ProgramsThatUpdateAtOnceLoseNothing) {
    must(sql.execute("with recursive n(i) as (values (1) union all select i + 1 from n where i < 90) "
                     "insert into sale (no) select i from n"));
    const auto work = [&] {
        inOtherProgram([](LocalDatabase& own) {
            for (int i = 0; i < 30; ++i) {
                must(own.execute("update sale set amount = amount + 0.01 where no = '1'"));
                // Finding the row and marking it are one statement, so the table has to stay
                // locked from the search to the write.
                EXPECT_EQ(must(own.execute("update sale set paid = 1, qty = qty + 1 "
                                           "where rowid = (select min(rowid) from sale where not paid)")),
                          1);
            }
        });
    };
    std::array programs{Child{work}, Child{work}, Child{work}};
    for (Child& program : programs)
        EXPECT_TRUE(program.succeeded());
    EXPECT_EQ(ask("select sum(amount), min(qty), max(qty) from sale"), "0.9|1|1");
}

} // namespace
} // namespace qn
