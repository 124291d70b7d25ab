/*
 * Nests transactions over one store by keeping a stack of levels, each noting how many undo steps
 * there were when it began, so that a rollback undoes only what came later.
 */
#include "platform/table/transaction.h"
#include "platform/base/tr.h"

namespace qn {

namespace {
struct TransactionTexts {
    Q_DECLARE_TR_FUNCTIONS(TransactionTexts)
};
} // namespace

void Transactional::onRollback(std::function<void()> undo) {
    if (!levels_.empty())
        undo_.push_back(std::move(undo));
}

Transaction::Transaction(Transactional& store) : store_(&store) {
    store.levels_.push_back(store.undo_.size());
    store.beginLevel(store.transactionDepth());
}

Result<> Transaction::commit() {
    if (!store_)
        return fail(Error::Invalid, TransactionTexts::tr("the transaction has already ended"));
    if (Result<> result = store_->commitLevel(store_->transactionDepth()); !result) {
        rollBack();
        return result;
    }
    store_->levels_.pop_back();
    // An inner commit keeps its undo steps, since a level around it may still roll back.
    if (store_->levels_.empty())
        store_->undo_.clear();
    store_ = nullptr;
    return {};
}

void Transaction::rollBack() {
    if (!store_)
        return;
    // Cleared first, so that the destructor's later call does nothing.
    Transactional& store = *std::exchange(store_, nullptr);
    for (; store.undo_.size() > store.levels_.back(); store.undo_.pop_back())
        store.undo_.back()();
    store.rollBackLevel(store.transactionDepth());
    store.levels_.pop_back();
}

} // namespace qn
