/*
 * Moves cursors over tables, memory rows and declared views, and checks when their changes reach
 * the files. Two users with workspaces of their own share one folder: `we` changes rows through a
 * cursor, and `other` shows what has been stored or gets in the way. Changes pass from the
 * cursor's buffer through `update()`, or through leaving the row, into the table, and inside a
 * transaction they stay pending until its commit succeeds.
 */
#include "fixture.h"

namespace qn {
namespace {

using testing::ElementsAre;

class Cursors : public TableTest {
protected:
    Cursors() {
        using Rows = ViewDefinition::Rows;
        we.create(headsDefinition(),
                  {{{"no", "B"}, {"amount", 2}}, {{"no", "A10"}, {"amount", 3}}, {{"no", "A1"}, {"amount", 1}}});
        we.create(linesDefinition(), {{{"no", "A1"}, {"pkno", 1}, {"line_no", 2}, {"goods", "tea"}},
                                      {{"no", "A10"}, {"pkno", 1}, {"goods", "salt"}},
                                      {{"no", "A1"}, {"pkno", 2}, {"line_no", 1}, {"goods", "rice"}}});
        // Both users get the same views. `heads_v` and `lines_v` are declared with `true` and key
        // fields and write their changes back; the other two keep changes to themselves.
        for (User* user : {&we, &other})
            user->tables.declare(
                {}, {{"heads_v", "heads", Rows::All, {}, {"no"}, true, {"no"}},
                     {"heads_sv", "heads", Rows::FromParameter, "no", {"no"}},
                     {"named_sv", "heads", Rows::BeginningWithParameter, "no", {"amount"}},
                     {"lines_v", "lines", Rows::EqualToParameter, "no", {"line_no"}, true, {"no", "pkno"}}});
    }

    User other{folder};
};

TEST_F(Cursors, MoveAlikeOverTablesAndMemory) {
    Cursor table = must(we.tables.cursor("heads"));
    Cursor memory =
        Cursor::inMemory(must(Structure::parse({"no C(10)", "amount N(5)"})), {{"B", 2}, {"A10", 3}, {"A1", 1}});
    // The rows are stored as B, A10, A1 and thus numbered 1, 2, 3, while the order by `no` is A1,
    // A10, B. Both kinds of cursor must pass the same steps.
    for (Cursor* cursor : {&table, &memory}) {
        Cursor& rows = *cursor;
        must(rows.setOrder("no"));
        EXPECT_TRUE(must(rows.first()));
        EXPECT_FALSE(must(rows.previous()));
        EXPECT_TRUE(rows.atBeginning() && rows["no"] == "A1");
        // A search wants the whole value, so "A" does not find "A1". It leaves the cursor at the
        // end, where fields read as blank or zero.
        EXPECT_FALSE(must(rows.seek({"A"})));
        EXPECT_TRUE(rows.atEnd() && rows["no"] == "" && rows["amount"] == 0);
        EXPECT_TRUE(must(rows.previous()) && rows["no"] == "B");
        // `seekFrom` stops at the first key not below the value. "!" comes right after the blank
        // that pads "A10", so the next key is B.
        EXPECT_TRUE(must(rows.seekFrom({"A10!"})) && rows["no"] == "B");
        EXPECT_TRUE(must(rows.locate({{"amount", 3}})) && rows.rowNumber() == 2);

        must(rows.remove());
        // The removed row keeps its place in the order, so the cursor can go on from there.
        EXPECT_TRUE(must(rows.next()) && rows["no"] == "B");
        must(rows.set("no", "A"));
        // Renamed to "A", the row now stands before A1, and the move goes on from its new place.
        EXPECT_TRUE(must(rows.next()) && rows["no"] == "A1");
        EXPECT_FALSE(must(rows.goTo(2)));
        // After the failed move there is no row to change.
        EXPECT_TRUE(failed(rows.set("amount", 1), Error::Invalid));
        must(rows.append({{"no", "A0"}, {"amount", 7}}));
        // The number 2 of the removed row is not given out again.
        EXPECT_EQ(rows.rowNumber(), 4);

        rows.setFilter([](const Row& row) { return row["amount"] > 1; });
        EXPECT_THAT(User::dump(rows, {"no"}), ElementsAre("A", "A0"));
        rows.setFilter([](const Row&) { return false; });
        EXPECT_TRUE(!must(rows.last()) && rows.atBeginning() && rows.atEnd());
    }
}

TEST_F(Cursors, ViewsReadTheirParameterAtEachQuery) {
    Value key = "A10";
    Cursor from = must(we.tables.cursor("heads_sv", [&] { return key; }));
    Cursor beginning = must(we.tables.cursor("named_sv", [&] { return key; }));
    Cursor lines = must(we.tables.cursor("lines_v", [&] { return key; }));
    key = "A1";
    EXPECT_THAT(User::dump(from, {"no"}), ElementsAre("A10", "B"));
    // Row 3 exists in the table, but A1 lies below the parameter "A10", so the view does not have
    // it.
    EXPECT_FALSE(must(from.goTo(3)));
    for (Cursor* view : {&from, &beginning, &lines})
        must(view->requery());
    EXPECT_THAT(User::dump(from, {"no"}), ElementsAre("A1", "A10", "B"));
    EXPECT_THAT(User::dump(beginning, {"no"}), ElementsAre("A1", "A10"));
    EXPECT_THAT(User::dump(lines, {"goods"}), ElementsAre("rice", "tea"));

    const auto before = folder.files();
    // Changes to these views survive moves and even `update()`, but the next query drops them, and
    // no file is touched.
    for (Cursor* readOnly : {&from, &beginning}) {
        must(readOnly->set("amount", 9));
        must(readOnly->last());
        must(readOnly->update());
        EXPECT_TRUE(must(readOnly->first()) && readOnly->value("amount") == 9);
        must(readOnly->requery());
        EXPECT_EQ(readOnly->value("amount"), 1);
    }
    EXPECT_EQ(folder.files(), before);
}

TEST_F(Cursors, ARowBufferIsWrittenWhenTheCursorLeavesIt) {
    Cursor heads = must(we.tables.cursor("heads_v"));
    must(heads.set("amount", 5));
    heads.revert(Scope::CurrentRow);
    must(heads.set("name", "甲"));
    EXPECT_EQ(other.dump("heads_v", {"name"}).first(), "");
    // Starting a new row leaves the first one, which writes its name; the amount is 1 because the
    // 5 was reverted.
    must(heads.append({{"no", "B"}}));
    EXPECT_EQ(other.dump("heads_v", {"name", "amount"}).first(), "甲|1");
    // The new row repeats the live number "B". The move fails, and the cursor stays on the row so
    // that it can be corrected.
    EXPECT_TRUE(failed(heads.first(), Error::Duplicate));
    must(heads.set("no", "A2"));
    EXPECT_TRUE(must(heads.next()) && heads["no"] == "B");
}

// Each case reads the row A1 with amount 1, lets the other user change it, and then writes ours.
// In the second case our amount of 1 equals the value read, so it is no change and their 8 stays.
// Overwriting gets past a changed field, but not past a changed key or a deleted row.
TEST_F(Cursors, OnlyKeysAndChangedFieldsConflict) {
    const struct {
        Changes theirs; // none: they delete the row
        Changes ours;
        OnConflict onConflict;
        const char* result; // null: refused
    } cases[] = {
        {{{"name", "x"}}, {{"amount", 9}}, OnConflict::Fail, "A1|x|9|"},
        {{{"amount", 8}}, {{"amount", 1}, {"name", "y"}}, OnConflict::Fail, "A1|y|8|"},
        {{{"amount", 8}}, {{"amount", 9}}, OnConflict::Fail, nullptr},
        {{{"note", "x"}}, {{"note", "y"}}, OnConflict::Fail, nullptr},
        {{{"amount", 8}, {"name", "x"}}, {{"amount", 9}}, OnConflict::Overwrite, "A1|x|9|"},
        {{{"no", "A0"}}, {{"amount", 9}}, OnConflict::Overwrite, nullptr},
        {{}, {{"amount", 9}}, OnConflict::Overwrite, nullptr},
    };
    for (const auto& [theirs, ours, onConflict, result] : cases) {
        we.create(headsDefinition(), {{{"no", "A1"}, {"amount", 1}}});
        Cursor heads = must(we.tables.cursor("heads_v"));
        must(heads.set(ours));
        must(theirs.empty() ? other.open("heads")->setDeleted(1) : other.open("heads")->update(1, theirs));
        const Result<> written = heads.update(Scope::CurrentRow, onConflict);
        if (result)
            EXPECT_THAT(other.dump("heads", {"no", "name", "amount", "note"}), ElementsAre(result));
        else
            EXPECT_TRUE(failed(written, Error::Conflict, "A1"));
        // A refused change stays pending, and a written one does not.
        EXPECT_EQ(heads.hasChanges(), !result);
    }
}

TEST_F(Cursors, ChangesStayPendingUntilACommitSucceeds) {
    Cursor heads = must(we.tables.cursor("heads_v"));
    Cursor lines = must(we.tables.cursor("lines_v", [&] { return heads["no"]; }));
    must(lines.setBuffering(Buffering::Table));
    must(heads.set("amount", 50));
    // The first new line takes the key of a line that is deleted after it.
    must(lines.append({{"no", "A1"}, {"pkno", 2}, {"goods", "oil"}}));
    must(lines.first());
    // Removes "rice", the line with `pkno` 2, whose key "oil" has already taken. The update has to
    // delete before it adds.
    must(lines.remove());
    must(lines.append({{"no", "A1"}, {"pkno", 1}, {"goods", "egg"}}));
    // A new query would throw the pending changes away, so it is refused.
    EXPECT_TRUE(failed(lines.requery(), Error::Invalid));

    const auto save = [&](bool commit) -> Result<> {
        Transaction transaction{we.tables};
        TRY(heads.update());
        TRY(lines.update());
        return commit ? transaction.commit() : Result<>{};
    };
    const auto before = folder.files();
    // "egg" has the key of "tea", which is still there. The head's new amount, updated just before
    // in the same transaction, is undone too.
    EXPECT_TRUE(failed(save(true), Error::Duplicate, "bykey"));
    must(lines.set("pkno", 3));
    // Both updates succeed but the transaction is dropped, so the files are as before and the
    // changes are pending again.
    must(save(false));
    EXPECT_EQ(folder.files(), before);
    EXPECT_TRUE(heads.hasChanges() && lines.hasChanges() && lines["goods"] == "egg");
    EXPECT_THAT(User::dump(lines, {"goods"}), ElementsAre("tea", "oil", "egg"));

    must(save(true));
    EXPECT_FALSE(heads.hasChanges() || lines.hasChanges());
    EXPECT_THAT(other.dump("lines", {"goods"}), ElementsAre("tea", "salt", "oil", "egg"));
    EXPECT_EQ(other.dump("heads_v", {"amount"}).first(), "50");

    must(lines.remove());
    must(lines.append());
    // Brings back "egg", which was removed, and drops the blank row; saved rows are left as they
    // are.
    lines.revert();
    EXPECT_THAT(User::dump(lines, {"goods"}), ElementsAre("tea", "oil", "egg"));
}

} // namespace
} // namespace qn
