#pragma once

#include "platform/base/result.h"

namespace qn {

class Runtime;

// The current printer, its chooser and its own page set-up are the desktop's: `Desktop::printer` and those after it.

/// Shows the page set-up dialog and, unless it is cancelled, lists what was chosen in the cursor `csResult`. The
/// current printer keeps its settings.
void setprinter(Runtime& runtime);

/// Writes the current printer's paper, source and copies into those lines of a report form's header that it has.
Result<> set92pzno(Runtime& runtime, const QString& reportFile);

} // namespace qn
