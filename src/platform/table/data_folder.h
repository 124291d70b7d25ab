#pragma once

#include <QString>

namespace qn {

// What a folder of tables holds beside the tables: the journal of its commits, and the work that killed processes left.

/// The file in each data folder through which commits survive a crash. It is empty between commits; never copy it.
inline const QString journalFileName = "tables.jnl";

/// Removes what killed processes left in a folder: the hidden files of their replacements (exports, tables being
/// built) once no journal there needs them, and the work files of ended processes. By lock alone, never by age.
void removeAbandonedWork(const QString& folder);

} // namespace qn
