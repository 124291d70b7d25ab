/*
 * Restarts a test runtime over prepared folders and settings files and checks what the start
 * makes, reads, refuses and leaves alone. The hooks in startUp replace the building of the
 * databases and the console. restart() yields an error, or tells whether the program goes on or
 * ends. It takes the settings from sysinit.ovl, so a changed setting must be saved to have an
 * effect after it.
 */
#include "support/checks.h"
#include "support/runtime/test_runtime.h"

#include <QFile>

namespace qn {
namespace {

struct Starting : testing::Test, TestRuntime {
    // Without this file the next restart counts as the first start.
    void forgetSettings() const { QFile::remove(folder.path("sysinit.ovl")); }

    void restartWith(Switch position, QChar value) {
        settings.set(position, value);
        must(runtime.saveSettings());
        must(restart());
    }
};

TEST_F(Starting, ForTheFirstTimeMakesWhatIsMissingAndSaysSoOnce) {
    int builds = 0;
    // Fails at the first call and makes a data file at the second, so that the first start breaks
    // off and the next has to build again.
    startUp.buildDatabases = [&](Runtime&) -> Result<> {
        if (++builds == 1)
            return fail(Error::Failed, "disk full");
        folder.write("data/OUTP.DBF", "rows");
        return {};
    };
    forgetSettings();
    EXPECT_TRUE(failed(restart(), Error::Failed, "disk full"));
    must(restart());
    // The third start finds everything in place: it neither builds nor shows a second box.
    must(restart());

    EXPECT_EQ(builds, 2);
    ASSERT_EQ(prompts.boxes.size(), 1);
    EXPECT_TRUE(prompts.boxes[0].text.contains("launcher do setmark"));
    for (const QString name : {"tmp", "upd", "bak", "jpg", "prg", "xml/C0401", "xml/D0501", "xml/E0402"})
        EXPECT_TRUE(folder.exists(name)) << name.toStdString();
    EXPECT_EQ(settings.text(setting::c0501Folder), R"(xml\C0501\)");
    EXPECT_TRUE(settings.is(setting::schedulerOn, '0'));

    // The settings are gone again but the data file is there, and that alone must keep the build
    // from running.
    forgetSettings();
    must(restart());
    EXPECT_EQ(builds, 2) << "data that is there is never built over";
}

TEST_F(Starting, StopsAtABadSettingsFileAndLeavesIt) {
    const std::vector<std::pair<QByteArray, QString>> cases{
        {"", "sysinit.ovl"},
        {"{\n\"_xsysmark\": \"0\",\n\"_xtitle\" \"\"}", "line 3"},
        {"[]", "the file holds no list of settings"},
        {R"({"_xtemppath": "tmp\\", "_xtitle": ""})", "_xsysmark"},
        {R"({"_xsysmark": "0", "_xtemppath": " ", "_xtitle": ""})", "_xtemppath"},
        {R"({"_xsysmark": "0", "_xtemppath": "tmp\\", "_xtitle": 5})", "_xtitle"},
        {R"({"_xsysmark": "0", "_xtemppath": "tmp\\", "_xtitle": "", "_xsysmark7": 1})", "_xsysmark7"},
        {R"({"_xsysmark": "0", "_xtemppath": "tmp\\", "_xtitle": "", "day": {"date": "2023-02-29"}})", "day"},
    };
    for (const auto& [content, problem] : cases) {
        folder.write("sysinit.ovl", content);
        EXPECT_TRUE(failed(restart(), Error::Damaged, problem)) << content.toStdString();
        EXPECT_EQ(folder.read("sysinit.ovl"), content);
    }
}

TEST_F(Starting, TakesDefaultsThenSavedValuesThenItsOwn) {
    folder.write("sysinit.ovl", R"({"_xsysmark": "", "_xtemppath": "D:\\work\\", "_xtitle": "", "_xbkdir": "OLD",
        "_xprgver": " ", "_xdtglist": "ALL", "_xnowpwd": "x", "_xsysrunid": "_earlier", "_XPOSID": "P1"})");
    const QByteArray file = folder.read("sysinit.ovl");
    must(restart());

    // _xbkdisk is not in the file and takes its default, _xbkdir keeps its saved value, and the
    // blank _xprgver is filled in. The group list, the password and the day are set by the start
    // whatever was saved. _XPOSID shows that names match in any case.
    const std::map<QString, Value> expected{
        {"_xbkdisk", "C"}, {"_xbkdir", "OLD"}, {"_xprgver", "DBF"},     {"_xdtglist", "DBUSER"},
        {"_xnowpwd", ""},  {"_xPosid", "P1"},  {"_xformrgb", 0xFDDED0}, {"_xtoday", clock.today()},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(settings.variable(name), value) << name.toStdString();
    // The saved _earlier has 8 characters, so a length of 10 means that this run got an id of its
    // own.
    EXPECT_EQ(settings.variable("_xsysrunid").text().size(), 10);
    EXPECT_TRUE(settings.isOn(setting::lookUpByQuery) && settings.isOn(setting::browseAfterSave));
    // The test folder stands in for drive D, and the start makes the missing folder there.
    EXPECT_TRUE(folder.exists("drives/D/work"));
    EXPECT_EQ(folder.read("sysinit.ovl"), file);
}

TEST_F(Starting, AgainInAFormTakesTheDayAndTheDateForm) {
    const QDate started = runtime.today();
    clock.time = clock.time.addDays(1);
    // The day stays that of the start while the clock moves on; it changes with the refresh below.
    EXPECT_EQ(runtime.today(), started);

    for (const auto& [digit, shown] :
         {std::pair{u'1', "05/18/2024"}, {u'2', "2024/05/18"}, {u'3', "18/05/2024"}, {u' ', "2024.05.18"}}) {
        settings.set(setting::dateForm, digit);
        Init(runtime, LoadType::Refresh);
        EXPECT_EQ(formatDate(runtime.today(), runtime.dateForm()), shown);
    }
}

TEST_F(Starting, WithTheMarkerRunsOnlyTheConsole) {
    int runs = 0;
    startUp.console = [&](Runtime& started) {
        // Counts the run only if the string is already filled when the console is called.
        runs += started.settings().string(Mark::Two).size() == 500;
        return Result<>{};
    };
    // The start removes this marker, so only one start ends after the console and the next goes on
    // as usual.
    folder.write("SYSINIT.EXE", "");
    EXPECT_EQ(must(restart()), AfterStart::End);
    EXPECT_FALSE(folder.exists("SYSINIT.EXE"));
    EXPECT_EQ(must(restart()), AfterStart::GoOn);
    EXPECT_EQ(runs, 1);
}

TEST_F(Starting, GoesOnWithoutAKeyboardLayoutOrAFolder) {
    desktop.absent = true;
    // This path leads through sysinit.ovl, which is a file, so the folder cannot be made. The
    // start must succeed all the same, also without the keyboard layout.
    settings.setVariable("_xtemppath", R"(sysinit.ovl\tmp\)");
    restartWith(setting::keyboardLayouts, u'!');
    EXPECT_EQ(desktop.calls, QStringList{"layout Chinese"});
    ASSERT_EQ(prompts.boxes.size(), 1);
    EXPECT_EQ(prompts.boxes[0].unattended, Answer::Ok);
}

} // namespace
} // namespace qn
