#include "core/ui/main_window.h"
#include "core/ui/wait_window.h"
#include "einvoice/ui/fixture.h"
#include "einvoice/ui/scheduler_form.h"
#include "forms/ui/entry/choices.h"

#include <QLabel>
#include <QPainter>
#include <QTest>

namespace qn {
namespace {

struct Ticks : InvoiceTest {
    /// The messages that one tick at this time of day writes.
    QStringList tickAt(QTime time) {
        emptyMessageFolders();
        clock.time.setTime(time);
        EXPECT_EQ(scheduler.tick(), Scheduler::Outcome::GoOn);
        return messages();
    }

    void addInvoicesOfDays(const std::vector<int>& days) {
        for (const int day : days)
            addInvoice("DAY" + QString::number(day), {{"recpdate", QDate{2024, 5, day}}});
    }

    Scheduler scheduler{runtime};
    const QTime nine{9, 0};
};

TEST_F(Ticks, EachTimeRunsItsPassesForItsWholeMinute) {
    settings.set(setting::turnAgain, u'1');
    add("schedule", {{"uptime1", "08:30:45"},
                     {"uptime2", "9:00:00"},
                     {"uptime3", "13:00"},
                     {"uptime4", "23:59:00"},
                     {"buptime1", "10:00:00"},
                     {"buptime2", "13:00:00"}});
    add("schedule", {{"uptime1", "09:00:00"}});
    addAllowance("D2", {{"outmark", 1}});
    addAllowance("D1");
    addAllowance("OLD", {{"recpdate", today.addDays(-1)}, {"datadate", today}});
    addInvoice("AB2", {{"outmark", 1}});
    addInvoice("AB1");

    const QStringList issues{"C0401 AB1"};
    const QStringList others{"C0501 AB2", "D0401 D1", "D0501 D2"};
    const std::vector<std::pair<QTime, QStringList>> cases{
        {{8, 29, 59}, {}}, {{8, 30, 0}, issues}, {{8, 30, 59}, issues}, {{8, 31}, {}},     {{20, 30}, {}},
        {nine, {}},        {{0, 0}, {}},         {{23, 59}, issues},    {{10, 0}, others}, {{13, 0}, issues + others},
    };
    for (const auto& [time, expected] : cases) {
        prompts.waits.clear();
        EXPECT_EQ(tickAt(time), expected) << time.toString().toStdString();
    }
    EXPECT_EQ(prompts.waits,
              (QStringList{"交易發票(AB1       )轉檔C0401中....", "作廢發票(AB2       )轉檔C0501中....",
                           "折讓發票(D1        )轉檔D0401中....", "折讓作廢(D2        )轉檔D0501中...."}));
    EXPECT_EQ(column("select transmark || btransmark from outp"), (QStringList{"01", "10"}));
    EXPECT_EQ(column("select transmark || btransmark from obrecp"), (QStringList{"01", "10", "00"}));
    // The time that never comes is named once, at the first tick.
    EXPECT_EQ(errors(),
              QStringList{"The schedule's time \"9:00:00\" (開立上傳排程時間, box 2) is not of the form "
                          "hh:mm:ss, such as 08:30:00, and never comes; type it again on the schedule page."});
}

TEST_F(Ticks, TheWindowReachesBackAndTakesStoredOrder) {
    add("schedule", {{"uptime1", "09:00:00"}});
    addInvoicesOfDays({16, 18, 17, 14, 15});
    EXPECT_EQ(tickAt(nine), QStringList{"C0401 DAY17"});

    execute("update schedule set upday = ' 2'");
    execute("update outp set transmark = 2 where recpno = 'DAY15'");
    prompts.waits.clear();
    EXPECT_EQ(tickAt(nine), (QStringList{"C0401 DAY15", "C0401 DAY16"}));
    EXPECT_TRUE(prompts.waits.at(0).contains("DAY16"));
    EXPECT_EQ(tickAt(nine), QStringList{});
}

TEST_F(Ticks, AfterMidnightTheNewDaysGiveTheirUnturnedRecords) {
    settings.set(setting::turnAgain, u'1');
    add("schedule", {{"uptime1", "09:00:00"}});
    addInvoicesOfDays({16, 17, 18, 19, 20});
    clock.time.setDate({2024, 5, 19});
    EXPECT_EQ(tickAt(nine), (QStringList{"C0401 DAY17", "C0401 DAY18", "C0401 DAY19"}));
    EXPECT_EQ(tickAt(nine), QStringList{"C0401 DAY17"});
    EXPECT_EQ(runtime.today(), today);
}

TEST_F(Ticks, AFailedPassLeavesTheOthersAndIsTriedAgain) {
    add("schedule", {{"uptime1", "09:00:00"}, {"buptime1", "09:00:00"}});
    addInvoice("AB1");
    addAllowance("D1");
    Workspace maintenance{runtime.paths()};
    std::shared_ptr<Table> taken = must(maintenance.open("outp", Access::Exclusive));
    EXPECT_EQ(tickAt(nine), QStringList{"D0401 D1"});
    taken = must(maintenance.open("schedule", Access::Exclusive));
    EXPECT_EQ(tickAt(nine), QStringList{});
    taken.reset();
    EXPECT_EQ(tickAt(nine), QStringList{"C0401 AB1"});
    EXPECT_EQ(errors().size(), 2);
    EXPECT_EQ(prompts.messages(), QStringList{});
}

TEST_F(Ticks, AnIdleTickWritesNothingAndReadsOnlyTheSchedule) {
    add("schedule", {{"uptime1", "09:00:00"}});
    addInvoice("AB1");
    constexpr std::uint32_t writing = IN_MODIFY | IN_CREATE | IN_DELETE | IN_MOVE | IN_ATTRIB;
    const Watcher reads{folder.path("data"), IN_ACCESS | IN_OPEN};
    const Watcher writes[]{{folder.path(), writing}, {folder.path("data"), writing}, {folder.path("tmp"), writing}};
    EXPECT_EQ(tickAt({9, 1}), QStringList{});
    EXPECT_EQ(reads.names(), QStringList{"schedule.dbf"});
    for (const Watcher& watcher : writes)
        EXPECT_EQ(watcher.names(), QStringList{});
}

TEST_F(Ticks, TerminateMakesItsMarkerOnce) {
    must(terminate(runtime));
    EXPECT_TRUE(folder.exists("autoprn.set"));
    EXPECT_EQ(folder.read("autoprn.set"), "");
    folder.write("autoprn.set", "theirs");
    must(terminate(runtime));
    EXPECT_EQ(folder.read("autoprn.set"), "theirs");

    // A link that points nowhere yet would make its target wherever that is.
    const TestFolder outside;
    QFile::remove(folder.path("autoprn.set"));
    QFile::link(outside.path("made"), folder.path("autoprn.set"));
    EXPECT_TRUE(failed(terminate(runtime), Error::Failed, folder.path("autoprn.set") + ": cannot open: it is a link"));
    EXPECT_FALSE(outside.exists("made"));
}

struct SchedulerWindow : InvoiceTest {
    /// With ticks that follow each other at once.
    void showHurried() {
        show(form);
        EXPECT_EQ(timer.interval(), 1000);
        timer.setInterval(1);
    }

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
    ASSERT_TRUE(text.isValid());
    for (const QString name : {"Chkbox3", "Scmdbtn1", "Image3", "Slabel5"}) {
        const QWidget& control = *form.control(name);
        EXPECT_FALSE(text.intersects({control.mapToGlobal(QPoint{}), control.size()})) << name.toStdString();
    }
}

TEST_F(SchedulerWindow, AnEmptyScheduleIsToldOnceAndStopsTheTimerForGood) {
    prompts.whileShown = [&](const QString&) { EXPECT_FALSE(timer.isActive()); };
    showHurried();
    EXPECT_TRUE(user::waitUntil([&] { return !prompts.boxes.empty(); }));
    EXPECT_EQ(prompts.messages(), QStringList{"排程參數未設定，請確認!"});
    EXPECT_FALSE(timer.isActive() || form.isReleased());
}

} // namespace
} // namespace qn
