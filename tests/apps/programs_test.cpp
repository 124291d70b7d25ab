/*
 * Runs the built programs as separate processes in a test folder and judges them from outside, by
 * exit status, output, error text and the files they leave. Many tests run auturnrecp or the
 * launcher once first, so that settings and tables exist, then change the settings file or the
 * tables and run a program again. Answers to questions go in through standard input. One test
 * drives a form on a screen of its own, and the last forks the launcher by hand, because it must
 * see how the process ended.
 */
#include "apps/fixture.h"
#include "apps/main_program.h"
#include "platform/base/work_files.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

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

    // With both switches on, the second run ends without a word, where the first one named the
    // command to set the marks.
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
    // The recursion stops once i reaches 10001, so this adds N1 to N10001; with the three rows
    // below, the log holds 10004 rows before the run that archives it.
    launch({"sql", "insert into sysqnlog (tradeno) with recursive n(i) as "
                   "(select 1 union all select i + 1 from n where i < 10001) select 'N' || i from n"});
    // Texts that a spreadsheet would run are kept from it as the CSV export keeps them.
    launch({"sql", "insert into sysqnlog (tradeno, sysname) values ('=cmd|'' /C calc''!A0', '+SUM(1,2)'), "
                   "('@x', char(9) || 'tab'), (char(13) || 'cr', '-2+3'), ('a=b', ' =c')"});
    EXPECT_EQ(run("auturnrecp").status, 0);
    const QMap<QString, QByteArray> archives = folder.files("upd");
    // Asserted, not just expected, because first() below needs an archive to be there.
    ASSERT_EQ(archives.size(), 1);
    const QByteArray archive = archives.first();
    // A text that begins with =, +, -, @, a tab or a carriage return gets an apostrophe in front.
    // With a comma or a line break in it, the cell is quoted as well, so the quotation mark comes
    // before the apostrophe. "a=b" and " =c" stay as they are, since their first character is
    // harmless.
    for (const QByteArray cell :
         {"'=cmd|' /C calc'!A0", "\"'+SUM(1,2)", ",'@x", ",'\ttab", "\"'\rcr", ",'-2+3", ",a=b", ", =c"})
        EXPECT_TRUE(archive.contains(cell)) << cell.toStdString();
    EXPECT_EQ(launch({"sql", "select count(*) as n from sysqnlog"}), "n\n0\n");
}

TEST_F(Programs, MainProgramStopsAtWhatItCannotDo) {
    run("auturnrecp");
    for (const QString file : {"sysinit.exe", "sysinit.ovl"}) {
        // A lone brace is JSON that breaks off. The first file is not mended before the second
        // pass, so sysinit.ovl must be named even while sysinit.exe is broken too.
        folder.write(file, "{");
        const ProgramRun stopped = run("auturnrecp");
        EXPECT_EQ(stopped.status, 1);
        EXPECT_TRUE(stopped.errors.contains(file)) << stopped.errors.toStdString();
        // The file that could not be read must stay as it was, not be replaced by fresh settings.
        EXPECT_EQ(folder.read(file), "{");
    }
}

/// A variable of the earlier Windows program's binary store: its header of 32 bytes, then its value.
QByteArray earlierVariable(const QByteArray& name, unsigned char type, const QByteArray& value) {
    QByteArray header(32, '\0');
    // Replaces as many bytes as the name has, so the header keeps its 32 bytes. A name must end
    // before byte 11, where the type goes.
    header.replace(0, name.size(), name);
    header[11] = static_cast<char>(type);
    // The value's length, low byte first: 400 bytes are 0x190, stored as 0x90 and 0x01.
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
    // The user is to read what the file is and what to run instead, not a position in it.
    EXPECT_FALSE(stopped.errors.contains("line 1")) << stopped.errors.toStdString();
    EXPECT_EQ(folder.read("sysinit.ovl"), earlier);
    // The launcher starts in the same way.
    EXPECT_TRUE(run("launcher", {"sql", "select 1"}).errors.contains("Windows"));
    // Moved aside, it makes way for a new one, over the tables as they lie.
    ASSERT_TRUE(QFile::rename(folder.path("sysinit.ovl"), folder.path("sysinit.old")));
    // The new settings are JSON, and the row added before the old file appeared is still in its
    // table.
    EXPECT_EQ(run("auturnrecp").status, 0);
    EXPECT_TRUE(folder.read("sysinit.ovl").startsWith('{'));
    EXPECT_EQ(launch({"sql", "select goodno from goods"}), "goodno\nkept\n");
}

TEST_F(MainProgram, LauncherOpensAFormWhereItsNumbersSay) {
    startScreen();
    QProcess form;
    form.setWorkingDirectory(folder.path());
    // Without the Wayland and platform variables, Qt opens the form on the X display given here,
    // the only one that xdotool is pointed at.
    form.start("env",
               {"-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM", display, "QN_KEY_FILE=" + folder.path("secrets.key"),
                QN_PROGRAMS "/launcher", "do", "advmark", "1", "1", "14"});
    const auto xdotool = [&](const QStringList& arguments) {
        return runProgram("env", QStringList{display, "timeout", "60", "xdotool"} + arguments);
    };
    // With --sync the search waits until the window shows, and the timeout above keeps it from
    // waiting for ever.
    const ProgramRun found = xdotool({"search", "--sync", "--onlyvisible", "--name", "進階系統參數設定"});
    ASSERT_EQ(found.status, 0) << found.errors.toStdString();
    // The search prints one window number per line; the first is taken.
    const QString window = found.output.split('\n').front();
    // The first issue time of the schedule page, which lies there on no other page.
    xdotool({"mousemove", "--window", window, "398", "248", "click", "1"});
    // Selecting everything first makes the typed time replace the old one instead of being added
    // to it.
    xdotool({"key", "ctrl+a", "type", "08:31:00"});
    xdotool({"key", "Tab"});
    // The form saves in its own process after the focus has left the field, so the table is asked
    // again and again for up to 20 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return sql("select uptime1 from schedule") == "uptime1\n08:31:00\n"; }, 20'000))
        << sql("select uptime1 from schedule").toStdString();
    // The form would stay open by itself; it must have ended before its QProcess is destroyed.
    form.kill();
    form.waitForFinished();
}

TEST_F(Programs, LauncherPrintsQueriesAsCsvAndMaintainsTables) {
    // With "-" the statements come from standard input. None of the three is a query, so nothing
    // is printed.
    EXPECT_EQ(launch({"sql", "-"}, "insert into outp (recpno, recpdate) values ('AB2', '2024-05-17'), ('AB1', '');\n"
                                   "insert into goods (goodno, goodname) values ('1', '茶, \"烏龍\"');\n"
                                   "delete from outp where recpno = 'AB1'"),
              "");
    launch({"pack", "outp"});
    // The name filter ignores case, but removing a file does not, so the name is taken as it
    // stands in the folder.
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
    // The argument reaches the script whole although it begins with a dash, and "y" makes msgbox
    // return 6, so the two join to "-style 答6". The question goes to standard error, without its
    // leading Y, which leaves only the result on standard output.
    EXPECT_EQ(asked.output, "-style 答6\n");
    EXPECT_EQ(asked.errors, "繼續?\n[是/否] ");
}

TEST_F(Programs, LauncherTakesNoAnswerForAYes) {
    run("auturnrecp");
    QJsonObject settings = QJsonDocument::fromJson(folder.read("sysinit.ovl")).object();
    // The back-up goes to drives/D/BACK, in a folder named after _xprogram without its first two
    // characters: "01TAX" gives TAX.
    settings["_xbkdisk"] = "D";
    settings["_xbkdir"] = "BACK";
    settings["_xprogram"] = "01TAX";
    folder.write("sysinit.ovl", QJsonDocument{settings}.toJson());
    ASSERT_TRUE(QDir{folder.path()}.mkpath("drives/D"));
    // Asked whether to make the missing back-up folder: Enter, no input at all, or words it does not understand up
    // to the end of the input make nothing.
    for (const QByteArray input : {"\n", "", "what\n", "what\nmaybe"}) {
        const ProgramRun asked = run("launcher", {"do", "backup7"}, input);
        EXPECT_EQ(asked.status, 1) << input.toStdString();
        EXPECT_TRUE(asked.errors.contains("[是/否]")) << asked.errors.toStdString();
        // Checked after every answer, since a folder made by one pass would spare the next one the
        // question.
        EXPECT_FALSE(folder.exists("drives/D/BACK")) << input.toStdString();
    }
    // The same settings succeed once the answer is yes, so the refusals above came from the
    // answers alone.
    EXPECT_EQ(run("launcher", {"do", "backup7"}, "是\n").status, 0);
    EXPECT_TRUE(folder.exists("drives/D/BACK/TAX/1"));
}

TEST_F(Programs, EachBackUpRefusalIsSaidOnceAndBlamesOnlyItsCause) {
    run("auturnrecp");
    const auto setTarget = [&](const QString& drive, const QString& name) {
        QJsonObject settings = QJsonDocument::fromJson(folder.read("sysinit.ovl")).object();
        settings["_xbkdisk"] = drive;
        settings["_xbkdir"] = name;
        settings["_xprogram"] = "01TAX";
        folder.write("sysinit.ovl", QJsonDocument{settings}.toJson());
    };
    ASSERT_TRUE(QDir{folder.path()}.mkpath("drives/D"));
    setTarget("D", "BACK");
    // This back-up makes BACK/TAX, where the lock file of the third case lies.
    ASSERT_EQ(run("launcher", {"do", "backup7"}, "是\n").status, 0);
    std::optional<Child> otherBackUp;
    const QString lock = folder.path("drives/D/BACK/TAX/.lock");

    struct Refusal {
        const char* what;
        QString drive;
        QString name;
        QString said;
    };
    // Only drives/D was made, so Q is missing; a name of one blank counts as none. Every run is
    // given a yes, so that no refusal comes from an unanswered question.
    const std::vector<Refusal> cases{
        {"no such drive", "Q", "BACK", "沒有磁碟機「Q」"},
        {"no folder set", "D", " ", "尚未設定備份目錄"},
        {"another back-up under way", "D", "BACK", "另一個備份正在進行中"},
    };
    for (const Refusal& refusal : cases) {
        setTarget(refusal.drive, refusal.name);
        if (refusal.said.startsWith("另一個")) {
            otherBackUp.emplace([&] {
                // The lock is claimed from a second process, which then sleeps far longer than the
                // refused run should need.
                Result<File> held = File::open(lock, File::Update);
                EXPECT_TRUE(held && claimAsOwner(*held).value_or(false));
                std::this_thread::sleep_for(std::chrono::minutes{1});
            });
            // Gives the other process time to claim the lock before the launcher tries it.
            std::this_thread::sleep_for(std::chrono::seconds{1});
        }
        const ProgramRun refused = run("launcher", {"do", "backup7"}, "是\n");
        otherBackUp.reset();
        const std::string said = std::string{refusal.what} + ": " + refused.errors.toStdString();
        EXPECT_EQ(refused.status, 1) << said;
        // Exactly one: a message repeated by an outer layer would fail here.
        EXPECT_EQ(refused.errors.count(refusal.said), 1) << said;
        // Neither the rights nor the disk space are to blame.
        EXPECT_FALSE(refused.errors.contains("權限")) << said;
    }
}

TEST_F(Programs, ADaysBackUpCopiedBackRestoresTheCompanyUnderOneSettingsFile) {
    run("auturnrecp");
    const auto setTitle = [&](const QString& title) {
        QJsonObject settings = QJsonDocument::fromJson(folder.read("sysinit.ovl")).object();
        settings["_xbkdisk"] = "D";
        settings["_xbkdir"] = "BACK";
        settings["_xprogram"] = "01TAX";
        settings["_xtitle"] = title;
        folder.write("sysinit.ovl", QJsonDocument{settings}.toJson());
    };
    setTitle("backed up");
    ASSERT_TRUE(QDir{folder.path()}.mkpath("drives/D"));
    launch({"sql", "insert into goods (goodno, goodname) values ('G1', '手工皂')"});
    ASSERT_EQ(run("launcher", {"do", "backup7"}, "是\n").status, 0);
    QString day;
    // Which folder under TAX the back-up filled is not assumed; the one with a data folder in it
    // is taken.
    for (const QString& weekday : QDir{folder.path("drives/D/BACK/TAX")}.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QDir{folder.path("drives/D/BACK/TAX/" + weekday + "/data")}.exists())
            day = folder.path("drives/D/BACK/TAX/" + weekday);
    ASSERT_FALSE(day.isEmpty());

    // The disk loses the tables after the back-up; the day's folder is copied back as it is.
    setTitle("changed since");
    ASSERT_TRUE(QDir{folder.path("data")}.removeRecursively());
    // The trailing "/." copies what is in the day's folder, not the folder itself, over the
    // company's folder.
    ASSERT_EQ(runProgram("cp", {"-R", day + "/.", folder.path()}).status, 0);
    launch({"reindex"});

    EXPECT_EQ(launch({"sql", "select goodname from goods"}), "goodname\n手工皂\n");
    QStringList settingsFiles = QDir{folder.path()}.entryList(QDir::Files);
    // Compared without regard to case, so that a copy restored as, say, SYSINIT.OVL would show up
    // as a second settings file beside the first.
    settingsFiles.removeIf([](const QString& name) { return name.compare("sysinit.ovl", Qt::CaseInsensitive) != 0; });
    EXPECT_EQ(settingsFiles, QStringList{"sysinit.ovl"});
    // The title was changed after the back-up, so the old one can only have come from the copied
    // file.
    EXPECT_EQ(QJsonDocument::fromJson(folder.read("sysinit.ovl"))["_xtitle"].toString(), "backed up");
}

TEST_F(Programs, LauncherReportsFailuresOnStandardError) {
    EXPECT_TRUE(launch({"--help"}).contains("backup7"));
    // Asking for help sets nothing up; this must be checked before the runs below.
    EXPECT_FALSE(folder.exists("sysinit.ovl"));
    const std::vector<std::pair<QStringList, QString>> cases{
        {{}, "launcher --help"},
        {{"dance"}, "dance"},
        {{"do", "nowhere"}, "nowhere"},
        {{"sql", "select nofield from outp"}, "nofield"},
        {{"reindex", "notable"}, "notable"},
        // A number that a procedure cannot take is not read as the digits that it begins with, or as 0.
        {{"do", "getcomma", "1e300", "14", "2"}, "1e300"},
        {{"do", "getcomma", "abc", "14", "2"}, "abc"},
        {{"do", "getcomma", "5", "14x", "2"}, "14x"},
    };
    for (const auto& [arguments, named] : cases) {
        const ProgramRun failure = run("launcher", arguments);
        EXPECT_EQ(failure.status, 1);
        // Nothing of a failure may reach standard output, where a caller would take it for a
        // result.
        EXPECT_EQ(failure.output, "");
        EXPECT_TRUE(failure.errors.contains(named)) << failure.errors.toStdString();
    }
    // Blanks around a number are accepted, unlike letters behind it.
    EXPECT_EQ(launch({"do", "getcomma", " -1234.5 ", "14", "2"}).trimmed(), "-1,234.50");
    // An exponent is read in full, 1e3 as 1000 and not as 1, and an empty argument counts as 0.
    EXPECT_EQ(launch({"do", "getcomma", "1e3", "", "2"}).trimmed(),
              launch({"do", "getcomma", "1000", "0", "2"}).trimmed());
}

TEST_F(Programs, AScriptThatUsesUpTheMemoryIsRefusedInTheUsersWords) {
    // AddressSanitizer reserves far more address space than the limit set below, so the launcher
    // could not even start under it.
    if (underAddressSanitizer)
        GTEST_SKIP() << addressCapSkipped;
    launch({"sql", "select 1"});
    // One asks for the memory in ever larger pieces, which the machine refuses; the other in small ones.
    folder.write("prg/greedy.js", "var s = 'x'; for (;;) s = s + s;");
    // Many small objects use up the memory step by step, so here it is a small request that fails,
    // not one huge one.
    folder.write("prg/hoard.js", "var a = []; for (;;) a.push({n: a.length});");
    for (const QString script : {"greedy", "hoard"}) {
        // Under a limit of its address space, so that the test does not take the machine's memory.
        const ProgramRun refused =
            runProgram("prlimit",
                       {"--as=3000000000", "env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM",
                        "QN_KEY_FILE=" + folder.path("secrets.key"), QN_PROGRAMS "/launcher", "do", script},
                       folder.path());
        EXPECT_EQ(refused.status, 1) << script.toStdString();
        EXPECT_TRUE(refused.errors.contains("prg/" + script + ".js")) << refused.errors.toStdString();
        EXPECT_TRUE(refused.errors.contains("記憶體")) << refused.errors.toStdString();
        // "terminate" begins what the C++ runtime prints when an exception is not caught; the
        // script's failure must end as an ordinary refusal.
        EXPECT_FALSE(refused.errors.contains("terminate")) << refused.errors.toStdString();
    }
}

/// Whether the process waits in a read of its standard input.
bool readsItsInput(pid_t process) {
    // The kernel lists the number of the call that the process is blocked in, then its arguments
    // in hexadecimal. On x86-64 read is number 0, and 0x0 as first argument is standard input. A
    // process that is not blocked shows "running" and does not match.
    QFile call{"/proc/" + QString::number(process) + "/syscall"};
    return call.open(QIODevice::ReadOnly) && call.readAll().startsWith("0 0x0 ");
}

TEST_F(Programs, LeavesNoCoreDumpWithTheSecretsInIt) {
    launch({"sql", "select 1"});
    folder.write("prg/ask.js", "msgbox('Y繼續?')");
    // Killed while it waits for an answer with its settings read, or for statements that may hold a password.
    for (const char* command : {"ask", "-"}) {
        // The parent keeps the writing end of input open until the child is dead. Closed earlier,
        // it could end the child's input, and the launcher might go on instead of waiting.
        std::array<int, 2> input{}, errors{};
        ASSERT_EQ(::pipe(input.data()), 0);
        ASSERT_EQ(::pipe(errors.data()), 0);
        // Made before the fork, so that the child needs to build no strings between fork and exec.
        const QByteArray home = folder.path().toUtf8(), key = ("QN_KEY_FILE=" + folder.path("secrets.key")).toUtf8();
        const bool asks = std::string_view{command} == "ask";
        const pid_t child = ::fork();
        if (child == 0) {
            // As a user whose shell allows core dumps.
            const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
            ::setrlimit(RLIMIT_CORE, &unlimited);
            ::dup2(input[0], STDIN_FILENO);
            ::dup2(errors[1], STDERR_FILENO);
            // A child that cannot go on leaves by _Exit, which runs none of the exit handlers that
            // it has copied from the test program.
            if (::chdir(home.constData()) != 0)
                std::_Exit(127);
            ::execl("/usr/bin/env", "env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM",
                    key.constData(), QN_PROGRAMS "/launcher", asks ? "do" : "sql", command, nullptr);
            std::_Exit(127);
        }
        ::close(input[0]);
        ::close(errors[1]);
        if (asks) {
            // The question may arrive in pieces, so they are gathered until it is complete, the
            // stream ends, or nothing comes for 20 seconds.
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
        } else {
            // No question is printed when statements are read, so the process itself is watched
            // until it blocks on its input.
            EXPECT_TRUE(QTest::qWaitFor([&] { return readsItsInput(child); }, 20'000));
        }
        ::kill(child, SIGQUIT);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(input[1]);
        ::close(errors[0]);
        // SIGQUIT by default ends a process with a core dump. The status must show that a signal
        // ended it, or the missing dump would prove nothing.
        EXPECT_TRUE(WIFSIGNALED(status)) << command;
        EXPECT_FALSE(WCOREDUMP(status)) << command;
        // Looked for as a file too, under any name that starts with "core", in the folder where
        // the launcher ran.
        EXPECT_EQ(QDir{folder.path()}.entryList({"core*"}), QStringList{}) << command;
    }
}
} // namespace
} // namespace qn
