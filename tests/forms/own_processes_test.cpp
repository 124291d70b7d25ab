/*
 * Checks that endOwnProcesses ends a process by its name, whatever the case of the letters, and
 * spares one whose name is merely longer.
 */
#include "platform/desktop/own_processes.h"

#include "support/checks.h"
#include "support/folder.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace qn {
namespace {

TEST(OwnProcesses, EndByName) {
    const TestFolder folder;
    // The process id keeps the name from matching a program outside this test.
    const QString name = "Kb" + QString::number(QCoreApplication::applicationPid());
    QProcess named, other;
    for (const auto& [process, file] : {std::pair{&named, name}, {&other, name + 'x'}}) {
        ASSERT_TRUE(QFile::link(QStandardPaths::findExecutable("sleep"), folder.path(file)));
        process->start(folder.path(file), {"600"});
        ASSERT_TRUE(process->waitForStarted());
    }
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // qWaitFor runs the event loop between polls, which lets QProcess notice the end.
            endOwnProcesses({name.toLower()});
            return named.state() == QProcess::NotRunning;
        },
        30'000));
    EXPECT_FALSE(other.waitForFinished(0));
    other.kill();
    other.waitForFinished();
}

} // namespace
} // namespace qn
