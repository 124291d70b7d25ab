#pragma once

#include "platform/base/result.h"

namespace qn {

class Runtime;

// These hand a file, by its stored path, to the program that the desktop has for it, and do not wait.
/// Whether grid lines show is for the workbook and that program to say.
Result<> excelopen(Runtime& runtime, const QString& file);
Result<> wordopen(Runtime& runtime, const QString& file);

} // namespace qn
