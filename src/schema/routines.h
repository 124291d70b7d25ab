#pragma once

#include "core/init.h"

namespace qn {

class Registry;

/// The three builders, the back-ups and the header repairs; the console, a window, is added by `addSchemaRoutines`
/// (ui/routines.h).
void addSchemaProcedures(Registry& registry);

/// With the catalogue and the building of all three databases in `data`, but no console.
StartUp startUpWithCatalogue();

} // namespace qn
