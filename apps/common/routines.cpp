#include "common/routines.h"

#include "core/utilities/routines.h"
#include "forms/routines.h"
#include "schema/routines.h"

namespace qn {

Registry allRoutines() {
    Registry registry;
    addUtilityRoutines(registry);
    addSchemaRoutines(registry);
    addFormRoutines(registry);
    return registry;
}

} // namespace qn
