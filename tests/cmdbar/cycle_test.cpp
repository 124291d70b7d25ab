/*
 * Runs the edit cycle and the record moves of a command bar through a fixture. makeHeads stores
 * heads with their lines, a call on cycle or moves acts on them, and the outcome is read back from
 * the tables with stored() or a query, and from host for the mode and the navigator. Questions are
 * answered from prompts.answers, and what was shown is kept in prompts.boxes.
 */
#include "cmdbar/buttons.h"
#include "cmdbar/cycle_fixture.h"
#include "cmdbar/positions.h"
#include "support/faults.h"

namespace qn {
namespace {

using testing::ElementsAre;

TEST_F(CycleTest, SoftDeleteMarksTheHeadAndKeepsItsLines) {
    makeHeads({"A1", "A2", "A3"});
    settings.set(setting::softDelete, u'1');
    cycle.remove();
    EXPECT_EQ(stored(), "A1*:1,2 A2:1,2 A3:1,2");
    EXPECT_EQ(must(runtime.sql().query("select deldate from head where no = 'A1'"))["deldate"], runtime.today());
    EXPECT_EQ(host.mode(), Mode::Delete);
    EXPECT_EQ(head->value("no"), "A2");

    // With pkillmark off the same call takes A2 out of the table, although softDelete is still
    // set; A1 only got its star.
    bar.pkillmark = false;
    cycle.remove();
    EXPECT_EQ(stored(), "A1*:1,2 A3:1,2");
    EXPECT_EQ(host.navigator, "T1 B1 N1 E1");
    // This removes A3, the last head. The soft-deleted A1 is still a row, so the head falls back
    // to it and the navigator turns N and E off.
    cycle.remove();
    EXPECT_EQ(stored(), "A1*:1,2");
    EXPECT_EQ(host.navigator, "T1 B1 N0 E0");
    EXPECT_EQ(head->value("no"), "A1");
}

TEST_F(CycleTest, DeleteWithoutARowChangesNothing) {
    makeHeads({"A1"});
    // One step past the only head leaves the cursor without a row, the state that remove() has to
    // meet here.
    must(head->next());
    ASSERT_FALSE(head->hasRow());
    cycle.remove();
    EXPECT_EQ(host.mode(), Mode::Browse);
    EXPECT_EQ(host.bar, "");
    EXPECT_EQ(stored(), "A1:1,2");
}

TEST_F(CycleTest, UndoWithItemsDropsTheirChangesAlsoOverTables) {
    makeHeads({"A1"});
    bar.pViewdbf = false;
    cycle.edit();
    must(head->set("note", "x"));
    must(lines->set("line_no", 7));
    cycle.undo();
    EXPECT_FALSE(head->hasChanges() || lines->hasChanges());
    EXPECT_EQ(host.mode(), Mode::Browse);
    EXPECT_TRUE(host.navigatorEnabled);
}

TEST_F(CycleTest, ACommitThatFailsNeverSaysSavedAndKeepsTheEntry) {
    makeHeads({"A1", "A2"});
    settings.set(setting::browseAfterSave, u'0');
    // Round n lets the nth operation of the save fail, so the failure moves one step later each
    // time. The first save that the fault no longer reaches is checked too and ends the loop.
    for (int operation = 1;; ++operation) {
        must(head->first());
        must(lines->requery());
        cycle.edit();
        // Both values change with the round, so that there is something new to save even after a
        // round that stored its entry.
        must(head->set("note", QString::number(operation)));
        must(lines->set("pkno", 10 + operation));
        prompts.answers = {Answer::No};
        prompts.boxes.clear();
        bool struck = false;
        {
            // The fault lives for this block only; the query below must run without it.
            const Fault fault{Fault::Once, operation};
            cycle.save();
            struck = fault.struck();
        }
        const bool saidSaved = prompts.messages().contains("存檔完畢!是否繼續");
        const QString note = must(runtime.sql().query("select note from head where no = 'A1'"))["note"].text();
        const bool isStored = note == QString::number(operation);
        EXPECT_EQ(saidSaved, isStored) << operation;
        if (!struck)
            break;
        // A failed save that stays in Edit must still hold the entry: saving again without the
        // fault has to store the same note.
        if (!isStored && host.mode() == Mode::Edit) {
            EXPECT_TRUE(head->hasChanges() || lines->hasChanges()) << operation;
            prompts.answers = {Answer::No};
            cycle.save();
            EXPECT_EQ(must(runtime.sql().query("select note from head where no = 'A1'"))["note"].text(),
                      QString::number(operation));
        }
        if (host.mode() != Mode::Browse)
            cycle.undo();
    }
}

TEST_F(CycleTest, ClientViewsFindWholeKeysWithinTheHostsBracketedCondition) {
    folder.write("data/.keep", {});
    makeHeads({"A1", "A10", "A2"});
    must(runtime.sql().execute("update head set dtgno = 'G2' where no = 'A10'"));
    must(runtime.sql().execute("update head set dtgno = 'G1' where no = 'A1'"));
    host.form.pcsview = true;
    // A1 is also the beginning of A10, so only a comparison of whole keys finds A10 as the one
    // after A1.
    host.key = "A1";
    moves.next();
    EXPECT_EQ(host.form.pDispkey, "A10");
    EXPECT_EQ(host.ends, between);

    settings.setVariable("_xdtgmark", 1);
    settings.setVariable("_xdtglist", "G1,G3");
    // The condition holds for every head here. Joined to the group condition without brackets, its
    // "or" would leave one side unfiltered and could let A10 of group G2 through.
    navigator.psqlwhere = "WHERE no <> 'A1' or no = 'A1'";
    moves.next();
    EXPECT_EQ(host.form.pDispkey, "A2");
    host.key = "A2";
    moves.next();
    EXPECT_EQ(host.form.pDispkey, "A2");
    EXPECT_EQ(host.ends, atLast);
    moves.top();
    EXPECT_EQ(host.form.pDispkey, "A1");
    EXPECT_THAT(prompts.messages(), ElementsAre("檔內無任何資料或已是最後筆資料"));

    // Undo of a new record asks for the largest key of the data groups alone.
    bar.psqlwhere = "where no = 'A1'";
    cycle.newRecord();
    // psqlwhere names A1 alone, yet the undo shows A2, which has no group of its own and still
    // counts beside G1 and G3.
    host.form.pDispkey = "";
    cycle.undo();
    EXPECT_EQ(host.form.pDispkey, "A2");
    settings.setVariable("_xdtglist", "G9");
    must(runtime.sql().execute("update head set dtgno = 'G2'"));
    prompts.boxes.clear();
    cycle.newRecord();
    cycle.undo();
    EXPECT_EQ(host.form.pDispkey, "");
    // An empty filter is no failure of the local query: the undo says nothing of it.
    EXPECT_THAT(prompts.messages(), testing::IsEmpty());
    EXPECT_EQ(host.mode(), Mode::Browse);
}

} // namespace
} // namespace qn
