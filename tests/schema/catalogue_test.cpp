/*
 * Checks the three databases that the first start builds: their layout on disk, their views, their
 * unique keys and the builders that make them anew. The fixture starts a runtime with the whole
 * catalogue and registers the schema procedures, so that `runtime.run` knows names such as
 * `_indextax`. Tests fill tables through `add` and read them back through `count` or, for a view,
 * `column`. The last ones look at builds under difficulties: a foreign database file, a table in
 * use, and a fault at each disk operation in turn.
 */
#include "platform/sql/local_database.h"
#include "platform/table/table_builder.h"
#include "platform/table/workspace.h"
#include "schema/builders.h"
#include "schema/routines.h"
#include "support/checks.h"
#include "support/faults.h"
#include "support/processes.h"
#include "support/runtime/test_runtime.h"
#include "support/test_server.h"

#include <QRegularExpression>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qn {
namespace {

using testing::ElementsAre;

/// The three databases as the first start builds them.
struct Databases : testing::Test, TestRuntime {
    Databases() : TestRuntime(startUpWithCatalogue()) { addSchemaProcedures(registry); }

    // Passes on a failure to open or to append, so that a test can expect one, such as a duplicate
    // key.
    Result<RowNumber> add(const QString& table, const Changes& row) { return TRY(tables.open(table))->append(row); }
    std::int64_t count(const QString& table) { return must(must(tables.cursor(table)).count()); }

    // The view's request for its parameter is answered with the one text given, whatever its name,
    // so this suits views with a single parameter.
    QStringList column(const QString& view, const QString& parameter, const QString& field) {
        QStringList texts;
        for (const Row& row : must(must(tables.cursor(view, [&] { return parameter; })).rows()))
            texts << row[field].toString();
        return texts;
    }

    Workspace& tables = runtime.tables();
};

TEST_F(Databases, HaveTheLayoutThatOtherProgramsExpect) {
    // The digest covers every table's name and its fields' names, types and widths, in order.
    const QString script = R"(
import collections, dbfread, glob, hashlib
tables = [dbfread.DBF(name) for name in sorted(glob.glob('*.DBF'))]
fields = [f'{t.name} {f.name} {f.type}' + (f' {f.length} {f.decimal_count}' if f.type in 'CN' else '')
          for t in tables for f in t.fields]
print(len(tables), len(glob.glob('*.CDX')), sorted(glob.glob('*.FPT')), sorted(glob.glob('*.DBC')))
print(sorted(collections.Counter(f.type for t in tables for f in t.fields).items()))
print(hashlib.sha1(';'.join(fields).lower().encode()).hexdigest())
)";
    // Lengths enter the digest for C and N alone, as the other types have fixed widths. Tables are
    // sorted by file name but fields keep their stored order, so moving a field changes the
    // digest.
    EXPECT_THAT(runPython(script, folder.path("data")).trimmed().split(u'\n'),
                ElementsAre("37 29 ['COMPANY.FPT', 'CTM.FPT', 'GOODS.FPT', 'OUTP.FPT', 'SALES.FPT'] "
                            "['GA.DBC', 'ST.DBC', 'TAX.DBC']",
                            "[('C', 418), ('D', 46), ('I', 55), ('M', 11), ('N', 189)]",
                            "98e00d2f00d8ae9c984412051d7d015775692103"));

    // The script counts the index files without reading them, so the tags inside are counted here.
    int tags = 0;
    for (const TableDefinition& table : startUp.tables)
        for (const Tag& tag : must(must(tables.open(table.name))->tags()))
            tags += tag.isEvaluable() ? 1 : 0;
    EXPECT_EQ(tags, 41);
}

TEST_F(Databases, OpenEveryViewWhateverTheDatabaseFilesHold) {
    // Views come from the definitions in `startUp`. Spoiling all three database files shows that
    // opening a view does not depend on them.
    for (const char* file : {"data/GA.DBC", "data/ST.DBC", "data/TAX.DBC"})
        folder.write(file, "another program's layout");
    ASSERT_EQ(startUp.views.size(), 33);
    for (const ViewDefinition& view : startUp.views) {
        const Cursor rows = must(tables.cursor(view.name, [] { return ""; }));
        must(rows.structure().require(view.keyFields + view.order));
        // `ctm_sv` and `wordset8_tv` do not end in `_v`, so views like them must not send updates.
        EXPECT_EQ(view.sendUpdates, view.name.endsWith("_v")) << qPrintable(view.name);
        if (!view.master.isEmpty())
            must(must(tables.cursor(view.master)).structure().field(view.field));
    }
}

TEST_F(Databases, ViewsSelectAndOrderTheirRows) {
    // The bills go in out of order, so a sorted result must come from the view.
    for (const auto& [bill, company] : {std::pair{"B20", "A"}, {"B11", "C"}, {"B10", "D"}}) {
        must(add("trecp", {{"billno", bill}, {"titleno", company}}));
        must(add("elsrecp", {{"billno", bill}}));
        must(add("blankrecp", {{"monthno", bill}}));
        must(add("ctm", {{"ctmno", bill}}));
    }
    for (const auto& [invoice, line, serial] : {std::tuple{"X1", 2_d, 1}, {"X10", 1_d, 1}, {"X1", 1.1_d, 2}})
        must(add("opitem", {{"recpno", invoice}, {"line_no", line}, {"pkno", serial}}));
    must(add("wordset8", {{"wdname1", "out"}}));
    must(add("wordset8", {{"wdname1", "in"}, {"line_no", 1}}));

    EXPECT_THAT(column("ctm_sv", "", "ctmno"), ElementsAre("B10", "B11", "B20"));
    // This view starts at the key and goes on to the end; it does not stop at keys that begin with
    // B11.
    EXPECT_THAT(column("ctm_sv", "B11", "ctmno"), ElementsAre("B11", "B20"));
    // B20 begins with B as well but is left out; apart from its number, it differs from the other
    // two only in its `titleno` A.
    EXPECT_THAT(column("trecp_sv", "B", "billno"), ElementsAre("B10", "B11"));
    EXPECT_THAT(column("elsrecp_sv", "B1", "billno"), ElementsAre("B10", "B11"));
    // The bill number is no unique key; a full key gives every bill of just that number.
    for (int copy = 0; copy < 2; ++copy)
        must(add("elsrecp", {{"billno", "B1"}}));
    EXPECT_THAT(column("elsrecp_sv", "B1", "billno"), ElementsAre("B1", "B1", "B10", "B11"));
    // Blanks fill the key to the ten characters of the field, which makes it a whole key, so B10
    // and B11 drop out.
    EXPECT_THAT(column("elsrecp_sv", "B1        ", "billno"), ElementsAre("B1", "B1"));
    EXPECT_THAT(column("elsrecp_sv", "B11       ", "billno"), ElementsAre("B11"));
    // The rows again start at B11, but the highest comes first.
    EXPECT_THAT(column("blankrecp_sv", "B11", "monthno"), ElementsAre("B20", "B11"));
    EXPECT_THAT(column("opitem_v", "X1", "line_no"), ElementsAre("1.1", "2"));
    EXPECT_THAT(column("wordset8_tv", "", "wdname1"), ElementsAre("in"));
    EXPECT_THAT(column("delivery_tv", "", "ctmno"), ElementsAre());
}

TEST_F(Databases, RefuseASecondLiveRowOfAKey) {
    const std::pair<const char*, Changes> keys[] = {{"outp", {{"recpno", "AB1"}}},
                                                    {"opitem", {{"recpno", "AB1"}, {"pkno", 99999}}},
                                                    {"phmst", {{"phmstno", "甲"}}}};
    for (const auto& [table, key] : keys) {
        must(add(table, key));
        EXPECT_TRUE(failed(add(table, key), Error::Duplicate)) << table;
        // The table was empty, so the first append is row 1. Once that row is marked deleted, the
        // same key may be added again.
        must(must(tables.open(table))->setDeleted(1));
        must(add(table, key));
    }
}

TEST_F(Databases, ABuilderEmptiesItsOwnAndRecordsItsViews) {
    // `company` belongs to the database that `_indexga` builds and loses its row; `goods` belongs
    // to another and must keep it.
    must(add("company", {{"titleno", "A"}}));
    must(add("goods", {{"goodno", "A"}}));
    must(runtime.run("_indexga"));
    EXPECT_EQ(count("company"), 0);
    EXPECT_EQ(count("goods"), 1);
    EXPECT_THAT(prompts.waits, ElementsAre("Creating database...", "Creating table COMPANY...",
                                           "Creating view COMPANY_SV...", "Finished."));

    const QJsonValue view = QJsonDocument::fromJson(folder.read("data/TAX.DBC"))["Views"][11];
    EXPECT_EQ(view["Query"].toString(), "SELECT * FROM tax!opitem WHERE recpno = ?outp_v.recpno ORDER BY line_no");
    EXPECT_EQ(view["Properties"].toObject().size(), 15);
    EXPECT_EQ(QJsonDocument{view["Fields"][8].toObject()}.toJson(QJsonDocument::Compact),
              R"({"DataType":"I","KeyField":true,"Name":"pkno","Updatable":true,"UpdateName":"tax!opitem.pkno"})");
}

TEST_F(Databases, APrefixViewMatchesTheKeyAsTyped) {
    must(runtime.run("_indextax"));
    // In a LIKE pattern `%` and `_` are wildcards, and `[` is one on some servers. Typed `A%` must
    // find A%1 alone, where an unescaped pattern would find all eight keys.
    const QStringList keys{"A%1", "AB1", "A_1", "AX1", "A!1", "A!!", "A[1", "A1"};
    for (const QString& key : keys)
        must(add("elsrecp", {{"billno", key}}));
    QString query;
    for (const QJsonValue view : QJsonDocument::fromJson(folder.read("data/TAX.DBC"))["Views"].toArray())
        if (view["Name"].toString() == "ELSRECP_SV")
            query = view["Query"].toString();
    ASSERT_FALSE(query.isEmpty());

    LocalDatabase sql{tables};
    TestServer server;
    server.sql("create table elsrecp (billno varchar(10))");
    server.sql("insert into elsrecp values ('" + keys.join("'), ('") + "')");
    for (const QString typed : {"A%", "A_", "A!", "A!!", "A[", "A", "A[1"}) {
        // The expected rows come from plain text matching, without SQL: `A!` gives A!! and A!1, in
        // that order.
        QStringList expected = keys.filter(QRegularExpression{'^' + QRegularExpression::escape(typed)});
        expected.sort();
        EXPECT_EQ(column("elsrecp_sv", typed, "billno"), expected) << typed.toStdString();
        QStringList local;
        for (const Row& row :
             must(must(sql.query(QString{query}.replace("tax!", "").replace("?pKeyvalue", "?"), {typed})).rows()))
            local << row["billno"].toString();
        EXPECT_EQ(local, expected) << typed.toStdString();
        // This call takes bare SQL text with no place for a bound value, so the typed key becomes
        // a literal with its quotes doubled.
        const QString literal = u'\'' + QString{typed}.replace("'", "''") + u'\'';
        QStringList remote = server.sql(QString{query}.replace("tax!", "").replace("?pKeyvalue", literal))
                                 .split('\n', Qt::SkipEmptyParts);
        // A server may sort signs such as `!` and `_` by its own collation, so its order is left
        // out of the comparison; the view and the local query must also give the right order.
        remote.sort();
        EXPECT_EQ(remote, expected) << typed.toStdString();
    }
}

TEST_F(Databases, ABuilderKeepsTheDatabaseFileOfAnotherProgram) {
    const QByteArray theirs = folder.read("data/COMPANY.DBF");
    folder.write("data/GA.DBC", theirs);
    // The build must succeed and still leave the file alone, since it holds the bytes of a table
    // and not a description that a builder wrote.
    must(buildDatabases(tables, "data", allDatabases()));
    EXPECT_EQ(folder.read("data/GA.DBC"), theirs);
}

TEST_F(Databases, ABuilderReplacesNothingWhileAnotherUserHoldsOneTable) {
    // This row would vanish if `recpseq` were rebuilt, so even a partly finished build shows in
    // the comparison of the files.
    must(add("recpseq", {{"tradeno", "A00001"}}));
    const auto before = folder.files("data");
    Workspace other{runtime.paths()};
    // The table is opened without asking for exclusive access; ordinary use by someone else is
    // enough to stop the build.
    const auto held = must(other.open("schedule"));
    tables.setPatience({});
    EXPECT_TRUE(failed(runtime.run("_indextax"), Error::Busy, "schedule"));
    EXPECT_EQ(folder.files("data"), before);
    EXPECT_NE(prompts.waitText, "Finished.");
}

TEST_F(Databases, AFailingBuildSwapsInAllTablesOrNone) {
    const std::vector databases{stDatabase()};
    // The hook puts one blank row into each new table, so a count of 1 marks a table of this build
    // and 0 an old one.
    const BuildHooks marked{.fill = [](const TableDefinition&, TableBuilder& table) { return table.append({}); }};
    for (int operation = 1;; ++operation) {
        bool struck = false;
        // The inner block ends the fault before any rows are counted; `struck` has to be read
        // while the fault still exists.
        const Result<> built = [&] {
            const Fault fault{Fault::Once, operation};
            Result<> result = buildDatabases(tables, "data", databases, marked);
            struck = fault.struck();
            return result;
        }();
        const std::int64_t rows = count("ctm");
        // Success must mean new tables. A failure may show either count, as long as the loop below
        // finds the same one in every table.
        EXPECT_TRUE(!built || rows == 1) << operation;
        for (const TableDefinition& table : databases[0].tables)
            ASSERT_EQ(count(table.name), rows) << operation;
        if (!struck)
            break;
        // Building without the hook brings the tables back to no rows, so that the next round can
        // tell old from new again.
        if (rows > 0)
            must(buildDatabases(tables, "data", databases));
    }
}

} // namespace
} // namespace qn
