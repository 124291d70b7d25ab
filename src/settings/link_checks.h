#pragma once

#include "platform/base/result.h"
#include "platform/sql/connection_string.h"

namespace qn {

class Runtime;

/// Connects to a server with the login as typed, blanks around each value dropped, and keeps the link's handle in
/// the variable, -1 when it failed. The link that the variable held before is closed first. The link stays open.
Result<int> testConnection(Runtime& runtime, ServerLogin login, const QString& handleVariable);

/// The QR-code key in a reply of the 鯨躍 client: the 32 characters after the first "<QRCode>". None when the reply
/// holds no such key.
std::optional<QString> qrCodeKey(const QString& reply);

/// Asks the 鯨躍 client for the seller's QR-code key, with the stored point-of-sale number and mode. `Missing` when
/// the client is not installed; `Invalid` when its reply holds no key.
Result<QString> fetchQrCodeKey(Runtime& runtime);

} // namespace qn
