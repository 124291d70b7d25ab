/*
 * Adds the console to the windowless schema routines and start-up value. The registered routine
 * and `StartUp::console` both lead to the same `qntool`.
 */
#include "schema/ui/routines.h"

#include "core/runtime.h"
#include "schema/routines.h"
#include "schema/ui/console_window.h"

namespace qn {

void addSchemaRoutines(Registry& registry) {
    addSchemaProcedures(registry);
    registry.add(
        {.name = "qntool", .kind = Routine::Form, .run = [](Runtime& runtime, const Arguments&) -> Result<Value> {
             TRY(qntool(runtime));
             return {};
         }});
}

StartUp startUpWithSchema() {
    StartUp startUp = startUpWithCatalogue();
    startUp.console = qntool;
    return startUp;
}

} // namespace qn
