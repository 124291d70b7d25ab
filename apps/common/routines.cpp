/*
 * Fills a single registry by letting each module add its routines to the same object in turn, so a
 * new module's routines are in it only once their function is called here too.
 */
#include "common/routines.h"

#include "core/utilities/routines.h"
#include "einvoice/ui/routines.h"
#include "forms/ui/routines.h"
#include "output/reports/ui/routines.h"
#include "output/ui/tool_routines.h"
#include "schema/ui/routines.h"
#include "settings/ui/routines.h"

namespace qn {

Registry allRoutines() {
    Registry registry;
    addUtilityRoutines(registry);
    addSchemaRoutines(registry);
    addFormRoutines(registry);
    addOutputTools(registry);
    addReportRoutines(registry);
    addInvoiceRoutines(registry);
    addSettingsRoutines(registry);
    return registry;
}

} // namespace qn
