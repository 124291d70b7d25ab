#pragma once

#include "platform/sql/database.h"

namespace qn {

class OdbcConnection;

/// One ODBC connection to a server. Each statement is committed by itself, unless a `Transaction` is open or the
/// link is in manual mode. A number comes back exact, a text without trailing blanks, a timestamp as its date; the
/// empty date is sent as null.
///
/// A statement that fails or an inner level that rolls back spoils the whole transaction: work goes on, but no
/// commit succeeds. A lost connection is opened again by the next statement outside a transaction.
class ServerLink final : public Database, public Transactional {
public:
    /// The error never holds the connection string.
    static Result<std::shared_ptr<ServerLink>> connect(const QString& connectionString);
    ~ServerLink() override;

    /// A statement that gives no rows gives a cursor without fields.
    Result<Cursor> query(const QString& statement, const Parameters& parameters = {}) override;
    Result<std::int64_t> execute(const QString& statement, const Parameters& parameters = {}) override;
    Transactional& store() override { return *this; }

    /// In manual mode a transaction is always open; `commit` and `rollBack` end it and begin the next. Leaving the
    /// mode rolls back what was not committed. None of the three may be called inside a caller's `Transaction`.
    Result<> setManual(bool manual);
    /// A failure loses the transaction's work, so it fails again until `rollBack` or the end of manual mode.
    Result<> commit();
    void rollBack();

private:
    explicit ServerLink(const QString& connectionString);

    auto send(const QString& statement, const Parameters& parameters);

    void beginLevel(int depth) override;
    Result<> commitLevel(int depth) override;
    void rollBackLevel(int depth) override;

    std::unique_ptr<OdbcConnection> connection_;
    std::optional<Error> spoiled_; ///< why the open transaction cannot be committed
    std::optional<Transaction> manual_;
};

/// The open links, by the positive numbers that variables such as `_xconnectionid` hold.
class ServerLinks {
public:
    /// Gives the new link's handle.
    Result<int> connect(const QString& connectionString);
    /// A link that a remote view still uses lives on until the view goes.
    void disconnect(std::int64_t handle) { links_.erase(handle); }

    /// Never null.
    Result<std::shared_ptr<ServerLink>> find(std::int64_t handle) const;
    /// The handle of the link behind a remote view's `Cursor::store`; 0 when there is none.
    int handleOf(const Transactional* store) const;

private:
    std::map<std::int64_t, std::shared_ptr<ServerLink>> links_;
    int lastHandle_ = 0;
};

} // namespace qn
