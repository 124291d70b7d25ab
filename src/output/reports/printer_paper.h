#pragma once

#include "platform/base/result.h"

namespace qn {

class Runtime;

/// Writes the current printer's paper, source and copies into those lines of a report form's header that it has.
Result<> set92pzno(Runtime& runtime, const QString& reportFile);

} // namespace qn
