#pragma once

#include "platform/base/result.h"

namespace qn {

class Runtime;

/// Copies the report forms, the data, the programs and the settings file into today's weekday folder on the back-up
/// drive, in place of last week's copy, which a failure leaves whole. The user is told of any failure here; the
/// error adds its cause. Once the copying has begun, the program is to end (`Runtime::isEnding`).
Result<> backup7(Runtime& runtime);
/// The same, with the back-up's folder in square brackets where a message names it.
Result<> backupcld(Runtime& runtime);

} // namespace qn
