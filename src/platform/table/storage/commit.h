#pragma once

#include "platform/table/table.h"

namespace qn {

/// Writes the pending rows of these tables, with their tags, all or none. The rows stay pending and locked.
Result<> commitPendingRows(std::vector<std::shared_ptr<Table>> tables);

} // namespace qn
