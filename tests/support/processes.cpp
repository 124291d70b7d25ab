/*
 * Runs other programs to their end and collects their status and output, and forks the test itself
 * for work that may kill its process. The helpers for Python, the sample company and the schema
 * check all go through runProgram(), while `Child` reports through its exit status whether its
 * work succeeded.
 */
#include "support/processes.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <utility>

namespace qn {

ProgramRun runProgram(const QString& program, const QStringList& arguments, const QString& folder,
                      const QByteArray& input) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    process.write(input);
    // A program that reads its input to the end would otherwise wait for more.
    process.closeWriteChannel();
    const bool ended = process.waitForFinished(300'000) && process.exitStatus() == QProcess::NormalExit;
    // -1 stands for a program that did not start, crashed or ran longer than five minutes.
    return {ended ? process.exitCode() : -1, process.readAllStandardOutput(), process.readAllStandardError()};
}

QString runPython(const QString& script, const QString& folder) {
    const ProgramRun run = runProgram("/usr/bin/python3", {"-X", "utf8", "-c", script}, folder);
    if (run.status != 0)
        throw std::runtime_error{"python failed: " + run.errors.toStdString()};
    return run.output;
}

bool makeSampleCompany(const QString& folder) {
    const ProgramRun made = runProgram(
        "env", {"-u", "DISPLAY", "QN_KEY_FILE=" + folder + "/key/secrets.key", QN_PROGRAMS "/make_sample"}, folder);
    if (made.status != 0)
        throw std::runtime_error{"make_sample failed: " + made.errors.toStdString()};
    return true;
}

Child::Child(const std::function<void()>& work) {
    // Text still in the buffers would be copied by the fork and printed twice.
    std::fflush(nullptr);
    process_ = ::fork();
    if (process_ < 0)
        throw std::runtime_error{"cannot fork"};
    if (process_ > 0)
        return;
    int status = 1;
    try {
        work();
        // The child inherits the test's state, so a check that failed before the fork makes it
        // fail too.
        status = testing::Test::HasFailure() ? 1 : 0;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
    }
    // _exit() skips the exit handlers and static destructors inherited from the test, and flushes
    // nothing, so the buffers are written out first.
    std::fflush(nullptr);
    ::_exit(status);
}

bool Child::succeeded() {
    int status = 0;
    // A process can be waited for once; setting the number to 0 makes later calls return the
    // stored answer.
    if (process_ > 0 && ::waitpid(std::exchange(process_, 0), &status, 0) > 0)
        succeeded_ = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return succeeded_;
}

void Child::kill() {
    // After the wait the number is 0, and a signal to 0 would hit the test's own process group.
    if (process_ > 0)
        ::kill(process_, SIGKILL);
    // Collects the killed process, so that it does not stay behind as a zombie.
    succeeded();
}

QString invoiceSchemaErrors(const QString& file) {
    const ProgramRun run =
        runProgram("/usr/bin/xmllint", {"--noout", "--schema", QN_TEST_SCHEMAS "/invoice_message.xsd", file});
    return run.status == 0 ? QString{} : run.errors + run.output;
}

} // namespace qn
