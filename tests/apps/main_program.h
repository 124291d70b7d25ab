#pragma once

#include "apps/fixture.h"
#include "support/main_program_start.h"

#include <QProcess>
#include <QTest>

#include <filesystem>

namespace qn {

inline constexpr int aLongWhile = 120'000;

/// The real main program under a clock of the test's choosing. Rows come from the launcher, another process.
struct MainProgram : Programs {
    MainProgram() {
        sql("insert into company (idno, titlename) values ('12345675', '青山茶行');"
            "insert into schedule (uptime1, buptime1, upday) values ('09:30:00', '10:00:00', '1')");
        setSwitch("_xsysmark7", 176, u'1');
        setClock("2024-05-17 09:30:00");
    }

    ~MainProgram() override {
        program.kill();
        screen.terminate();
        program.waitForFinished();
        screen.waitForFinished();
    }

    QString sql(const QString& statements) const { return launch({"sql", statements}); }

    void setClock(const QByteArray& time) const {
        folder.write("clock.new", time);
        std::filesystem::rename(folder.path("clock.new").toStdString(), folder.path("clock").toStdString());
    }

    void startScreen() {
        screen.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1366x768x24", "-noreset"});
        while (!screen.canReadLine())
            ASSERT_TRUE(screen.waitForReadyRead(aLongWhile));
        display = "DISPLAY=:" + screen.readLine().trimmed();
    }

    void start() {
        program.setWorkingDirectory(folder.path());
        program.start("env", mainProgramUnderClock(display, folder.path("secrets.key"), folder.path("clock")));
    }

    /// The window lies in the middle of the screen, and the box at its left under the title.
    void clickPauseBox() const {
        EXPECT_EQ(runProgram("env", {display, "xdotool", "mousemove", "510", "385", "click", "1"}).status, 0);
    }

    /// For showing that something does not happen.
    static void letTicksPass() { QTest::qWait(2'500); }

    QStringList messages() const { return folder.files("xml").keys(); }
    bool awaitMessages(int count) const {
        return QTest::qWaitFor([&] { return messages().size() >= count; }, aLongWhile);
    }

    void stop(const QString& stopFile) {
        folder.write(stopFile, "");
        ASSERT_TRUE(program.waitForFinished(aLongWhile));
        EXPECT_TRUE(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0);
        EXPECT_FALSE(folder.exists(stopFile));
    }

    QString display = "DISPLAY=";
    QProcess screen;
    QProcess program;
};

} // namespace qn
