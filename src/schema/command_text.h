#pragma once

#include "core/commands.h"

namespace qn {

/// What a command gave, for a screen of fixed columns: the rows of each query under their headings, then the result.
Result<QString> commandText(const CommandOutput& output);

} // namespace qn
