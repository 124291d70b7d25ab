#pragma once

#include <QStringList>

namespace qn {

/// The servers that a driver offers when it is given an unfinished connection string, such as
/// "DRIVER={SQL Server};". None when the driver is missing or cannot browse.
QStringList browseServers(const QString& request);

/// The names between the first braces of a driver's answer, as in "SERVER:Server={(local),shop};UID:Login ID=?".
QStringList serversInAnswer(const QString& answer);

} // namespace qn
