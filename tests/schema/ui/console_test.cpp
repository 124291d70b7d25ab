/*
 * Drives the console window by simulated key strokes and then checks the noted screens, the
 * recorded prompts and the settings. `startAndType` puts the marker file in place, starts a timer
 * and calls `restart`, in whose event loop the timer sends one key per tick until the console
 * closes. `session` adds a second restart, so what its tests compare afterwards has gone through
 * the settings file. Tests that break that file or look at the live connection call `startAndType`
 * alone.
 */
#include "core/utilities/routines.h"
#include "schema/ui/routines.h"
#include "support/checks.h"
#include "support/runtime/test_runtime.h"
#include "support/test_server.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

namespace qn {
namespace {

using testing::ElementsAre;

// Null when no top-level window has that name. The helpers below count on a window, so call them
// only while the console is open.
QWidget* consoleWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == "qntool")
            return window;
    return nullptr;
}

/// All that a person could read in the window.
QString screenText() {
    QStringList texts{consoleWindow()->windowTitle()};
    for (const QWidget* widget : consoleWindow()->findChildren<QWidget*>()) {
        // displayText() gives what a masked box shows, not what it holds, so a password shown in
        // clear would turn up here.
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts << label->text();
        else if (const auto* box = qobject_cast<const QLineEdit*>(widget))
            texts << u'[' + box->displayText() + u']';
        else if (const auto* output = qobject_cast<const QPlainTextEdit*>(widget); output && output->isVisible())
            texts << output->toPlainText();
    }
    return texts.join(u' ');
}

void press(QChar key) {
    QWidget* box = consoleWindow()->focusWidget();
    if (key == u'\n' || key == u'\x1B' || key == u'\b')
        QTest::keyClick(box, key == u'\n' ? Qt::Key_Return : key == u'\b' ? Qt::Key_Backspace : Qt::Key_Escape);
    else if (key == u'→')
        QTest::keyClick(box, Qt::Key_Right);
    else
        QTest::keyClick(box, key.toLatin1());
}

struct Console : testing::Test, TestRuntime {
    Console() : TestRuntime(startUpWithSchema()) {
        addSchemaRoutines(registry);
        addUtilityRoutines(registry);
    }

    /// Starts with the marker file and types the keys, which must end the console. '¶' notes the screen instead.
    Result<AfterStart> startAndType(const QString& keys) {
        qsizetype typed = 0;
        QTimer typist;
        typist.callOnTimeout([&] {
            // The keys have run out with the console still open: closing it lets `restart` return,
            // so the test fails instead of hanging.
            if (typed == keys.size()) {
                ADD_FAILURE() << "still open: " << screenText().toStdString();
                consoleWindow()->close();
            } else if (const QChar key = keys[typed++]; key == u'¶') {
                screens << screenText();
                saveScreenshot();
            } else {
                press(key);
            }
        });
        // The timer must run before `restart` is called, which does not return while the console
        // is open.
        typist.start();
        folder.write("sysinit.exe", "");
        Result<AfterStart> next = restart();
        EXPECT_EQ(typed, keys.size());
        return next;
    }

    /// Afterwards the settings are those of the file.
    void session(const QString& keys) {
        EXPECT_EQ(must(startAndType(keys)), AfterStart::End);
        EXPECT_FALSE(folder.exists("sysinit.exe"));
        // The marker is gone by now, so this start passes the console by and loads the settings
        // anew.
        EXPECT_EQ(must(restart()), AfterStart::GoOn);
    }

    testing::AssertionResult showed(int screen, const QString& text) const {
        // value() gives an empty string for a screen that was not noted, so the check fails rather
        // than going out of range.
        if (screens.value(screen).contains(text))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << screens.value(screen).toStdString();
    }

    /// With QN_SCREENSHOTS set to a folder, the window as the test's name and the number of the screen.
    void saveScreenshot() const {
        if (const QString shots = qEnvironmentVariable("QN_SCREENSHOTS"); !shots.isEmpty())
            consoleWindow()->grab().save(QString{"%1/console-%2-%3.png"}.arg(
                shots, testing::UnitTest::GetInstance()->current_test_info()->name(), QString::number(screens.size())));
    }

    QStringList screens;
};

TEST_F(Console, EditsPositionsAndSavesAtOnce) {
    // The literal is split after \x1B because a hex escape takes in all hex digits that follow,
    // and 7 is one. 401 and 0 lie outside the range 1 to 400, so the prompt must still be waiting
    // when 400 comes.
    session("¶x\n¶k\n1\n78\n¶\x1B"
            "7\n401\n0\n400\n \na\n97\n!\n¶2\n5\nZ\ng\nD:\\t\n\n");

    EXPECT_TRUE(showed(0, "系統日期:20240517   時間:09:30:00 功能選擇<0->K>: [0]"));
    EXPECT_TRUE(showed(1, "功能選擇<0->K>: [x]"));
    EXPECT_TRUE(showed(2, "輸入參數<1-400>: [78] 改為: [1]"));
    EXPECT_TRUE(showed(3, "參數設定管理系統 [1].set param [2].set param2"));
    EXPECT_THAT(prompts.messages(), ElementsAre("頁數選擇設定完成", "參數設定完成", "參數設定完成", "參數設定完成",
                                                "Temp file path set complete"));
    EXPECT_EQ(prompts.boxes.at(3).title, "訊息視窗");
    EXPECT_TRUE(settings.isOn(setting::askPageRange));
    EXPECT_EQ(settings.getNmark("7", 399, 2), "0 ");
    EXPECT_EQ(settings.string(Mark::Seven).size(), 500);
    EXPECT_EQ(settings.get2mark(4, 3), "0Z0");
    EXPECT_EQ(settings.variable("_xtemppath"), R"(D:\t\)");
}

TEST_F(Console, EditsVariablesWholeAndByType) {
    const QString longText = QString{"x"}.repeated(60);
    settings.setVariable("_xtitle", longText);
    settings.setVariable("_xmine", true);
    settings.setVariable("_xday", QDate{2024, 1, 1});
    settings.set(Switch{Mark::B, 1}, u' ');
    must(runtime.saveSettings());
    const QString string = settings.string(Mark::B);

    // In the title the right arrow drops the selection and goes to the end, so 'y' is added to the
    // 60 characters rather than replacing them; the blank after it is cut off. 'ten' and 30
    // February are refused, and the prompt waits for a valid value.
    session("b\n_XTITLE\n→y \n"
            "b\n_xtop1\nten\n10.5\n"
            "b\n_xmine\nf\n"
            "b\n_xday\n2024.02.30\n2024.02.29\n"
            "b\n_xsysmarkb\n→→\b\n\x1B"
            "b\n_xsysmarkb\n→→AB\n"
            "b\n_xnone\n"
            "b\n\n");

    EXPECT_EQ(settings.variable("_xtitle"), longText + u'y');
    EXPECT_EQ(settings.variable("_xtop1"), 10.5_d);
    EXPECT_EQ(settings.variable("_xmine"), false);
    EXPECT_EQ(settings.variable("_xday"), (QDate{2024, 2, 29}));
    // Typing overwrites in a string of marks: two steps right, then 'AB', changes the third and
    // fourth characters and leaves the length alone.
    EXPECT_EQ(settings.string(Mark::B), QString{string}.replace(2, 2, "AB"));
    EXPECT_EQ(prompts.messages().last(), "變數不存在:_xnone");
}

TEST_F(Console, ShowsNoSecretAndLosesNone) {
    settings.set(setting::cloudKey, "§ecret");
    settings.setVariable("_xftppwd", "§ecret");
    must(runtime.saveSettings());

    // § stands only in the secrets set above, so finding it on a screen means that one shows.
    // Enter on an untouched password box must keep the stored value, not empty it.
    session("8\n1\n¶\n"
            "b\n_xsysmark8\n¶→E\n"
            "b\n_xftppwd\n¶\n"
            "j\n\n\n\nhunter¶\n");

    ASSERT_EQ(screens.size(), 4);
    for (const QString& screen : screens)
        EXPECT_FALSE(screen.contains(u'§') || screen.contains("hunter")) << screen.toStdString();
    EXPECT_EQ(settings.text(setting::cloudKey), "§Ecret");
    EXPECT_EQ(settings.variable("_xftppwd"), "§ecret");
}

TEST_F(Console, SealsNoPasswordUnderAKeyThatCannotOpenTheOthers) {
    settings.setVariable("_xftppwd", "§ecret");
    must(runtime.saveSettings());
    QFile::rename(folder.path("key/secrets.key"), folder.path("first station.key"));
    const QByteArray saved = folder.read("sysinit.ovl");

    // With the key file gone the stored _xftppwd cannot be opened, so saving another password must
    // be refused rather than done under a new key.
    session("b\n_xcpyaeskey\nnew\n\n");
    EXPECT_EQ(folder.read("sysinit.ovl"), saved);
    EXPECT_FALSE(folder.exists("key/secrets.key"));
    const QString refusal = prompts.messages().filter("Nothing was saved").value(0);
    for (const QString said : {"key/secrets.key", "_xftppwd", "first station"})
        EXPECT_TRUE(refusal.contains(said)) << refusal.toStdString();
}

TEST_F(Console, RunsCommandsAndShowsRowsOrTheError) {
    must(runtime.sql().execute("insert into tax (line_no, taxname) values (1, '應稅'), (10, 'free')"));
    const QByteArray saved = folder.read("sysinit.ovl");
    session("c\nsql select taxname, line_no from tax\n¶do chkid C 04595257\n¶do nothing_here\n¶\b\n¶0\n");

    // Numbers are right-aligned, and 應稅 counts as 4 columns: 4 + 11 blanks + 1 makes 16, the width
    // of the heading.
    EXPECT_TRUE(showed(0, "taxname  line_no\n應稅           1\nfree          10"));
    EXPECT_TRUE(showed(0, "[sql select taxname, line_no from tax]"));
    EXPECT_TRUE(showed(1, " T "));
    EXPECT_EQ(screens.value(2).count("nothing_here"), 2);
    EXPECT_TRUE(showed(3, "功能選擇<0->K>: [c]"));
    EXPECT_EQ(folder.read("sysinit.ovl"), saved);
}

TEST_F(Console, ABackUpEndsIt) {
    prompts.answers = {Answer::Yes};
    session("c\ndo backup7\n");
    EXPECT_TRUE(folder.exists("drives/C/QN_BACK/5/data/OUTP.DBF"));
}

TEST_F(Console, AFailedSaveIsReportedAndChangesNothing) {
    // A box that opens puts a non-empty folder where the settings file belongs, so the save after
    // it cannot replace the file.
    prompts.whileShown = [&](const QString&) {
        QFile::remove(folder.path("sysinit.ovl"));
        QDir{folder.path()}.mkpath("sysinit.ovl/in the way");
    };
    must(startAndType("k\n1\n5\nX\n\x1B"));

    ASSERT_EQ(prompts.boxes.size(), 2);
    EXPECT_EQ(prompts.boxes[1].icon, Box::Icon::Stop);
    EXPECT_EQ(settings.getmark(5, 1), "0");
}

TEST_F(Console, TestsAConnectionAndKeepsAGoodOne) {
    const TestServer server;
    const ServerLogin login = server.login();
    const QString upToPassword = QString{"j\n%1\n%2\n%3\n"}.arg(login.server, login.database, login.user);

    must(startAndType(upToPassword + login.password + "\n\n"));
    EXPECT_THAT(prompts.messages(), ElementsAre("通道測試成功"));
    must(must(runtime.server())->query("select 1"));

    must(startAndType(upToPassword + "wrong\n\n"));
    EXPECT_EQ(prompts.messages().last(), "通道無法建立,測試失敗");
    EXPECT_EQ(settings.variable("_xconnectionid"), -1);
}

} // namespace
} // namespace qn
