/*
 * Wraps the writes of one action in either a local transaction or the manual mode of a server
 * link, chosen by whether the handle is 0. Callers go through `begin`, then `commit` or
 * `rollBack`, then `end`. For a server link, `begin` swaps the connection variable and `end` puts
 * it back.
 */
#include "cmdbar/entry_transaction.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "core/server_access.h"

namespace qn {

EntryTransaction::EntryTransaction(Runtime& runtime, Transactional* store, Tries tries)
    : runtime_(runtime), tries_(tries), handle_(store ? runtime.links().handleOf(store) : 0) {}

bool EntryTransaction::begin() {
    if (!isRemote()) {
        local_.emplace(runtime_.tables());
        return open_ = true;
    }
    Settings& settings = runtime_.settings();
    kept_ = settings.variable("_xconnectionid");
    settings.setVariable("_xconnectionid", handle_);
    // Set before the link is asked, so that `end` restores the variable even when manual mode is
    // refused.
    swapped_ = true;
    const auto link = runtime_.links().find(handle_);
    if (tries_ == Tries::AsSettings) {
        open_ = sqlsettrans(runtime_, handle_, TransactionMode::Manual) == 1;
    } else if (link) {
        const Result<> manual = (*link)->setManual(true);
        if (!manual)
            reportQuietly(manual.error());
        open_ = manual.has_value();
    }
    if (link)
        link_ = *link;
    // The early `end` sends no switch to automatic mode, as `open_` is still false.
    if (!open_)
        end();
    return open_;
}

bool EntryTransaction::commit() {
    if (!open_)
        return false;
    if (!isRemote()) {
        const Result<> committed = local_->commit();
        if (!committed)
            reportQuietly(committed.error());
        return committed.has_value();
    }
    if (tries_ == Tries::AsSettings)
        return sqlsetcomi(runtime_, handle_) == 1;
    const Result<> committed = link_->commit();
    if (!committed) {
        reportQuietly(committed.error());
        // The link stays in manual mode after this; only `end` switches it back.
        link_->rollBack();
    }
    return committed.has_value();
}

// Does nothing when `begin` failed or was never called, so a caller may use it on every failure
// path.
void EntryTransaction::rollBack() {
    if (!open_)
        return;
    if (local_)
        local_->rollBack();
    else if (link_)
        link_->rollBack();
}

void EntryTransaction::end() {
    local_.reset();
    // A local transaction has swapped nothing and is finished here, as is a second call, such as
    // the destructor's after an explicit `end`.
    if (!swapped_)
        return;
    if (open_) {
        if (tries_ == Tries::AsSettings)
            sqlsettrans(runtime_, handle_, TransactionMode::Automatic);
        else if (const Result<> automatic = link_->setManual(false); !automatic)
            reportQuietly(automatic.error());
        open_ = false;
    }
    runtime_.settings().setVariable("_xconnectionid", kept_);
    link_.reset();
    swapped_ = false;
}

} // namespace qn
