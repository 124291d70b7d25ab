#include "apps/fixture.h"

#include <QDir>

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
}

TEST_F(Programs, LauncherSpeaksThroughTheTerminal) {
    launch({"sql", "select 1"});
    folder.write("prg/ask.js", "arg1 + msgbox('Y繼續?')");
    const ProgramRun asked = run("launcher", {"do", "ask", "-style 答"}, "y\n");
    EXPECT_EQ(asked.output, "-style 答6\n");
    EXPECT_EQ(asked.errors, "繼續?\n[yes/no] ");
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

} // namespace
} // namespace qn
