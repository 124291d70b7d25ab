#include "common/routines.h"

#include "core/utilities/routines.h"
#include "schema/routines.h"

namespace qn {

Registry allRoutines() {
    Registry registry;
    addUtilityRoutines(registry);
    addSchemaRoutines(registry);
    return registry;
}

} // namespace qn
