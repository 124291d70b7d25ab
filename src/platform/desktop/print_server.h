#pragma once

#include "platform/base/result.h"

#include <QStringList>

namespace qn::print_server {

/// The name of the server's default printer; empty when it has none, or does not answer.
QString defaultPrinter();
/// The names of the server's printers, in its order; none when it has none, or does not answer.
QStringList printers();
/// Whether the print server takes a connection.
bool answers();
/// The failure of a print that found no printer because the server does not answer.
std::unexpected<Error> unreachable();
/// Whether the printer of that name is there, takes jobs and prints them; the failure names it and says why, in the
/// server's own words where it has them.
Result<> checkPrinter(const QString& name);
/// The number of the latest job that this user sent to the printer, 0 for none.
Result<int> latestJob(const QString& name);

} // namespace qn::print_server
