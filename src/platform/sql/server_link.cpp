/*
 * Maps nested transactions and manual mode onto the single transaction of an ODBC connection, and
 * keeps open links by number. Only the outermost level begins, commits or rolls back on the
 * server. `send` and the level functions record the first failure in `spoiled_`, which makes
 * commits fail until the outermost level is rolled back.
 */
#include "platform/sql/server_link.h"

#include "platform/base/tr.h"
#include "platform/sql/odbc_connection.h"

namespace qn {

namespace {
struct ServerLinkTexts {
    Q_DECLARE_TR_FUNCTIONS(ServerLinkTexts)
};
} // namespace

ServerLink::ServerLink(const QString& connectionString)
    : connection_(std::make_unique<OdbcConnection>(connectionString)) {}

ServerLink::~ServerLink() {
    // Rolls back an open manual transaction while the connection is still there.
    manual_.reset();
}

Result<std::shared_ptr<ServerLink>> ServerLink::connect(const QString& connectionString) {
    std::shared_ptr<ServerLink> link{new ServerLink{connectionString}};
    TRY(link->connection_->open());
    return link;
}

auto ServerLink::send(const QString& statement, const Parameters& parameters) {
    const bool inTransaction = transactionDepth() > 0;
    // Inside a transaction nothing is reopened: a new connection would not have the earlier
    // statements, and the later ones would be committed without them.
    const Result<> opened = inTransaction ? Result<>{} : connection_->open();
    auto answer = opened ? connection_->send(statement, parameters) : fail(opened.error());
    // The server may have rolled everything back, as it does to end a deadlock, and would commit only what follows.
    if (!answer && inTransaction && !spoiled_)
        spoiled_ = answer.error();
    return answer;
}

Result<Cursor> ServerLink::query(const QString& statement, const Parameters& parameters) {
    const OdbcConnection::Answer answer = TRY(send(statement, parameters));
    return Cursor::inMemory(answer.fields, answer.rows);
}

Result<std::int64_t> ServerLink::execute(const QString& statement, const Parameters& parameters) {
    return TRY(send(statement, parameters)).changed;
}

Result<> ServerLink::setManual(bool manual) {
    if (!manual) {
        manual_.reset();
    } else if (!manual_) {
        manual_.emplace(*this);
        // A failed begin shows only in `spoiled_`. It is copied because the `reset` below rolls
        // back, which clears it.
        if (const std::optional<Error> refusal = spoiled_) {
            manual_.reset();
            return fail(*refusal);
        }
    }
    return {};
}

Result<> ServerLink::commit() {
    if (!manual_)
        return {};
    if (spoiled_)
        return fail(*spoiled_);
    Result<> committed = manual_->commit();
    manual_.emplace(*this);
    // Set after `emplace`, because ending the old transaction clears `spoiled_`.
    if (!committed)
        spoiled_ = committed.error();
    return committed;
}

void ServerLink::rollBack() {
    // `emplace` destroys the old transaction, which rolls it back, before it begins the next.
    if (manual_)
        manual_.emplace(*this);
}

void ServerLink::beginLevel(int depth) {
    if (depth > 1)
        return;
    if (const Result<> begun = connection_->begin(); !begun)
        spoiled_ = begun.error();
}

// An inner level may end well in a spoiled transaction, so that a caller learns which of its steps failed.
Result<> ServerLink::commitLevel(int depth) {
    if (depth > 1)
        return {};
    return spoiled_ ? fail(*spoiled_) : connection_->commit();
}

void ServerLink::rollBackLevel(int depth) {
    if (depth == 1) {
        connection_->rollBack();
        spoiled_.reset();
    } else if (!spoiled_) {
        // The server has not undone the inner level's work, so the outer levels must not commit
        // it. An earlier failure is kept as the reason.
        spoiled_ = Error{Error::Failed, ServerLinkTexts::tr("SQL Server: a part of the transaction was rolled back")};
    }
}

Result<int> ServerLinks::connect(const QString& connectionString) {
    const Result<std::shared_ptr<ServerLink>> link = ServerLink::connect(connectionString);
    if (!link)
        return fail(link.error());
    // Handles start at 1 and are not used again after a disconnect, so 0 is free to mean none.
    links_[++lastHandle_] = *link;
    return lastHandle_;
}

Result<std::shared_ptr<ServerLink>> ServerLinks::find(std::int64_t handle) const {
    const auto found = links_.find(handle);
    if (found == links_.end())
        return fail(Error::Missing, ServerLinkTexts::tr("SQL Server: there is no connection %1").arg(handle));
    return found->second;
}

int ServerLinks::handleOf(const Transactional* store) const {
    const auto found = std::ranges::find_if(links_, [&](const auto& entry) { return entry.second.get() == store; });
    return found == links_.end() ? 0 : static_cast<int>(found->first);
}

} // namespace qn
