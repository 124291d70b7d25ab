#include "apps/fixture.h"
#include "apps/main_program.h"

#include <QDir>
#include <QFile>

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace qn {
namespace {

TEST_F(Programs, MainProgramSetsUpAnEmptyFolderAndEndsWhileTheSchedulerIsOff) {
    folder.write("autopturn.set", "");
    const ProgramRun first = run("auturnrecp");
    EXPECT_EQ(first.status, 0);
    EXPECT_TRUE(first.errors.contains("launcher do setmark"));
    EXPECT_EQ(QDir{folder.path("data")}.entryList({"*.dbf"}).size(), 37);

    setSwitch("_xsysmark7", 176, u'1');
    setSwitch("_xsysmark7", 177, u'1');
    const ProgramRun second = run("auturnrecp");
    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(second.output + second.errors, "");
    EXPECT_TRUE(folder.exists("autopturn.set"));
}

TEST_F(Programs, MainProgramArchivesTheLog) {
    run("auturnrecp");
    setSwitch("_xsysmark", 104, u'1');
    launch({"sql", "insert into sysqnlog (tradeno) with recursive n(i) as "
                   "(select 1 union all select i + 1 from n where i < 10001) select 'N' || i from n"});
    EXPECT_EQ(run("auturnrecp").status, 0);
    EXPECT_EQ(folder.files("upd").size(), 1);
    EXPECT_EQ(launch({"sql", "select count(*) as n from sysqnlog"}), "n\n0\n");
}

TEST_F(Programs, MainProgramStopsAtWhatItCannotDo) {
    run("auturnrecp");
    for (const QString file : {"sysinit.exe", "sysinit.ovl"}) {
        folder.write(file, "{");
        const ProgramRun stopped = run("auturnrecp");
        EXPECT_EQ(stopped.status, 1);
        EXPECT_TRUE(stopped.errors.contains(file)) << stopped.errors.toStdString();
        EXPECT_EQ(folder.read(file), "{");
    }
}

/// A variable of the earlier Windows program's binary store: its header of 32 bytes, then its value.
QByteArray earlierVariable(const QByteArray& name, unsigned char type, const QByteArray& value) {
    QByteArray header(32, '\0');
    header.replace(0, name.size(), name);
    header[11] = static_cast<char>(type);
    header[16] = static_cast<char>(value.size() & 0xff);
    header[17] = static_cast<char>(value.size() >> 8);
    return header + value;
}

TEST_F(Programs, MainProgramTellsOfTheEarlierProgramsSettingsAndReadsNothingFromIt) {
    run("auturnrecp");
    launch({"sql", "insert into goods (goodno) values ('kept')"});
    const QByteArray earlier = earlierVariable("_XSYSMARK", 0xC3, QByteArray(400, '0')) +
                               earlierVariable("_XTITLE", 0xC3, "\xab\xc2\xa4\x73") +
                               earlierVariable("_XTOP1", 0xCE, QByteArray(8, '\0')) + '\x1a';
    folder.write("sysinit.ovl", earlier);
    const ProgramRun stopped = run("auturnrecp");
    EXPECT_EQ(stopped.status, 1);
    for (const QString named : {"sysinit.ovl", "Windows", "setmark", "advmark"})
        EXPECT_TRUE(stopped.errors.contains(named)) << stopped.errors.toStdString();
    EXPECT_FALSE(stopped.errors.contains("line 1")) << stopped.errors.toStdString();
    EXPECT_EQ(folder.read("sysinit.ovl"), earlier);
    // The launcher starts in the same way.
    EXPECT_TRUE(run("launcher", {"sql", "select 1"}).errors.contains("Windows"));
    // Moved aside, it makes way for a new one, over the tables as they lie.
    ASSERT_TRUE(QFile::rename(folder.path("sysinit.ovl"), folder.path("sysinit.old")));
    EXPECT_EQ(run("auturnrecp").status, 0);
    EXPECT_TRUE(folder.read("sysinit.ovl").startsWith('{'));
    EXPECT_EQ(launch({"sql", "select goodno from goods"}), "goodno\nkept\n");
}

TEST_F(MainProgram, LauncherOpensAFormWhereItsNumbersSay) {
    startScreen();
    QProcess form;
    form.setWorkingDirectory(folder.path());
    form.start("env",
               {"-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM", display, "QN_KEY_FILE=" + folder.path("secrets.key"),
                QN_PROGRAMS "/launcher", "do", "advmark", "1", "1", "14"});
    const auto xdotool = [&](const QStringList& arguments) {
        return runProgram("env", QStringList{display, "timeout", "60", "xdotool"} + arguments);
    };
    const ProgramRun found = xdotool({"search", "--sync", "--onlyvisible", "--name", "進階系統參數設定"});
    ASSERT_EQ(found.status, 0) << found.errors.toStdString();
    const QString window = found.output.split('\n').front();
    // The first issue time of the schedule page, which lies there on no other page.
    xdotool({"mousemove", "--window", window, "398", "248", "click", "1"});
    xdotool({"key", "ctrl+a", "type", "08:31:00"});
    xdotool({"key", "Tab"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return sql("select uptime1 from schedule") == "uptime1\n08:31:00\n"; }, 20'000))
        << sql("select uptime1 from schedule").toStdString();
    form.kill();
    form.waitForFinished();
}

TEST_F(Programs, LauncherPrintsQueriesAsCsvAndMaintainsTables) {
    EXPECT_EQ(launch({"sql", "-"}, "insert into outp (recpno, recpdate) values ('AB2', '2024-05-17'), ('AB1', '');\n"
                                   "insert into goods (goodno, goodname) values ('1', '茶, \"烏龍\"');\n"
                                   "delete from outp where recpno = 'AB1'"),
              "");
    launch({"pack", "outp"});
    QFile::remove(folder.path("data/" + QDir{folder.path("data")}.entryList({"goods.cdx"}).at(0)));
    launch({"reindex"});
    EXPECT_EQ(QDir{folder.path("data")}.entryList({"goods.cdx"}).size(), 1);
    EXPECT_EQ(launch({"sql", "select recpno, recpdate from outp; select goodname from goods where goodno = '1'"}),
              "recpno,recpdate\nAB2,2024-05-17\ngoodname\n\"茶, \"\"烏龍\"\"\"\n");
    // A computed column is headed by its expression, with its quoted texts as they were written.
    EXPECT_EQ(launch({"sql", "select RecpNo, upper('aB') || \"x\", strftime('%H', recpdate) from outp"}),
              "recpno,\"upper('aB') || \"\"x\"\"\",\"strftime('%H', recpdate)\"\nAB2,ABx,00\n");
}

TEST_F(Programs, LauncherSpeaksThroughTheTerminal) {
    launch({"sql", "select 1"});
    folder.write("prg/ask.js", "arg1 + msgbox('Y繼續?')");
    const ProgramRun asked = run("launcher", {"do", "ask", "-style 答"}, "y\n");
    EXPECT_EQ(asked.output, "-style 答6\n");
    EXPECT_EQ(asked.errors, "繼續?\n[是/否] ");
}

TEST_F(Programs, LauncherReportsFailuresOnStandardError) {
    EXPECT_TRUE(launch({"--help"}).contains("backup7"));
    EXPECT_FALSE(folder.exists("sysinit.ovl"));
    const std::vector<std::pair<QStringList, QString>> cases{
        {{}, "launcher --help"},
        {{"dance"}, "dance"},
        {{"do", "nowhere"}, "nowhere"},
        {{"sql", "select nofield from outp"}, "nofield"},
        {{"reindex", "notable"}, "notable"},
    };
    for (const auto& [arguments, named] : cases) {
        const ProgramRun failure = run("launcher", arguments);
        EXPECT_EQ(failure.status, 1);
        EXPECT_EQ(failure.output, "");
        EXPECT_TRUE(failure.errors.contains(named)) << failure.errors.toStdString();
    }
}

TEST_F(Programs, LeavesNoCoreDumpWithTheSecretsInIt) {
    launch({"sql", "select 1"});
    folder.write("prg/ask.js", "msgbox('Y繼續?')");
    std::array<int, 2> input{}, errors{};
    ASSERT_EQ(::pipe(input.data()), 0);
    ASSERT_EQ(::pipe(errors.data()), 0);
    const QByteArray home = folder.path().toUtf8(), key = ("QN_KEY_FILE=" + folder.path("secrets.key")).toUtf8();
    const pid_t child = ::fork();
    if (child == 0) {
        // As a user whose shell allows core dumps.
        const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
        ::setrlimit(RLIMIT_CORE, &unlimited);
        ::dup2(input[0], STDIN_FILENO);
        ::dup2(errors[1], STDERR_FILENO);
        if (::chdir(home.constData()) != 0)
            std::_Exit(127);
        ::execl("/usr/bin/env", "env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM",
                key.constData(), QN_PROGRAMS "/launcher", "do", "ask", nullptr);
        std::_Exit(127);
    }
    ::close(input[0]);
    ::close(errors[1]);
    // Killed while it waits for an answer, with its settings read.
    QByteArray said;
    pollfd readable{errors[0], POLLIN, 0};
    while (!said.contains("[是/否]") && ::poll(&readable, 1, 20'000) == 1) {
        std::array<char, 256> chunk{};
        const ssize_t got = ::read(errors[0], chunk.data(), chunk.size());
        if (got <= 0)
            break;
        said.append(chunk.data(), got);
    }
    EXPECT_TRUE(said.contains("[是/否]")) << said.toStdString();
    ::kill(child, SIGQUIT);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(input[1]);
    ::close(errors[0]);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_FALSE(WCOREDUMP(status));
    EXPECT_EQ(QDir{folder.path()}.entryList({"core*"}), QStringList{});
}
} // namespace
} // namespace qn
