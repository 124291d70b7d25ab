#pragma once

#include <QStringList>

namespace qn {

/// Asks each process of this user that has one of these names, in any case, to end. Even the administrator ends no
/// one else's.
void endOwnProcesses(const QStringList& names);

} // namespace qn
