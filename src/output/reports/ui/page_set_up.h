#pragma once

#include "platform/base/result.h"

namespace qn {

class Runtime;

// The current printer, its chooser and its own page set-up are the desktop's: `Desktop::printerPaper` and those after
// it.

/// Shows the page set-up dialog and, unless it is cancelled, lists what was chosen in the cursor `csResult`. The
/// current printer keeps its settings.
void setprinter(Runtime& runtime);

} // namespace qn
