/*
 * Runs the scheduler one tick at a time under a clock that the tests set, and judges a tick by the
 * messages, wait texts, stored marks and error lines it leaves. The message folders are emptied
 * before a tick, so what is listed afterwards comes from that tick alone. Marks in outp and obrecp
 * stay from tick to tick within a test, so a later tick depends on what earlier ones turned. The
 * fixture keeps one scheduler for the whole test, which lets a test check what is repeated and
 * what is not.
 */
#include "einvoice/scheduler.h"

#include "einvoice/fixture.h"

namespace qn {
namespace {

struct Ticks : InvoiceTest {
    /// The messages that one tick at this time of day writes.
    QStringList tickAt(QTime time) {
        emptyMessageFolders();
        // Changes the time of day and keeps the date, so a test can move the date first and then
        // tick on the new day.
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
    // With this setting today's records are turned again despite their marks, so 8:30:00 and
    // 8:30:59 both give C0401 AB1.
    settings.set(setting::turnAgain, u'1');
    add("schedule", {{"uptime1", "08:30:45"},
                     {"uptime2", "9:00:00"},
                     {"uptime3", "13:00"},
                     {"uptime4", "23:59:00"},
                     {"buptime1", "10:00:00"},
                     {"buptime2", "13:00:00"}});
    // This second row is not followed: its 09:00:00 would give messages at nine, where the cases
    // expect none.
    add("schedule", {{"uptime1", "09:00:00"}});
    addAllowance("D2", {{"outmark", 1}});
    addAllowance("D1");
    // The day of an allowance is its recpdate, not its datadate, so OLD stays out and keeps the
    // marks 00.
    addAllowance("OLD", {{"recpdate", today.addDays(-1)}, {"datadate", today}});
    addInvoice("AB2", {{"outmark", 1}});
    addInvoice("AB1");

    const QStringList issues{"C0401 AB1"};
    const QStringList others{"C0501 AB2", "D0401 D1", "D0501 D2"};
    // Seconds do not count: 08:30:45 already runs at 8:30:00 and is over at 8:31. 13:00 without
    // seconds is accepted, but 9:00:00 without its leading zero is not.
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
    // Two days back from the 17th gives the 15th to the 17th. DAY17 was marked by the first tick,
    // while a transmark of 2 does not count as turned, so DAY15 comes.
    EXPECT_EQ(tickAt(nine), (QStringList{"C0401 DAY15", "C0401 DAY16"}));
    // The messages are listed by name, so the stored order shows in the wait texts: DAY16 was
    // added before DAY15.
    EXPECT_TRUE(prompts.waits.at(0).contains("DAY16"));
    EXPECT_EQ(tickAt(nine), QStringList{});
}

TEST_F(Ticks, AfterMidnightTheNewDaysGiveTheirUnturnedRecords) {
    settings.set(setting::turnAgain, u'1');
    add("schedule", {{"uptime1", "09:00:00"}});
    addInvoicesOfDays({16, 17, 18, 19, 20});
    clock.time.setDate({2024, 5, 19});
    EXPECT_EQ(tickAt(nine), (QStringList{"C0401 DAY17", "C0401 DAY18", "C0401 DAY19"}));
    // Turning again holds for the 17th, the day the runtime still calls today. DAY18 and DAY19 now
    // have their marks and stay out.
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
    // The schedule is opened before the assignment lets go of outp. From here the schedule itself
    // cannot be read, so no pass starts.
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
    // A watch on a folder does not reach into its subfolders, hence the separate watchers for the
    // root, data and tmp below.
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

} // namespace
} // namespace qn
