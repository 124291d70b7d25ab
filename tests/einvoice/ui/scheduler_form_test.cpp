/*
 * Runs the scheduler form inside a main window and watches its timer, its wait texts and its
 * messages. The fixture holds both windows and a reference to the timer, and the tests shorten the
 * timer's interval so that a tick comes within milliseconds. Most of the results arrive from the
 * event loop, so they are waited for and not read at once.
 */
#include "core/ui/main_window.h"
#include "core/ui/wait_window.h"
#include "einvoice/ui/fixture.h"
#include "einvoice/ui/scheduler_form.h"
#include "forms/ui/entry/choices.h"

#include <QTest>

namespace qn {
namespace {

struct SchedulerWindow : InvoiceFormTest {
    /// With ticks that follow each other at once.
    void showHurried() {
        show(form);
        // The form's own interval is checked before it is overwritten with 1 ms.
        EXPECT_EQ(timer.interval(), 1000);
        timer.setInterval(1);
    }

    // The order of these members matters: the form is built after the main window and destroyed
    // before it, and the timer can only be looked up once the form exists.
    MainWindow mainWindow{runtime};
    SchedulerForm form{runtime};
    QTimer& timer = *form.findChild<QTimer*>("Timer1");
};

TEST_F(SchedulerWindow, OpensSmallWithoutTheUsualOpeningSteps) {
    add("schedule", {});
    folder.write("prg/Scr_auturnrecp.js", "ooKey.caption = 'hooked'");
    settings.set(setting::priceDecimals, u'2');
    clock.time = clock.time.addDays(1);
    show(form);
    screenshot(form, "scheduler");

    EXPECT_EQ(form.windowTitle(), "自動列印處理");
    EXPECT_EQ(mainWindow.size(), QSize(405, 140));
    EXPECT_EQ(form.geometry(), mainWindow.geometry());
    EXPECT_EQ(runtime.today(), today.addDays(1));
    EXPECT_EQ(decimalsOf(settings).price, 2);

    for (const Qt::Key stray : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape})
        user::press(stray);
    EXPECT_FALSE(form.isReleased() || form.control<ChkBox>("Chkbox3")->isChecked());
    user::click(form.control("Image3"));
    EXPECT_TRUE(form.isReleased());
    EXPECT_FALSE(timer.isActive());
}

TEST_F(SchedulerWindow, WorksMinimisedAndItsTicksNeverNest) {
    settings.set(setting::startMinimised, u'1');
    add("schedule", {{"uptime1", "09:30:00"}});
    addInvoice("AB1");
    // Qt does not fire a timer inside its own slot, but one that is started anew there is another timer.
    prompts.whileShown = [&](const QString&) {
        timer.start(1);
        // Only the first wait text runs the event loop, for 20 ms, which is ample for the 1 ms
        // timer to fire. A tick that nested would show a second wait text, and the count of 1
        // below would fail.
        if (prompts.waits.size() == 1)
            QTest::qWait(20);
    };
    must(form.start());
    EXPECT_TRUE(form.isMinimized() && mainWindow.isMinimized());
    timer.setInterval(1);
    EXPECT_TRUE(user::waitUntil([&] { return !messages().isEmpty(); }));
    EXPECT_EQ(prompts.waits.size(), 1);
}

TEST_F(SchedulerWindow, ItsWaitTextLeavesThePauseBoxAndItsButtonInSight) {
    add("schedule", {{"uptime1", "09:30:00"}});
    addInvoice("AB12345678");
    WaitWindow wait;
    QRect text;
    placeWaitTexts(wait, text, form, "scheduler_pass");
    showHurried();
    ASSERT_TRUE(user::waitUntil([&] { return !messages().isEmpty(); }));
    // A null rectangle intersects nothing, so without this check the loop below would pass having
    // compared nothing.
    ASSERT_TRUE(text.isValid());
    for (const QString name : {"Chkbox3", "Scmdbtn1", "Image3", "Slabel5"}) {
        const QWidget& control = *form.control(name);
        EXPECT_FALSE(text.intersects({control.mapToGlobal(QPoint{}), control.size()})) << name.toStdString();
    }
}

TEST_F(SchedulerWindow, AnEmptyScheduleIsToldOnceAndStopsTheTimerForGood) {
    // Checked while the message is still up: a timer stopped only afterwards could tick behind it
    // and tell the user again.
    prompts.whileShown = [&](const QString&) { EXPECT_FALSE(timer.isActive()); };
    showHurried();
    EXPECT_TRUE(user::waitUntil([&] { return !prompts.boxes.empty(); }));
    EXPECT_EQ(prompts.messages(), QStringList{"排程參數未設定，請確認!"});
    EXPECT_FALSE(timer.isActive() || form.isReleased());
}

} // namespace
} // namespace qn
