/*
 * Checks that a folder watched by another program only ever shows whole messages, whatever happens
 * to the sender. Messages are added to an `Outbox`, which keeps them in hidden folders until
 * `deliver` makes them visible. Child processes are cut off or killed at chosen points, and small
 * disks are mounted to test another file system and a full one. The later tests check which hidden
 * folders a new outbox clears away and which it must leave alone.
 */
#include "einvoice/message/outbox.h"

#include "einvoice/fixture.h"
#include "support/faults.h"
#include "support/processes.h"

#include <QRegularExpression>

#include <sched.h>
#include <sys/mount.h>
#include <utime.h>

#include <QThread>

#include <csignal>
#include <fstream>

namespace qn {
namespace {

/// Gives this process, which must have one thread, mounts of its own.
bool haveOwnMounts() {
    // The ids are read before `unshare`, because in a new user namespace without a map they would
    // no longer be the real ones. Each line maps this one user or group to root inside.
    const std::string user = "0 " + std::to_string(::geteuid()) + " 1";
    const std::string group = "0 " + std::to_string(::getegid()) + " 1";
    // A privileged process can have new mounts directly. Any other needs a user namespace as well,
    // in which it gains the right to mount.
    if (::unshare(CLONE_NEWNS) != 0) {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        // The kernel lets an unprivileged process write `gid_map` only after `setgroups` is
        // denied, so this must come first. Each stream is closed, and so written, at the end of
        // its statement.
        std::ofstream{"/proc/self/setgroups"} << "deny";
        std::ofstream{"/proc/self/uid_map"} << user;
        std::ofstream{"/proc/self/gid_map"} << group;
    }
    // Makes all mounts private, so that the disk mounted next does not appear outside this
    // process.
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

struct Outboxes : testing::Test {
    Outboxes() {
        must(makeFolder(temp));
        must(makeFolder(watched));
    }

    /// Runs the checks in a process in which a small disk is mounted at this folder.
    void withDiskAt(const QString& place, const std::function<void()>& checks) const {
        const auto mount = [&] {
            return haveOwnMounts() && ::mount("none", qUtf8Printable(place), "tmpfs", 0, "size=256k") == 0;
        };
        // Tried in a child, since the test process itself must keep its mounts. The trial disk
        // vanishes with that child, so the second child mounts again.
        if (!Child{[&] { ::_exit(mount() ? 0 : 1); }}.succeeded())
            GTEST_SKIP() << "this machine lets no process mount";
        EXPECT_TRUE(Child{[&] {
                        ASSERT_TRUE(mount());
                        // The new disk is empty and hides the folder that the constructor made.
                        must(makeFolder(watched));
                        checks();
                    }}.succeeded());
    }

    /// How many were delivered.
    qsizetype send(int count, const QByteArray& content) const {
        const std::unique_ptr<Outbox> outbox = must(Outbox::open(watched, temp, count));
        // A failed `add` is passed over here, so that a full disk shows in the number delivered.
        for (int i = 0; i < count; ++i)
            ignore(outbox->add(QString::number(i) + ".xml", content.toStdString()));
        return std::ranges::count_if(outbox->deliver(), &Result<>::has_value);
    }

    /// The folder holds nothing but whole messages.
    void expectOnly(const QByteArray& content) const {
        for (const QString& name : QDir{watched}.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            EXPECT_TRUE(name.endsWith(".xml") && folder.read("disk/out/" + name) == content) << name.toStdString();
    }

    // Cuts the power at operation 1, then 2, and so on, until a run finishes because the cut would
    // come after its last operation. After each run the folder may hold fewer messages, but no
    // partial one. The limit of 100 stops the loop should no run ever finish.
    void expectCleanAfterEveryCrash() const {
        const QByteArray content(2000, 'a');
        // Notes each name that appears, even one that is gone again before the next look. The ten
        // names expected at the end are 0.xml to 9.xml, so no temporary name was ever visible.
        const Watcher entries{watched, IN_CREATE | IN_MOVED_TO};
        for (const int count : {2, 10}) {
            bool finished = false;
            for (int operation = 1; !finished && operation < 100; ++operation) {
                for (const QString& name : QDir{watched}.entryList(QDir::Files))
                    QDir{watched}.remove(name);
                finished = Child{[&] {
                               const Fault fault{Fault::PowerCut, operation};
                               EXPECT_EQ(send(count, content), count);
                           }}.succeeded();
                expectOnly(content);
                // Hidden folders left by the cut runs would otherwise pile up on a disk of only
                // 256 KiB.
                for (const QFileInfo& left :
                     QDir{folder.path("disk")}.entryInfoList({".o*"}, QDir::Dirs | QDir::Hidden))
                    QDir{left.filePath()}.removeRecursively();
            }
            EXPECT_TRUE(finished);
        }
        EXPECT_EQ(entries.names().size(), 10);

        // Files with these names exist from the last run, so this also shows that delivery
        // replaces them.
        EXPECT_EQ(send(10, "replaced"), 10);
        expectOnly("replaced");
    }

    TestFolder folder;
    QString temp = folder.path("tmp");
    QString watched = folder.path("disk/out");
};

TEST_F(Outboxes, ShowOnlyWholeFilesOnTheWorkingDisk) {
    expectCleanAfterEveryCrash();
}

TEST_F(Outboxes, ShowOnlyWholeFilesOnAnotherDisk) {
    withDiskAt(folder.path("disk"), [&] { expectCleanAfterEveryCrash(); });
}

TEST_F(Outboxes, ShowOnlyWholeFilesInTheRootOfAnotherDisk) {
    // Here the watched folder is itself the top of the disk, so no folder beside it shares its
    // file system, and a rename does not work across file systems.
    withDiskAt(watched, [&] { expectCleanAfterEveryCrash(); });
}

TEST_F(Outboxes, DeliverWhatFitsOnADiskThatFills) {
    withDiskAt(folder.path("disk"), [&] {
        const QByteArray content(100'000, 'a');
        // The disk holds 262,144 bytes: two messages take 200,000, and a third does not fit.
        EXPECT_EQ(send(10, content), 2);
        EXPECT_EQ(folder.files("disk").size(), 2);
        expectOnly(content);
    });
}

TEST_F(Outboxes, ClearAwayWhatACrashLeftLongAgo) {
    folder.write("tmp/.outgoing-old/1", "half");
    folder.write("tmp/.outgoing-busy/1", "half");
    // All zero means 1970. It is set after the file is written, since creating the file renews the
    // folder's time.
    const utimbuf longAgo{};
    ::utime(qUtf8Printable(temp + "/.outgoing-old"), &longAgo);
    send(1, "whole");
    EXPECT_EQ(QDir{temp}.entryList({".o*"}, QDir::Dirs | QDir::Hidden), QStringList{".outgoing-busy"});
}

TEST_F(Outboxes, TellWhatACrashLeftByTheTimeElapsedWhateverTheWallClockDid) {
    const std::int64_t minute = 60'000;
    const QString elevenMinutesAgo = hiddenFolderName(sinceBoot() - 11 * minute);
    // Of another process that still runs: this one's own are left over once no outbox of it holds them.
    QString aMinuteAgo = hiddenFolderName(sinceBoot() - minute);
    // Puts the parent's process id in place of this one's, as the parent is sure to be running.
    aMinuteAgo.replace(QRegularExpression{"^(\\.outgoing-\\w+-\\w+-)[0-9]+-"}, QString{"\\1%1-"}.arg(::getppid()));
    // Of this process, whose outbox could not remove it.
    const QString ownLeftOver = hiddenFolderName(sinceBoot() - minute);
    QString earlierBoot = hiddenFolderName(sinceBoot());
    // The name starts with ".outgoing-", ten characters, then eight for the machine, a dash, and
    // eight for the boot. The machine part is thus at 10 and the boot part at 19.
    earlierBoot.replace(19, 8, "00000000");
    QString otherMachine = hiddenFolderName(sinceBoot() - 11 * minute);
    otherMachine.replace(10, 8, "00000000");
    // A process that has ended, here one that never ran.
    QString ended = hiddenFolderName(sinceBoot());
    ended.replace(QRegularExpression{"^(\\.outgoing-\\w+-\\w+-)[0-9]+-"}, "\\1999999999-");
    const std::pair<QString, std::int64_t> found[] = {
        // Left before the clock was set back a day: its time of change lies ahead.
        {elevenMinutesAgo, QDateTime::currentSecsSinceEpoch() + 86'400},
        // Made a minute ago, after the clock was set forward.
        {aMinuteAgo, 0},
        {ownLeftOver, 0},
        {earlierBoot, QDateTime::currentSecsSinceEpoch()},
        // Of another machine only the wall clock tells.
        {otherMachine, QDateTime::currentSecsSinceEpoch()},
        {ended, QDateTime::currentSecsSinceEpoch()},
    };
    for (const auto& [name, changed] : found) {
        folder.write("tmp/" + name + "/1", "half");
        const utimbuf times{.actime = changed, .modtime = changed};
        ASSERT_EQ(::utime(qUtf8Printable(temp + u'/' + name), &times), 0);
    }
    send(1, "whole");
    QStringList left = QDir{temp}.entryList({".o*"}, QDir::Dirs | QDir::Hidden);
    left.sort();
    // The first stays although its time of change is 1970, because its name tells of a minute and
    // its process runs. The second stays although its name tells of eleven minutes, because its
    // time of change is recent.
    QStringList expected{aMinuteAgo, otherMachine};
    expected.sort();
    EXPECT_EQ(left, expected);
}

TEST_F(Outboxes, ClearAwayWhatAKilledRunLeftButNotWhatALiveOneStillWrites) {
    const auto hidden = [&] { return QDir{temp}.entryList({".o*"}, QDir::Dirs | QDir::Hidden); };
    const auto adding = [&](bool dies) {
        // `dies` is captured by value, because the returned function outlives this call.
        return [&, dies] {
            const std::unique_ptr<Outbox> outbox = must(Outbox::open(watched, temp, 1));
            must(outbox->add("a.xml", "half"));
            // This signal cannot be caught, so no destructor runs and the hidden folder stays
            // behind.
            if (dies)
                ::raise(SIGKILL);
            QThread::sleep(600);
        };
    };
    Child live{adding(false)};
    const auto hasWritten = [&] {
        return !hidden().isEmpty() && folder.files("tmp/" + hidden().front()).keys().contains("a/1");
    };
    // Waits until the live child has really written its half. Its folder is then the only one, so
    // its name can be taken before the second child starts.
    while (!hasWritten())
        QThread::msleep(10);
    const QString alive = hidden().front();
    Child{adding(true)}.succeeded();
    ASSERT_EQ(hidden().size(), 2);
    // A delivery may take long: age alone says nothing.
    const utimbuf longAgo{};
    // Both folders now look equally old, so only the running process can tell them apart.
    for (const QString& name : hidden())
        ::utime(qUtf8Printable(temp + u'/' + name), &longAgo);

    send(1, "whole");
    EXPECT_EQ(hidden(), QStringList{alive});
    // The child would otherwise sleep for ten minutes.
    live.kill();
}

} // namespace
} // namespace qn
