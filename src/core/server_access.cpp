/*
 * Runs statements, transaction steps and log-ins on the links of the runtime, and lists the
 * servers that can be found. Statements go to the link in force, while the transaction functions
 * take a handle. Setting the mode is tried repeatedly behind a wait window; a commit is tried once
 * and rolled back if it fails. Much of this blocks the calling thread until it is done.
 */
#include "core/server_access.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "platform/base/text.h"
#include "platform/sql/connection_string.h"
#include "platform/sql/server_browser.h"

#include <QSysInfo>
#include <QThread>

namespace qn {
namespace {

constexpr int usualTransactionTries = 20;

// Looks the link up anew for each attempt, and a missing link counts as a failed one. With a limit
// of 3, `call` runs at most three times, and the wait window shows 2 and then 3.
bool persist(Runtime& runtime, int handle, const QString& waitText, const std::function<Result<>(ServerLink&)>& call) {
    const int set = runtime.settings().number(setting::transactionTries);
    // 0 stands for the usual number of tries, not for none.
    const int limit = set == 0 ? usualTransactionTries : set;
    for (int attempt = 1;; ++attempt) {
        const Result<std::shared_ptr<ServerLink>> link = runtime.links().find(handle);
        const bool done = link && call(**link);
        if (done || attempt >= limit) {
            // The wait window is up only after a failed first attempt; clearing it regardless
            // could take away one that the caller has put up.
            if (attempt > 1)
                runtime.prompts().clearWait();
            return done;
        }
        // Shows the number of the attempt that comes after the pause.
        runtime.prompts().showWait(waitText + QString::number(attempt + 1).rightJustified(5));
        QThread::msleep(retryPause.count());
    }
}

} // namespace

Result<Cursor> queryServer(Runtime& runtime, const QString& statement, const Parameters& parameters) {
    return TRY(runtime.server())->query(statement, parameters);
}

bool sqlrun(Runtime& runtime, const QString& statement, const Parameters& parameters, const QString& alias) {
    Result<Cursor> rows = queryServer(runtime, statement, parameters);
    // A missing link and a failed statement end in the same message; a caller who needs the error
    // itself must use `queryServer`.
    if (!rows) {
        msgbox(runtime, "W通道無法建立,請重新進入", "WConnection can not be established, please re-enter the");
        return false;
    }
    // Without an alias the rows are dropped, which suits statements run only for their effect.
    if (!alias.isEmpty())
        runtime.cursors().add(alias, std::move(*rows));
    return true;
}

int sqlsettrans(Runtime& runtime, int handle, TransactionMode mode) {
    const QString waitText = runtime.text("通道品質不良,請檢查通道<trans error>.....#",
                                          "Connection quality is poor, check the connection<trans error>.....#");
    const auto setMode = [mode](ServerLink& link) { return link.setManual(mode == TransactionMode::Manual); };
    // Callers must compare the result with 1: the -1 of a failure would also pass as true.
    if (persist(runtime, handle, waitText, setMode))
        return 1;
    msgbox(runtime, "W通道連結不成功(Set Trans. Error),請重存",
           "WConnection is not successful(Set Trans. Error),please re-save");
    return -1;
}

int sqlsetcomi(Runtime& runtime, int handle) {
    // A commit that fails spoils its transaction, so it is tried once: a retry would only show waits for nothing.
    const Result<std::shared_ptr<ServerLink>> link = runtime.links().find(handle);
    // A missing link skips both the commit and the rollback, and goes straight to the message.
    if (link && (*link)->commit())
        return 1;
    // Before the message, so that no row stays locked while it stands.
    if (link)
        (*link)->rollBack();
    msgbox(runtime, "W存檔通道連結不成功(Set Commit. Error),請重存",
           "WSave connection is not successful(Set Commit. Error),please re-save");
    return -1;
}

int getcnt(Runtime& runtime, const QString& server, const QString& database) {
    const QString user = trim(runtime.settings().variable("_xnowuser").text());
    const QString password = trim(runtime.settings().variable("_xnowpwd").text());
    // Gives the handle of the new link, or -1. The handle is not put in `_xconnectionid` here, so
    // `Runtime::server` does not use the link until someone does that.
    return runtime.links().connect(connectionString({server, user, password, database})).value_or(-1);
}

QStringList GetSQLServersList(Runtime& runtime) {
    // A box of kind C does not wait for a key, so the search runs while it stands; it is cleared
    // below.
    msgbox(runtime, "C 尋找可用的 SQL 伺服器 ... 請稍待", "C Looking for an SQL server that answers ... please wait");
    QStringList found;
    // Both drivers may report the same server; `serverList` drops the repeats.
    for (const char* request : {"DRIVER={SQL Native Client};", "DRIVER={SQL Server};"})
        found += browseServers(request);
    runtime.prompts().clearWait();
    const QString machine = trim(qEnvironmentVariable("COMPUTERNAME"));
    // Windows sets the variable; elsewhere the host name usually takes its place.
    return serverList(found, machine.isEmpty() ? QSysInfo::machineHostName() : machine);
}

QStringList serverList(const QStringList& found, const QString& machine) {
    QStringList names;
    for (const QString& given : found) {
        // Replaced before the test for repeats, so that this machine is listed once. With "PC1" as
        // the machine, "(LOCAL)", "pc1" and "SRV" give "PC1" and "SRV": the spelling found first
        // stays.
        const QString name = given.toLower() == "(local)" ? machine : given;
        if (!names.contains(name, Qt::CaseInsensitive))
            names << name;
    }
    std::ranges::sort(names, [](const QString& a, const QString& b) { return cp950::compare(a, b) < 0; });
    // The list always has at least one element, even when no server was found.
    return names.isEmpty() ? QStringList{""} : names;
}

} // namespace qn
