#pragma once

#include "einvoice/platforms/waiting.h"
#include "platform/base/result.h"

#include <QJsonArray>

namespace qn {

class Runtime;

inline const QString erecpClient = "erecpapi.erecpapi";
inline const QString cloudClient = "recpCloud.recpCloud";
inline const QString uniClient = "unirecp.UniRecp";

/// Calls a method of an outside platform's client, the program of that name in `prg`, and gives what it printed.
/// `Missing` means that the client is not installed. No error holds an argument, as some are secrets.
/// docs/ranges.md has the contract.
Result<QString> callClient(Runtime& runtime, const QString& client, const QString& method, const QJsonArray& arguments,
                           std::chrono::milliseconds patience = platformPatience);

/// What every method of `erecpClient` takes last: the seller's tax number, the point-of-sale number, `_xPosid` and
/// the mode.
Result<QStringList> erecpIdentity(Runtime& runtime);

} // namespace qn
