/*
 * Clears a folder of abandoned files, passing along a check on whether its journal holds no plan.
 */
#include "platform/table/data_folder.h"

#include "platform/base/work_files.h"
#include "platform/table/storage/journal.h"

namespace qn {

void removeAbandonedWork(const QString& folder) {
    removeAbandoned(folder, [&] { return Journal::holdsNoPlan(folder); });
}

} // namespace qn
