#pragma once

#include "platform/base/result.h"

namespace qn {

class Runtime;

/// Starts playing a sound file, given by its stored name, and returns at once.
Result<> bellbox(Runtime& runtime, const QString& file);

/// The page set-up or the printer chooser, as the settings say.
void getPrn(Runtime& runtime);

} // namespace qn
