#pragma once

#include "core/init.h"

namespace qn {

/// Makes the message folders, the databases unless `data` holds some, and the settings file, and tells the user.
/// The settings file comes last, so that the next start finishes what a failure left undone.
Result<> makeFirstStart(Runtime& runtime, const StartUp& startUp);

} // namespace qn
