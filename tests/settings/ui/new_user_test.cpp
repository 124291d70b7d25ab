/*
 * Plays through the whole path from the settings forms to an invoice file: the scheduler is
 * switched on by clicks and typing, then the main program runs as a separate process on a virtual
 * screen with a set clock. The tables and the output folder must exist before the form opens, and
 * the form must have saved before the program starts. Both processes are ended before the result
 * is judged.
 */
#include "settings_fixture.h"

#include "forms/ui/entry/choices.h"
#include "schema/builders.h"
#include "settings/ui/settings_forms.h"
#include "support/main_program_start.h"

#include <QDir>
#include <QProcess>
#include <QTest>

namespace qn {
namespace {

// Milliseconds, so two minutes for each wait.
constexpr int aLongWhile = 120'000;

using NewUserTest = SettingsTest;

// A new user sets the scheduler up in the forms only, then starts the main program, which writes the message.
TEST_F(NewUserTest, SwitchesTheSchedulerOnInTheFormsAndTheMainProgramTurnsAnInvoice) {
    must(buildDatabases(runtime.tables(), "data", allDatabases()));
    // What the family's other programs write.
    must(runtime.sql().execute("insert into company (idno, titlename) values ('12345675', '青山茶行')"));
    // The invoice is dated today by the runtime's own clock, and its number AB1 returns in the
    // name of the expected file.
    must(runtime.sql().execute("insert into outp (recpno, recpdate, tradetime, outmark) values ('AB1', ?, '10:30', 0)",
                               {runtime.today()}));
    QDir{folder.path()}.mkpath("發票資料/開立");

    AdvancedSettingsForm form{runtime};
    show(form, {1, 1, 14});
    user::click(form.control("Page14.Opkey1")->findChild<QWidget*>("Option2"));
    user::click(form.control("Page14.Stextbox1"));
    user::type("09:30:00");
    user::click(form.control("Tab13"));
    user::click(form.control("Page13.Stextbox4"));
    user::press(Qt::Key_A, Qt::ControlModifier);
    user::type("發票資料\\開立\\");
    user::click(form.control("Image4"));
    ASSERT_TRUE(form.isReleased()) << prompts.messages().join('\n').toStdString();
    EXPECT_EQ(prompts.messages().last(), "進階參數更新完成,請關閉本系統,重新進入");
    EXPECT_EQ(must(runtime.sql().query("select uptime1, upmodule from schedule"))["uptime1"].text(), "09:30:00");
    // Closes this process's cursors before another process works on the same tables.
    runtime.cursors().closeAll();

    QProcess screen;
    // With -displayfd 1 the server picks a free display number and prints it on its standard
    // output, so parallel runs do not collide.
    screen.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1366x768x24", "-noreset"});
    while (!screen.canReadLine())
        ASSERT_TRUE(screen.waitForReadyRead(aLongWhile));
    const QString display = "DISPLAY=:" + screen.readLine().trimmed();
    // The clock stands exactly at the time typed into the form, 09:30:00.
    folder.write("clock", "2024-05-17 09:30:00");
    QProcess program;
    program.setWorkingDirectory(folder.path());
    program.start("env", mainProgramUnderClock(display, folder.path("key/secrets.key"), folder.path("clock")));
    const bool written = QTest::qWaitFor([&] { return folder.exists("發票資料/開立/C0401_v31_AB1.xml"); }, aLongWhile);
    // This file is what makes the main program end; the wait for its exit follows.
    folder.write("autopturn.set", "");
    EXPECT_TRUE(program.waitForFinished(aLongWhile));
    screen.terminate();
    screen.waitForFinished();
    // Checked last, so a missing file still leaves the two processes shut down.
    EXPECT_TRUE(written) << program.readAllStandardError().toStdString();
}

} // namespace
} // namespace qn
