#pragma once

#include "platform/sql/database.h"

#include <chrono>

namespace qn {

class Runtime;

/// Between two tries on the server.
inline constexpr std::chrono::milliseconds retryPause{100};

/// On `_xconnectionid`, without a message.
Result<Cursor> queryServer(Runtime& runtime, const QString& statement, const Parameters& parameters = {});
/// On `_xconnectionid`. The rows are left under `alias` when one is given. A failure is shown to the user.
bool sqlrun(Runtime& runtime, const QString& statement, const Parameters& parameters = {}, const QString& alias = {});

enum class TransactionMode { Automatic = 1, Manual = 2 };

// These two try as often as the settings say, and then tell the user. They give 1 when done, else -1.
/// Going back to automatic mode rolls back what was not committed.
int sqlsettrans(Runtime& runtime, int handle, TransactionMode mode);
/// A failure leaves the transaction rolled back.
int sqlsetcomi(Runtime& runtime, int handle);

/// Connects as `_xnowuser`. Gives the new link's handle, or -1 without a message.
int getcnt(Runtime& runtime, const QString& server, const QString& database);

/// The servers that the drivers find, in order and each once; one empty text when there is none.
QStringList GetSQLServersList(Runtime& runtime);
/// That list, from the names as the drivers give them.
QStringList serverList(const QStringList& found, const QString& machine);

} // namespace qn
