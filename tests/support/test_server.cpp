#include "support/test_server.h"

#include "support/processes.h"

#include <QDeadlineTimer>
#include <QDir>

#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

namespace qn {
namespace {

constexpr int patience = 120'000;

QString serverProgram(const QString& name) {
    const QDir installed{"/usr/lib/postgresql"};
    const QStringList versions = installed.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (versions.isEmpty())
        throw std::runtime_error{"PostgreSQL is not installed"};
    return installed.filePath(versions.last() + "/bin/" + name);
}

/// PostgreSQL refuses to run as root. Null when we are someone else.
const passwd* standInForRoot() {
    return ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
}

} // namespace

TestServer::TestServer() {
    if (const passwd* user = standInForRoot(); user && ::chown(qPrintable(folder_.path()), user->pw_uid, -1) != 0)
        throw std::runtime_error{"cannot hand the server its folder"};
    QFile password{folder_.filePath("password")};
    if (!password.open(QFile::WriteOnly) || password.write(login().password.toUtf8()) < 0)
        throw std::runtime_error{"cannot write the server's password"};
    password.setPermissions(QFile::ReadOwner | QFile::ReadOther);
    password.close();

    launch("initdb", {"--pgdata=data", "--username=" + login().user, "--pwfile=password", "--auth=password",
                      "--encoding=UTF8", "--locale=C", "--no-sync", "--wal-segsize=1"});
    if (!process_.waitForFinished(patience) || process_.exitCode() != 0)
        throw std::runtime_error{"initdb failed: " + log().toStdString()};
    start();
}

QString TestServer::sql(const QString& statements) const {
    const ServerLogin who = login();
    const QString address = QString{"host=%1 port=5432 user=%2 password=%3 dbname=%4 client_encoding=UTF8"}.arg(
        who.server, who.user, who.password, who.database);
    const ProgramRun run =
        runProgram(serverProgram("psql"), {"-XAqt", "--set=ON_ERROR_STOP=1", address}, {}, statements.toUtf8());
    if (run.status != 0)
        throw std::runtime_error{"psql failed: " + run.errors.toStdString()};
    return run.output.chopped(run.output.isEmpty() ? 0 : 1);
}

void TestServer::stop() {
    if (process_.state() == QProcess::NotRunning)
        return;
    ::kill(static_cast<pid_t>(process_.processId()), SIGQUIT);
    process_.waitForFinished(patience);
}

void TestServer::start() {
    launch("postgres", {"-D", "data", "-k", folder_.path(), "-p", "5432", "--listen_addresses=", "--fsync=off",
                        "--shared_buffers=4MB", "--dynamic_shared_memory_type=mmap"});
    for (const QDeadlineTimer deadline{patience}; !log().contains("ready to accept connections");)
        if (process_.waitForFinished(10) || deadline.hasExpired())
            throw std::runtime_error{"the server did not start: " + log().toStdString()};
}

QByteArray TestServer::log() const {
    QFile file{folder_.filePath("log")};
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray{};
}

void TestServer::launch(const QString& program, const QStringList& arguments) {
    process_.setWorkingDirectory(folder_.path());
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setStandardOutputFile(folder_.filePath("log"));
    process_.setChildProcessModifier([user = standInForRoot()] {
        if (user && (::setgroups(0, nullptr) != 0 || ::setgid(user->pw_gid) != 0 || ::setuid(user->pw_uid) != 0))
            ::_exit(1);
        ::prctl(PR_SET_PDEATHSIG, SIGQUIT);
    });
    process_.start(serverProgram(program), arguments);
}

} // namespace qn
