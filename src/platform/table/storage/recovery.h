#pragma once

#include "platform/table/storage/journal.h"

namespace qn {

/// Takes back as much of these writes as reached the file, and marks its tags as unchecked. Other programs may have
/// written in the meantime: a row that no longer holds what we wrote is theirs, and stays as it is.
/// It may take the header lock through `file`, which the caller releases.
Result<> takeBack(const TableWrites& writes, File& file);

/// Carries out what is left of a swap. Nothing is synced.
Result<> finish(const Swap& swap);

/// Both of the above, durably, for a plan found in a journal. Gives the tables whose tags need mending.
Result<QStringList> recoverFromCrash(const Plan& plan);

} // namespace qn
