#include "apps/fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <random>

namespace qn {
namespace {

using testing::IsEmpty;

/// A launcher that runs until it ends or is killed.
class Launcher {
public:
    Launcher(const Programs& programs, const QStringList& arguments) {
        process_.setWorkingDirectory(programs.folder.path());
        process_.start("env",
                       QStringList{"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM",
                                   "QN_KEY_FILE=" + programs.folder.path("secrets.key"), QN_PROGRAMS "/launcher"} +
                           arguments);
        EXPECT_TRUE(process_.waitForStarted());
    }
    ~Launcher() { kill(); }

    void kill() {
        process_.kill();
        process_.waitForFinished();
    }
    bool isRunning() const { return process_.state() != QProcess::NotRunning; }
    /// The exit status of one that ended by itself.
    int waitForEnd() {
        process_.waitForFinished(-1);
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }
    QString errors() { return QString::fromUtf8(process_.readAllStandardError()); }

private:
    QProcess process_;
};

TEST_F(Programs, MaintenanceKilledAtAnyMomentLeavesNoWorkFileAndWholeTables) {
    run("auturnrecp");
    launch({"sql", "insert into outp (recpno, recpdate) with recursive n(i) as "
                   "(select 1 union all select i + 1 from n where i < 30000) "
                   "select 'AB' || printf('%08d', i), '2024-05-17' from n"});
    const QString count = "select count(*) as n from outp where recpno >= 'AB'";
    const auto workFiles = [&] { return QDir{folder.path("data")}.entryList({".*.new"}, QDir::Files | QDir::Hidden); };
    const QList<QStringList> commands{{"pack", "outp"}, {"reindex", "outp"}, {"pack"}, {"reindex"}};
    std::vector<qint64> took;
    for (const QStringList& command : commands) {
        QElapsedTimer timer;
        timer.start();
        launch(command);
        took.push_back(timer.elapsed());
    }

    std::mt19937 random{16};
    int killed = 0;
    for (int round = 0; round < 24; ++round) {
        const std::size_t which = round % commands.size();
        if (round % 3 == 2)
            launch({"sql", QString{"delete from outp where recpno = 'AB%1'"}.arg(round, 8, 10, QChar{u'0'})});
        {
            Launcher maintenance{*this, commands[which]};
            QThread::msleep(std::uniform_int_distribution<qint64>{0, took[which]}(random));
            maintenance.kill();
        }
        killed += workFiles().isEmpty() ? 0 : 1;
        // The next command to open the folder clears what the killed one left, and finds every row.
        const int deleted = (round + 1) / 3;
        EXPECT_EQ(launch({"sql", count}), "n\n" + QString::number(30000 - deleted) + "\n") << round;
        EXPECT_THAT(workFiles(), IsEmpty()) << round;
    }
    EXPECT_GT(killed, 0) << "no kill struck while a work file was there";

    // Another command that opens the folder while one writes leaves its work files alone.
    int overlapped = 0;
    for (const QStringList& command : commands) {
        Launcher maintenance{*this, command};
        while (maintenance.isRunning() && workFiles().isEmpty())
            QThread::usleep(200);
        const QStringList written = workFiles();
        // It may find the table that the maintenance holds at that moment in use, and says so; it removes nothing.
        const ProgramRun other = run("launcher", {"sql", "select count(*) from goods"});
        EXPECT_TRUE(other.status == 0 || other.errors.contains("使用中")) << other.errors.toStdString();
        overlapped += !written.isEmpty() && maintenance.isRunning() ? 1 : 0;
        // Likewise the maintenance may find the table that the other reads at that moment in use, and says so.
        const int ended = maintenance.waitForEnd();
        const QString refused = maintenance.errors();
        EXPECT_TRUE(ended == 0 || (ended == 1 && refused.contains("GOODS.DBF") && refused.contains("使用中")))
            << command.join(' ').toStdString() << ": " << refused.toStdString();
    }
    EXPECT_GT(overlapped, 0);
    EXPECT_THAT(workFiles(), IsEmpty());
    const QString index = folder.path("data/" + QDir{folder.path("data")}.entryList({"outp.cdx"}).value(0));
    const ProgramRun dumped = runProgram("index_dump", {"--tag=OUTPN", "--type=char", index});
    EXPECT_EQ(dumped.output.count(u'\n'), 30000 - 8) << dumped.errors.toStdString();
    EXPECT_EQ(runPython("import dbfread\n"
                        "print(sum(row['RECPNO'].startswith('AB') for row in dbfread.DBF('data/outp.dbf')))",
                        folder.path()),
              QString::number(30000 - 8) + "\n");
}

} // namespace
} // namespace qn
