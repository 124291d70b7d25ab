/*
 * Runs the table calls on a temporary data folder that two workspaces share: the runtime's own and
 * `other`, which plays a second user. The fixture puts one table there, and the tests then open,
 * lock or erase tables from one side and look at what the other side still may do. Outcomes are
 * read from the returned results, the open cursors, the files on disk and the recorded prompts.
 */
#include "core/table_access.h"
#include "support/checks.h"
#include "support/runtime/test_runtime.h"

#include <QRegularExpression>

namespace qn {
namespace {

struct TableAccess : testing::Test, TestRuntime {
    TableAccess() {
        const TableDefinition definition{"seqno", must(Structure::parse({"serial N(5)"}))};
        folder.write("data/.keep", "");
        // The row with serial 7 is row 1, so the row that a later test appends gets number 2.
        must(must(other.create("data\\seqno", definition))->append({{"serial", 7}}));
        runtime.tables().setPatience({});
        other.setPatience({});
    }

    Workspace other{runtime.paths()};
};

TEST_F(TableAccess, MakesAndErasesWorkTables) {
    const QString kept = tempfile(runtime, TempKind::File);
    must(createdbf(runtime, kept, {"yearno N(5,0)"}));
    const auto before = folder.files("tmp").keys();

    const QString path = tempfile(runtime, TempKind::File);
    const QString alias = settings.variable("_xalias").text();
    EXPECT_TRUE(QRegularExpression{"^_[0-9a-z]{9}$"}.match(alias).hasMatch());
    EXPECT_EQ(path, "tmp\\" + alias);
    // The same path is created properly right after this, so a refused field list must not spoil
    // the name.
    EXPECT_TRUE(failed(createdbf(runtime, path, {"bad ?"}), Error::Invalid, "bad"));

    must(must(createdbf(runtime, path, {"chkmk N(1,0)", "recpdate D(8) NULL", "rem M"}))->append({{"rem", "text"}}));
    EXPECT_EQ(must(runtime.cursors().get(alias))->structure().names(), (QStringList{"chkmk", "recpdate", "rem"}));
    must(openonly(runtime, path));
    EXPECT_EQ(runtime.cursors().find(alias)->value("rem"), "text");
    EXPECT_TRUE(prompts.boxes.empty());

    must(erasetemp(runtime, path));
    EXPECT_FALSE(runtime.cursors().has(alias));
    // None of these may fail or remove anything. The last one is the name of `kept` less its final
    // character, which would hit `kept` if names were matched by their beginnings.
    for (const QString& nothing : QStringList{path, "", " ", "tmp\\", "tmp\\*", "tmp\\.", kept.chopped(1)})
        must(erasetemp(runtime, nothing));
    EXPECT_EQ(folder.files("tmp").keys(), before);
    EXPECT_TRUE(folder.exists("sysinit.ovl"));
}

TEST_F(TableAccess, OpensExclusivelyAfterClosingItsOwnAlias) {
    EXPECT_EQ(must(openfile(runtime, "SeqNo"))->value("serial"), 7);
    // The returned table is dropped at the end of the statement, so this only shows that the first
    // opening was shared and leaves nothing open in `other`.
    must(other.open("seqno"));
    must(openonly(runtime, "seqno "));
    EXPECT_EQ(prompts.messages(), QStringList{"檔案使用中(seqno)"});
    EXPECT_TRUE(failed(other.open("seqno"), Error::Busy));

    runtime.cursors().close("seqno");
    // Keeping the pointer keeps the table in use on the other side, which is what makes the
    // exclusive opening fail.
    const std::shared_ptr<Table> held = must(other.open("seqno"));
    EXPECT_TRUE(failed(openonly(runtime, "seqno"), Error::Busy, "seqno"));
    EXPECT_TRUE(failed(openfile(runtime, "nowhere"), Error::Missing, "nowhere"));
}

TEST_F(TableAccess, TellsOfEachRefusedLockUntilItIsGranted) {
    const std::shared_ptr<Table> ours = must(runtime.tables().open("seqno"));
    const std::shared_ptr<Table> theirs = must(other.open("seqno"));
    // Their lock goes only once two boxes have been shown. The file lock is thus refused twice and
    // granted on the third try. The row lock below brings up box three, which releases at once, so
    // it adds a single message.
    prompts.whileShown = [&](const QString&) {
        if (prompts.boxes.size() > 1)
            theirs->unlock();
    };
    must(theirs->lockRow(1));
    must(lockfdb(runtime, *ours));
    // A refusal on their side proves that the file lock is really held, not just reported as
    // granted.
    EXPECT_TRUE(failed(theirs->lockRow(1), Error::Busy));
    unlockdb(*ours);

    must(theirs->lockRow(1));
    settings.set(setting::english, u'!');
    must(lockrdb(runtime, *ours, 1));
    EXPECT_EQ(prompts.messages(), (QStringList{"目前檔案被鎖定,請重試", "目前檔案被鎖定,請重試",
                                               "The current record is locked, please try again"}));

    EXPECT_EQ(must(appenddb(runtime, *ours)), 2);
    EXPECT_TRUE(failed(theirs->lockRow(2), Error::Busy));
}

} // namespace
} // namespace qn
