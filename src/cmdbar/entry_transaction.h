#pragma once

#include "platform/base/value.h"
#include "platform/table/transaction.h"

#include <optional>

namespace qn {

class Runtime;
class ServerLink;

/// The one transaction of a save or a delete: a local one, or the manual mode of the server link behind the
/// master view. The link stands in `_xconnectionid` from `begin` to `end`, so that every statement of the action
/// travels on it.
class EntryTransaction {
public:
    enum class Tries {
        Once,       ///< one call each, without a message
        AsSettings, ///< as often as the settings say, telling the user at the end
    };

    /// Over the server when `store` is a link's.
    EntryTransaction(Runtime& runtime, Transactional* store, Tries tries);
    EntryTransaction(const EntryTransaction&) = delete;
    EntryTransaction& operator=(const EntryTransaction&) = delete;
    ~EntryTransaction() { end(); }

    bool isRemote() const { return handle_ != 0; }
    /// False when the transaction could not be opened; all is then as before.
    bool begin();
    /// False when it did not commit; what was written is then rolled back, and the cursors' changes are pending.
    bool commit();
    void rollBack();
    /// Back to automatic mode and to the application's connection.
    void end();

private:
    Runtime& runtime_;
    Tries tries_;
    int handle_ = 0;
    Value kept_; ///< the application's `_xconnectionid`
    std::shared_ptr<ServerLink> link_;
    std::optional<Transaction> local_;
    bool open_ = false;
    bool swapped_ = false;
};

} // namespace qn
