/*
 * Builds the two tables that the entry rules are tested on, opens a view over each and sums up the
 * stored rows as one line of text. The constructor only hands out names; `head` and `lines` stay
 * null until `makeHeads` has run.
 */
#include "cmdbar/cycle_fixture.h"

namespace qn {

CycleTest::CycleTest() {
    settings.set(setting::browseAfterSave, u'1');
    // These names must match those under which `makeHeads` adds its cursors and creates its
    // tables.
    for (EntryCursors* cursors : std::initializer_list<EntryCursors*>{&bar, &navigator}) {
        cursors->ptablename = "head_v";
        cursors->pitemtables = {"line_v"};
        cursors->psqlmaindbf = "head";
        cursors->pViewdbf = true;
        cursors->potom = true;
    }
    bar.pmainfield = navigator.pmainkey = "no";
    bar.pdelask = false;
}

void CycleTest::makeHeads(const QStringList& numbers) {
    folder.write("data/.keep", {});
    Workspace& tables = runtime.tables();
    const TableDefinition heads{
        "head",
        must(Structure::parse({"no C(10)", "dtgno C(20)", "titleno C(10)", "delmark N(1)", "deldate D", "note C(10)"})),
        {{"headn", "no"}}};
    const TableDefinition items{"line",
                                must(Structure::parse({"no C(10)", "pkno I", "line_no N(5,1)"})),
                                {{"linepk", "no+STR(pkno,5,0)", liveRowsOnly, true}}};
    const auto headTable = must(tables.create("data\\head", heads, Access::Shared));
    const auto lineTable = must(tables.create("data\\line", items, Access::Shared));
    {
        // The block ends the transaction before the views are opened. Heads `A1` and `A2` give two
        // head rows and four line rows.
        Transaction transaction{tables};
        for (const QString& number : numbers) {
            must(headTable->append({{"no", number}}));
            for (int line = 1; line <= 2; ++line)
                must(lineTable->append({{"no", number}, {"pkno", line}, {"line_no", line}}));
        }
        must(transaction.commit());
    }
    head = runtime.cursors().add(
        "head_v", must(cursorOver(
                      headTable,
                      {.name = "head_v", .table = "head", .order = {"no"}, .sendUpdates = true, .keyFields = {"no"}})));
    // The parameter is read from the current row of `head`, so `head` must be assigned before the
    // requery below.
    lines = runtime.cursors().add("line_v", must(cursorOver(lineTable,
                                                            {.name = "line_v",
                                                             .table = "line",
                                                             .rows = ViewDefinition::Rows::EqualToParameter,
                                                             .field = "no",
                                                             .order = {"line_no"},
                                                             .sendUpdates = true,
                                                             .keyFields = {"no", "pkno"}},
                                                            [this] { return head->value("no"); })));
    must(lines->setBuffering(Buffering::Table));
    must(lines->requery());
}

QString CycleTest::stored() {
    QStringList all;
    const Cursor heads = must(runtime.sql().query("select no, delmark from head order by no"));
    must(heads.forEach([&](const Row& row) {
        QStringList numbers;
        const Cursor found =
            must(runtime.sql().query("select pkno from line where no = ? order by line_no", {row["no"]}));
        must(found.forEach([&](const Row& line) { numbers << line["pkno"].toString(); }));
        // Lines are sorted by `line_no` but shown by `pkno`, so swapping the two lines of `A1`
        // turns `A1:1,2` into `A1:2,1`. A head without lines gives `A1:`.
        all << row["no"].text() + (row["delmark"].integer() == 1 ? "*" : "") + ':' + numbers.join(',');
    }));
    return all.join(' ');
}

} // namespace qn
