#pragma once

#include "core/registry.h"

namespace qn {

inline const QString schedulerName = "auturnrecp";

/// Every form and stand-alone procedure that can be reached by name.
Registry allRoutines();

} // namespace qn
