/*
 * Runs the weekday back-up inside a temporary folder, where `drives/D` plays disk D. The fixture
 * sets the target and a small source; the tests call `backup7` or `backupcld` and compare the
 * files in the copy with what they expect. They go through the weekly replacement, refused
 * targets, a fault at each disk operation in turn, tables in use, a second process that writes
 * meanwhile, and links. Tests that need an earlier copy call `runFirstBackup` first, because the
 * target folder is created only after a Yes.
 */
#include "platform/table/data_folder.h"
#include "schema/backup.h"
#include "support/checks.h"
#include "support/faults.h"
#include "support/processes.h"
#include "support/runtime/test_runtime.h"

#include <QDir>
#include <QThread>

namespace qn {
namespace {

using testing::ElementsAre;

struct Backup : testing::Test, TestRuntime {
    Backup() {
        settings.setVariable("_xbkdisk", "D");
        // The outer blanks and the closing backslash are dropped, which leaves `QN BACK`. From
        // `01TAX` the target folder takes only `TAX`, as `root` below expects.
        settings.setVariable("_xbkdir", " QN BACK\\ ");
        settings.setVariable("_xprogram", "01TAX");
        QDir{folder.path()}.mkpath("drives/D");
        folder.write("data/notes.txt", "first");
    }

    // Later runs find the target folder in place and ask nothing, so one Yes is enough for a whole
    // test.
    void runFirstBackup() {
        prompts.answers = {Answer::Yes};
        must(backup7(runtime));
    }

    void makeTables() {
        const Structure fields = must(Structure::parse({"serial I", "note M"}));
        for (const QString name : {"head", "line"})
            must(runtime.tables().create("data\\" + name, {name, fields, {{"serialn", "serial"}}}));
    }

    const QString root = "drives/D/QN BACK/TAX";
    const QString friday = root + "/5";
};

TEST_F(Backup, FillsTodaysFolderAndReplacesItAWeekLater) {
    folder.write("rpt/old.frx", "form");
    // The journal and a half-written table file belong to unfinished work; the list of copied
    // files below must show neither.
    folder.write("data/" + journalFileName, "");
    folder.write("data/.OUTP.DBF.1.new", "unfinished");
    prompts.answers = {Answer::Yes};
    must(backupcld(runtime));

    EXPECT_TRUE(runtime.isEnding());
    EXPECT_EQ(settings.variable("_xbkdir"), "QN BACK");
    EXPECT_THAT(prompts.messages(),
                ElementsAre(R"(備份目錄不存,產生備份目錄[D:\QN BACK\TAX])", "備份完成,請離開系統,重新進入!"));
    // The line at index 1 has seven dashes, one for each step; seven steps later, at index 8, all
    // have become arrows.
    ASSERT_EQ(prompts.waits.size(), 9);
    EXPECT_EQ(prompts.waits[1], "資料整理中>1--2--3--4--5--6--7--OK");
    EXPECT_EQ(prompts.waits[8], "資料整理中>1>>2>>3>>4>>5>>6>>7>>OK");
    // Hidden folders are listed too, so a work folder left behind would show up here.
    EXPECT_THAT(QDir{folder.path(root)}.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
                ElementsAre("1", "2", "3", "4", "5", "6", "7"));
    EXPECT_THAT(folder.files(friday).keys(), ElementsAre("data/notes.txt", "rpt/old.frx", "sysinit.ovl"));
    EXPECT_EQ(QFile::permissions(folder.path(friday + "/sysinit.ovl")), QFile::permissions(folder.path("sysinit.ovl")));

    // `rpt/old.frx` has left the source and must leave the copy as well, but `data/mine`, which
    // someone put into the copy by hand, must survive the replacement.
    QDir{folder.path("rpt")}.removeRecursively();
    folder.write("data/notes.txt", "second");
    folder.write(friday + "/data/mine/kept.txt", "someone's own");
    must(backup7(runtime));
    EXPECT_THAT(folder.files(friday).keys(), ElementsAre("data/mine/kept.txt", "data/notes.txt", "sysinit.ovl"));
    EXPECT_EQ(folder.read(friday + "/data/notes.txt"), "second");
}

TEST_F(Backup, RefusesABadTargetBeforeItWrites) {
    // E leads back to the test folder itself, so DATA on it is the very data to be copied. The
    // overlap shows only when the link is resolved.
    QFile::link(folder.path(), folder.path("drives/E"));
    const char* noDrive = "設定備份磁碟不存在,請檢查設定";
    // A target that is refused says why, and blames neither the rights nor the disk.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"F", "B", noDrive},
        {"D:", "B", noDrive},
        {"D", " ", "the back-up folder is not set; type it in the box 備份目錄"},
        {"D", R"(a\..\..)", R"(D:\a\..\..\TAX: the back-up folder may not hold '..')"},
        {"E", "DATA", "the back-up would overlap what it copies"},
        {"D", "B", R"(備份目錄不存,產生備份目錄D:\B\TAX)"},
    };
    for (const auto& [drive, name, message] : cases) {
        settings.setVariable("_xbkdisk", drive);
        settings.setVariable("_xbkdir", name);
        prompts = {};
        // This matters for the last case, a usable target: the No must stop the run there with
        // nothing written.
        prompts.answers = {Answer::No};
        EXPECT_FALSE(backup7(runtime));
        ASSERT_EQ(prompts.messages().size(), 1) << drive << name;
        EXPECT_TRUE(prompts.messages().front().contains(message)) << prompts.messages().front().toStdString();
    }
    EXPECT_FALSE(runtime.isEnding());
    EXPECT_TRUE(QDir{folder.path("drives/D")}.isEmpty());
    EXPECT_FALSE(folder.exists("data/TAX"));
}

TEST_F(Backup, AFailureOrCrashAtAnyPointLeavesOneWholeCopy) {
    makeTables();
    runFirstBackup();
    for (const Fault::Kind kind : {Fault::Once, Fault::DiskFull, Fault::Kill}) {
        for (int operation = 1;; ++operation) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", operation " << operation);
            const auto earlier = folder.files(friday);
            auto later = earlier;
            later["data/notes.txt"] = QByteArray::number(kind * 1000 + operation);
            // The text differs in each round, for operation 12 it is kind × 1000 + 12, so the new
            // copy cannot be mistaken for the earlier one.
            folder.write("data/notes.txt", later["data/notes.txt"]);

            folder.write("outcome", "");
            // The back-up runs in a child process because a kill would otherwise end the test
            // itself.
            Child child{[&] {
                const Fault fault{kind, operation};
                if (backup7(runtime))
                    folder.write("outcome", "done");
                // The child fails whenever the fault was met, even if the back-up coped with it.
                // The loop thus ends only when the operation number lies beyond the last operation
                // of a run.
                if (fault.struck())
                    std::_Exit(1);
            }};
            const bool unharmed = child.succeeded();
            // Killed between its two renames, it leaves the earlier copy under a hidden name.
            const bool midSwap = kind == Fault::Kill && !folder.exists(friday);
            const auto found = folder.files(midSwap ? root + "/.5.old" : friday);
            // The earlier copy will do only if no success was reported. After a fault other than a
            // kill, a missing folder fails here too, so the back-up has to put the earlier copy
            // back itself.
            ASSERT_TRUE(found == later || (found == earlier && folder.read("outcome") != "done"));
            if (unharmed)
                break;
            // The next run must recover from the interrupted swap; without it, `earlier` would be
            // read from a missing folder in the next round.
            if (midSwap)
                must(backup7(runtime));
        }
    }
    EXPECT_EQ(folder.files(root).size(), folder.files(friday).size() + 1) << "nothing is left but the lock file";
}

TEST_F(Backup, FailsWhenATableIsHeldExclusivelyOrTheDataIsGone) {
    makeTables();
    runFirstBackup();
    const auto earlier = folder.files(friday);
    folder.write("data/notes.txt", "second");
    Workspace other{runtime.paths()};
    const auto held = must(other.open("line", Access::Exclusive));
    // With no patience the back-up reports the held table at once instead of waiting for it.
    runtime.tables().setPatience({});

    EXPECT_TRUE(failed(backup7(runtime), Error::Busy, "line.dbf"));
    // The box says what the back-up says, and which table was held.
    const QString box = prompts.messages().last();
    EXPECT_TRUE(box.startsWith(R"(D:\QN BACK\TAX資料被暫用或是檔案不存在，請確定其他人都退出系統或檢查目錄)"))
        << box.toStdString();
    EXPECT_TRUE(box.contains("line.dbf", Qt::CaseInsensitive)) << box.toStdString();

    QDir{folder.path()}.rename("data", "elsewhere");
    EXPECT_TRUE(failed(backup7(runtime), Error::Missing, "data"));
    // Neither failure may touch the first copy, although `notes.txt` has changed since.
    EXPECT_EQ(folder.files(friday), earlier);
}

TEST_F(Backup, CopiesOneMomentWhileAnotherProcessWrites) {
    constexpr std::chrono::minutes patience{1};
    makeTables();
    runFirstBackup();
    const Child writer{[&] {
        Workspace tables{runtime.paths()};
        tables.setPatience(patience);
        const std::array both{must(tables.open("head")), must(tables.open("line"))};
        for (int serial = 0;; ++serial) {
            // Both appends belong to one transaction, so a copy taken between them would show one
            // row more in `head` than in `line`.
            Transaction transaction{tables};
            for (const auto& table : both)
                must(table->append({{"serial", serial}, {"note", QString{300, u'字'}}}));
            must(transaction.commit());
            QThread::usleep(500);
        }
    }};

    // The writer and the back-up compete for the same tables; both may wait a minute before they
    // fail as busy.
    runtime.tables().setPatience(patience);
    QSet<RowNumber> moments;
    // The set keeps distinct row counts, so copying the same state twice adds nothing. Fifteen
    // different counts show that the writer got on between copies, and 5000 attempts bound the
    // loop.
    for (int attempt = 0; attempt < 5000 && moments.size() < 15; ++attempt) {
        must(backup7(runtime));
        Workspace copy{runtime.paths()};
        const auto head = must(copy.open(friday + "/data/head"));
        const auto line = must(copy.open(friday + "/data/line"));
        must(head->check());
        must(line->check());
        ASSERT_EQ(must(head->rowCount()), must(line->rowCount()));
        moments << must(head->rowCount());
    }
    EXPECT_EQ(moments.size(), 15);

    // The last copy, as another program reads it: every row of both tables whole, memo included.
    const QString rows =
        QString::number(must(must(Workspace{runtime.paths()}.open(friday + "/data/head"))->rowCount()));
    EXPECT_EQ(runPython("import dbfread\n"
                        "for t in ('head', 'line'):\n"
                        "    print(sum(r['NOTE'] == '字' * 300 for r in dbfread.DBF(t + '.dbf', encoding='cp950')))",
                        folder.path(friday + "/data")),
              rows + u'\n' + rows + u'\n');
}

TEST_F(Backup, NeverFollowsALinkInTheBackUpOrTheData) {
    const TestFolder outside;
    outside.write("keep.txt", "mine");
    outside.write("sub/keep.txt", "mine");
    outside.write("secret.txt", "private");
    const auto untouched = outside.files();
    QFile::link(outside.path("secret.txt"), folder.path("data/secret.txt"));
    runFirstBackup();
    // Each of the back-up's work folders, and a folder or file in the earlier copy, in turn.
    for (const QString name : {".5.new", ".5.old", "5/data/linked", "5/data/linked.txt"}) {
        SCOPED_TRACE(name.toStdString());
        QFile::link(outside.path(name.endsWith(".txt") ? "keep.txt" : "."), folder.path(root + u'/' + name));
        // The first run meets the link where it was planted, the second starts from whatever the
        // first one left.
        for (int run = 0; run < 2; ++run) {
            const Result<> done = backup7(runtime);
            ASSERT_TRUE(done) << done.error().message.toStdString();
        }
        // Emptying or writing a folder through the link would change the files outside; the link
        // itself has to go, as the last check of the loop shows.
        EXPECT_EQ(outside.files(), untouched);
        EXPECT_THAT(folder.files(friday).keys(), ElementsAre("data/notes.txt", "sysinit.ovl"));
        EXPECT_FALSE(QFileInfo{folder.path(root + u'/' + name)}.isSymLink());
    }
    // A lock file that points nowhere yet would be made wherever it points.
    QFile::remove(folder.path(root + "/.lock"));
    QFile::link(outside.path("made"), folder.path(root + "/.lock"));
    EXPECT_TRUE(failed(backup7(runtime), Error::Failed, folder.path(root + "/.lock") + ": cannot open: it is a link"));
    EXPECT_FALSE(outside.exists("made"));
}
} // namespace
} // namespace qn
