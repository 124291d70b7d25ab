#pragma once

#include "core/registry.h"

namespace qn {

/// Every form and stand-alone procedure that can be reached by name.
Registry allRoutines();

} // namespace qn
