/*
 * Checks the log table sysqnlog through its life: insertlog and Crtqnlog make and fill it,
 * prepareLog brings an older layout up to date, archiveLog moves a large one into a CSV file under
 * upd, and restart() clears what killed runs left. The calls go through runtime, while the results
 * are read through a second workspace on the same paths, as another program would see them.
 * Several tests repeat a call with the fault at a later operation each time, so that it is
 * interrupted at many different points.
 */
#include "core/change_log.h"
#include "core/table_access.h"
#include "platform/base/durable_file.h"
#include "platform/base/text.h"
#include "platform/table/table_builder.h"
#include "support/checks.h"
#include "support/faults.h"
#include "support/processes.h"
#include "support/runtime/test_runtime.h"

#include <QDir>
#include <QThread>

namespace qn {
namespace {

struct ChangeLog : testing::Test, TestRuntime {
    ChangeLog() { settings.set(setting::changeLog, u'1'); }

    std::vector<Row> rows() { return must(must(other.cursor("sysqnlog")).rows()); }
    RowNumber rowCount() { return must(must(other.open("sysqnlog"))->rowCount()); }

    // Needs the log free, as it opens the table exclusively until it returns. tradeno holds the
    // number of the row, by which a test can find a certain row in the archive.
    void fillLog(int count) {
        must(Crtqnlog(runtime));
        const std::shared_ptr<Table> log = must(other.open("sysqnlog", Access::Exclusive));
        TableBuilder builder = must(TableBuilder::beginLike(*log));
        for (int i = 1; i <= count; ++i)
            must(builder.append({{"sysname", "系統設定"}, {"tradeno", QString::number(i)}}));
        must(builder.install());
    }

    Workspace other{runtime.paths()};
    const QString archive = "upd/qnlog20240517_09.csv";
};

TEST_F(ChangeLog, RecordsAnEventInATableThatItMakes) {
    settings.set(setting::changeLog, u'0');
    insertlog(runtime, {"off"});
    EXPECT_FALSE(hasLocalLog(runtime));

    // A blank switches the log on just as '1' does; only '0' above left no table behind.
    settings.set(setting::changeLog, u' ');
    settings.setVariable("_xnowuser", "clerk");
    // Moves the clock on by a day after the start. datadate and starttime follow the clock, while
    // transnote still begins with 20240517, the day of the start.
    clock.time = {QDate{2024, 5, 18}, QTime{13, 5, 9}};
    insertlog(runtime,
              {.sysname = "A電子發票購買設定作業程式", .tradeno = "简体", .cmdname = " saveBtn", .rem = "備註"});
    settings.set(setting::english, u'!');
    // The table exists by now, and the row already in it must survive this call.
    must(Crtqnlog(runtime));
    insertlog(runtime, {.cmdname = "SEABTN", .transnote = "購買設定確定"});
    insertlog(runtime, {.cmdname = "closebtn"});

    const std::vector<Row> log = rows();
    ASSERT_EQ(log.size(), 3);
    const Changes first{{"datadate", QDate{2024, 5, 18}},
                        {"sysname", "A電子發票購買設定作"},
                        {"tradeno", "?体"},
                        {"starttime", "13:05:09"},
                        {"cmdname", "存檔"},
                        {"dbuser", "clerk"},
                        {"rem", "備註"},
                        {"transnote", "20240517/" + settings.variable("_xsysrunid").text()}};
    for (const auto& [field, value] : first)
        EXPECT_EQ(log[0][field], value);
    EXPECT_FALSE(log[0]["hostid"].isEmpty() || log[0]["osuser"].isEmpty());
    EXPECT_EQ(log[1]["cmdname"], "Inquiry");
    // The day and its slash take 9 bytes and five characters 10 more, so the sixth is dropped at a
    // width of 20.
    EXPECT_EQ(log[1]["transnote"], "20240517/購買設定確");
    EXPECT_EQ(log[2]["cmdname"], "closebtn");
}

TEST_F(ChangeLog, ThatCannotBeWrittenStopsNobody) {
    folder.write("sysqnlog.dbf", "not a table");
    // restart() reads the settings from their file; without saving them first the log would not be
    // switched on by this fixture's setting.
    must(runtime.saveSettings());
    must(restart());
    insertlog(runtime, {"lost"});
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(folder.read("sysqnlog.dbf"), "not a table");
}

TEST_F(ChangeLog, OfTheOlderLayoutKeepsItsRowsWhateverFails) {
    must(runtime.saveSettings());
    const TableDefinition older{"sysqnlog", must(Structure::parse({"datadate D", "sysname C(20)", "transnote C(20)"}))};
    // Each round puts the old table back and lets everything from the given operation on fail. The
    // first round that the fault does not reach is checked as well and ends the loop.
    for (int operation = 1, struck = 1; struck; ++operation) {
        must(must(other.create("sysqnlog", older))->append({{"sysname", "舊的"}, {"transnote", "note"}}));
        {
            const Fault fault{Fault::ForGood, operation};
            ignore(prepareLog(runtime));
            struck = fault.struck();
        }
        // Starts without the fault and must finish whatever the interrupted call left, with the
        // row kept and all 11 fields there.
        must(restart());
        const std::vector<Row> log = rows();
        ASSERT_EQ(log.size(), 1) << operation;
        EXPECT_EQ(log[0].structure().fields().size(), 11);
        EXPECT_EQ(log[0]["sysname"], "舊的");
        EXPECT_EQ(log[0]["transnote"], "note");
    }
}

TEST_F(ChangeLog, IsArchivedAboveTenThousandRows) {
    // Exactly 10,000 rows are still left alone; the one that insertlog adds below makes the
    // archive due.
    fillLog(10'000);
    must(archiveLog(runtime));
    EXPECT_FALSE(folder.exists(archive));

    insertlog(runtime, {.sysname = "a,b", .rem = "left out"});
    must(archiveLog(runtime));
    const QStringList lines = QString{folder.read(archive)}.trimmed().split(u'\n');
    ASSERT_EQ(lines.size(), 10'002);
    // transnote follows okmark directly, so rem has no column in the archive.
    EXPECT_TRUE(lines[0].contains("okmark,transnote"));
    EXPECT_TRUE(lines[10'000].contains("系統設定,10000,"));
    EXPECT_TRUE(lines.last().contains("\"a,b\""));
    EXPECT_EQ(rowCount(), 0);
    EXPECT_EQ(prompts.waits, QStringList{"封存異動記錄檔中,請稍後........."});
    EXPECT_EQ(prompts.waitText, "");
}

TEST_F(ChangeLog, IsNotEmptiedUnlessItsArchiveIsWritten) {
    fillLog(10'001);
    QDir{folder.path("upd")}.removeRecursively();
    EXPECT_TRUE(failed(archiveLog(runtime), Error::Missing, archive));
    // A file of the archive's name is there already; it must give way in the end to the complete
    // archive.
    folder.write(archive, "an earlier one");
    // Writing so many rows takes many operations, so the failing one is doubled each round to get
    // past the last in a few rounds. Until the log is emptied it must hold all its rows, never a
    // part of them.
    for (int operation = 1; rowCount() > 0; operation *= 2) {
        ASSERT_EQ(rowCount(), 10'001);
        const Fault fault{Fault::DiskFull, operation};
        ignore(archiveLog(runtime));
    }
    EXPECT_EQ(folder.read(archive).count('\n'), 10'002);
}

TEST_F(ChangeLog, InUseIsArchivedLaterOrWaitedFor) {
    fillLog(10'001);
    std::shared_ptr<Table> held = must(other.open("sysqnlog"));
    // Yes puts the archive off and ends the first call. The second call gets No twice: it asks
    // again after the first, and succeeds after the second because the table has been let go.
    prompts.answers = {Answer::Yes, Answer::No, Answer::No};
    must(archiveLog(runtime));
    EXPECT_EQ(rowCount(), 10'001);
    EXPECT_EQ(prompts.boxes.at(0).unattended, Answer::Yes);

    // Releases the table while the third box is up, before its answer counts, so that the next try
    // finds it free.
    prompts.whileShown = [&](const QString&) {
        if (prompts.boxes.size() == 3)
            held.reset();
    };
    must(archiveLog(runtime));
    EXPECT_EQ(rowCount(), 0);
    EXPECT_TRUE(prompts.answers.empty());
}

TEST_F(ChangeLog, WhatKilledRunsLeftIsRemovedAtTheNextStartButWhatLiveOnesWriteStays) {
    fillLog(10'001);
    const QString temporary = runtime.paths().real(trim(settings.variable("_xtemppath").text()));
    const auto entries = [](const QString& path, const QString& pattern) {
        // The names of the unfinished files begin with a dot, and QDir lists those only with the
        // Hidden flag.
        return QDir{path}.entryList({pattern}, QDir::Files | QDir::Hidden);
    };
    // Runs that make a work table and wait, as the turn list does while it stands.
    const auto workTableMaker = [&](const QString& marker) {
        return [&, marker] {
            const QString path = tempfile(runtime, TempKind::File);
            must(createdbf(runtime, path, {"chkmk N(1,0)", "note M"}));
            // Written last, so that whoever sees the marker knows the table is complete. It holds
            // the bare name of the table, by which the test finds the files.
            folder.write(marker, path.section(u'\\', -1).toUtf8());
            QThread::sleep(600);
        };
    };
    Child killed{workTableMaker("killed")};
    Child live{workTableMaker("live")};
    // Leaves an unfinished archive of another name in upd, held by a process that is still alive.
    Child liveArchive{[&] {
        FileReplacement file = must(FileReplacement::begin(folder.path("upd/qnlog20240516_08.csv")));
        must(file.append("half"));
        must(file.flush());
        QThread::sleep(600);
    }};
    // Nothing may be killed before all three children have their files on disk.
    while (!folder.exists("killed") || !folder.exists("live") ||
           entries(folder.path("upd"), ".qnlog20240516_08.csv.*.new").isEmpty())
        QThread::msleep(10);
    killed.kill();
    // An archive that is killed halfway.
    for (int operation = 1; entries(folder.path("upd"), ".qnlog20240517_09.csv.*.new").isEmpty(); operation *= 2) {
        ASSERT_LT(operation, 1 << 16);
        // Waits for the child to end. Its result is of no interest, since being killed is what is
        // wanted.
        Child{[&] {
            const Fault fault{Fault::Kill, operation};
            ignore(archiveLog(runtime));
        }}.succeeded();
    }
    const QString killedTable = folder.read("killed"), liveTable = folder.read("live");
    ASSERT_EQ(entries(temporary, killedTable + ".*").size(), 2) << "a table and its memo file";

    // The start has to tell the dead owners from the live ones: the table and memo file of the
    // killed run go, those of the live run stay, and so does the half archive of the live child.
    must(restart());
    EXPECT_EQ(entries(temporary, killedTable + ".*"), QStringList{});
    EXPECT_EQ(entries(temporary, liveTable + ".*").size(), 2);
    EXPECT_EQ(entries(temporary, ".*.work").size(), 1) << "the live run's register";
    EXPECT_EQ(entries(folder.path("upd"), ".qnlog20240517_09.csv.*.new"), QStringList{});
    EXPECT_EQ(entries(folder.path("upd"), ".qnlog20240516_08.csv.*.new").size(), 1);
}
} // namespace
} // namespace qn
