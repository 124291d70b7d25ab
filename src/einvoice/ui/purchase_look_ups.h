#pragma once

#include "core/registry.h"

namespace qn {

/// The pick list of open purchases. Answers the chosen serial, or ten blanks.
Result<Value> lookrecpseq(Runtime& runtime, const Arguments& arguments);

/// The look-up of all purchases, from the serial in the first argument on. Answers the chosen one, or the empty text.
Result<Value> seekrecpseq(Runtime& runtime, const Arguments& arguments);

} // namespace qn
