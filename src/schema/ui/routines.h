#pragma once

#include "core/init.h"

namespace qn {

class Registry;

/// The three builders, the back-ups, the header repairs and the console.
void addSchemaRoutines(Registry& registry);

/// With the catalogue, the building of all three databases in `data`, and the console.
StartUp startUpWithSchema();

} // namespace qn
