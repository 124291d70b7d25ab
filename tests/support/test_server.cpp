/*
 * Runs a private PostgreSQL in a temporary folder, reached through a socket there and not over the
 * network. The constructor prepares the data folder with initdb and then starts the server; both
 * go through `launch`, which uses one process object and one log. Tests can cut the server off at
 * once, or let `stopAtWrite` plant triggers that do so at a chosen write. The file `stopped`
 * carries that news from the server to `restartIfStopped`.
 */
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

// Milliseconds, for each wait on a server process.
constexpr int patience = 120'000;

QString serverProgram(const QString& name) {
    const QDir installed{"/usr/lib/postgresql"};
    const QStringList versions = installed.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (versions.isEmpty())
        throw std::runtime_error{"PostgreSQL is not installed"};
    // The last folder in name order is taken when several are installed.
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
    // ON_ERROR_STOP makes psql end with a failure status at the first failed statement; without
    // it, errors in the input would pass unnoticed here.
    if (run.status != 0)
        throw std::runtime_error{"psql failed: " + run.errors.toStdString()};
    // psql ends its last row with a newline, which is cut off: "a|1\nb|2\n" becomes "a|1\nb|2".
    // Statements without rows give an empty text.
    return run.output.chopped(run.output.isEmpty() ? 0 : 1);
}

// SIGQUIT makes the server quit without a clean shutdown, so the next `start` has to recover from
// its log. Waiting for the end frees the folder for that start.
void TestServer::stop() {
    if (process_.state() == QProcess::NotRunning)
        return;
    ::kill(static_cast<pid_t>(process_.processId()), SIGQUIT);
    process_.waitForFinished(patience);
}

void TestServer::start() {
    launch("postgres", {"-D", "data", "-k", folder_.path(), "-p", "5432", "--listen_addresses=", "--fsync=off",
                        "--shared_buffers=4MB", "--dynamic_shared_memory_type=mmap"});
    // The log is polled, and the 10 ms wait serves both as the pause and as the check that the
    // server has not ended early.
    for (const QDeadlineTimer deadline{patience}; !log().contains("ready to accept connections");)
        if (process_.waitForFinished(10) || deadline.hasExpired())
            throw std::runtime_error{"the server did not start: " + log().toStdString()};
}

// Each write statement draws a number from `writes_seen` before it runs, and each changed row
// draws one more at commit, where the deferred trigger fires. With n = 3, an insert of two rows
// counts 1 for the statement, then 2 and 3 in the commit, and stops at the second row. The
// sequence starts at 1, so n = 0 never matches. The sleep holds the statement until the signal
// takes effect.
void TestServer::stopAtWrite(const QStringList& tables, int n) {
    // A superuser's program, run by the server itself, stops it as SIGQUIT does: every connection drops at once.
    QString statements = "create table if not exists stop_at (n int);"
                         "create sequence if not exists writes_seen;"
                         "create or replace function stop_at_write() returns trigger language plpgsql as $$"
                         " begin"
                         "  if nextval('writes_seen') = (select n from stop_at) then"
                         "   copy (select 1) to program 'touch ../stopped; kill -QUIT $(head -1 postmaster.pid)';"
                         "   perform pg_sleep(30);"
                         "  end if;"
                         "  return null;"
                         " end $$;";
    for (const QString& table : tables)
        statements += QString{"drop trigger if exists %1_written on %1;"
                              "create trigger %1_written before insert or update or delete on %1"
                              " for each statement execute function stop_at_write();"
                              "drop trigger if exists %1_committed on %1;"
                              "create constraint trigger %1_committed after insert or update or delete on %1"
                              " deferrable initially deferred for each row execute function stop_at_write();"}
                          .arg(table);
    statements +=
        QString{"delete from stop_at; insert into stop_at values (%1); alter sequence writes_seen restart;"}.arg(n);
    // A mark left from an earlier stop would make `restartIfStopped` report one that did not
    // happen.
    QFile::remove(folder_.filePath("stopped"));
    sql(statements);
}

bool TestServer::restartIfStopped() {
    if (!QFile::exists(folder_.filePath("stopped")))
        return false;
    // The mark is made before the signal is sent, so the old server may still be running here and
    // must end before another starts on its data.
    process_.waitForFinished(patience);
    QFile::remove(folder_.filePath("stopped"));
    start();
    return true;
}

QByteArray TestServer::log() const {
    QFile file{folder_.filePath("log")};
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray{};
}

void TestServer::launch(const QString& program, const QStringList& arguments) {
    process_.setWorkingDirectory(folder_.path());
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // The file is emptied at each launch, so `start` cannot take the "ready" line of an earlier
    // run for the new one.
    process_.setStandardOutputFile(folder_.filePath("log"));
    // The user is looked up here, before the fork; the child only makes system calls. Groups must
    // go before the user, as only root may change them. The death signal comes last because a
    // change of user clears it; it ends the server when the test dies.
    process_.setChildProcessModifier([user = standInForRoot()] {
        if (user && (::setgroups(0, nullptr) != 0 || ::setgid(user->pw_gid) != 0 || ::setuid(user->pw_uid) != 0))
            ::_exit(1);
        ::prctl(PR_SET_PDEATHSIG, SIGQUIT);
    });
    process_.start(serverProgram(program), arguments);
}

} // namespace qn
