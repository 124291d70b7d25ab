/*
 * Registers three report routines so that they can be found by name: one form and two procedures,
 * which take their text arguments by position.
 */
#include "output/reports/ui/routines.h"

#include "core/registry.h"
#include "output/reports/printer_paper.h"
#include "output/reports/ui/desktop_shortcut.h"
#include "output/reports/ui/page_set_up.h"

namespace qn {

void addReportRoutines(Registry& registry) {
    registry.add({"setprinter", Routine::Form, [](Runtime& runtime, const Arguments&) {
                      setprinter(runtime);
                      return Value{};
                  }});
    // TRY hands a failure back to whoever ran the routine; on success the result is an empty
    // value, as the procedure has none to give.
    registry.add({"set92pzno", Routine::Procedure, [](Runtime& runtime, const Arguments& given) -> Result<Value> {
                      TRY(set92pzno(runtime, textArgument(given, 0)));
                      return {};
                  }});
    registry.add({"genlnk", Routine::Procedure, [](Runtime& runtime, const Arguments& given) -> Result<Value> {
                      TRY(genlnk(runtime, textArgument(given, 0), textArgument(given, 1), textArgument(given, 2),
                                 textArgument(given, 3)));
                      return {};
                  }});
}

} // namespace qn
