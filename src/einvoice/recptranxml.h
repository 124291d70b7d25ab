#pragma once

#include "platform/base/result.h"

namespace qn {

class Runtime;

/// Writes the message of one invoice or allowance number, or for "E0402" those of a period's blank ranges, and marks
/// nothing. Success, the "1" of the procedure, means that every file is in its folder and survives a power cut.
/// The decimals must have been loaded.
Result<> recptranxml(Runtime& runtime, const QString& lcoutno, const QString& lctranstype);

} // namespace qn
