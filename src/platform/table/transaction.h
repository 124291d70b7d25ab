#pragma once

#include "platform/base/result.h"

#include <functional>
#include <vector>

namespace qn {

/// Something whose writes a `Transaction` can group: the local tables, or a server connection.
class Transactional {
public:
    Transactional() = default;
    Transactional(const Transactional&) = delete;
    Transactional& operator=(const Transactional&) = delete;
    virtual ~Transactional() = default;

    int transactionDepth() const { return static_cast<int>(levels_.size()); }
    /// Runs, latest first, if the open transaction or one around it rolls back. Without one it is dropped.
    void onRollback(std::function<void()> undo);

protected:
    /// The outermost transaction has depth 1. A store that fails to begin refuses all work until that level ends.
    virtual void beginLevel(int depth) = 0;
    /// A failure is followed by `rollBackLevel`.
    virtual Result<> commitLevel(int depth) = 0;
    virtual void rollBackLevel(int depth) = 0;

private:
    friend class Transaction;

    std::vector<std::function<void()>> undo_;
    std::vector<std::size_t> levels_; ///< the size of `undo_` when each began
};

/// Makes the writes in its scope all or nothing; it rolls back unless it is committed. Transactions nest, and
/// only the outermost commit makes anything lasting.
class Transaction {
public:
    explicit Transaction(Transactional& store);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction() { rollBack(); }

    /// When this fails, the transaction has been rolled back.
    Result<> commit();
    void rollBack();

private:
    Transactional* store_;
};

} // namespace qn
