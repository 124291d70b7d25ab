#pragma once

#include "einvoice/platforms/waiting.h"
#include "platform/base/result.h"

namespace qn {

/// The text that a reader would see on the page at an HTTP or HTTPS address. The server's certificate must be valid;
/// no script runs, and nothing that the page refers to is loaded.
Result<QString> readWebPage(Runtime& runtime, const QString& address,
                            std::chrono::milliseconds patience = platformPatience);

} // namespace qn
