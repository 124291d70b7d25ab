#pragma once

#include "platform/base/result.h"

namespace qn {

class Runtime;

/// Puts the desktop entry NAME.desktop on the user's desktop, in place of any of that name. Paths are stored ones.
Result<> genlnk(Runtime& runtime, const QString& name, const QString& target, const QString& icon,
                const QString& workingFolder);

} // namespace qn
