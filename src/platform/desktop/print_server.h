#pragma once

#include "platform/base/result.h"

#include <QString>

namespace qn::print_server {

/// The name of the server's default printer; empty when it has none, or does not answer.
QString defaultPrinter();
/// Whether the printer of that name is there and takes jobs; the failure names it and says why.
Result<> checkPrinter(const QString& name);
/// The number of the latest job that this user sent to the printer, 0 for none.
Result<int> latestJob(const QString& name);

} // namespace qn::print_server
