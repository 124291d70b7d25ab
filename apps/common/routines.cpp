#include "common/routines.h"

#include "core/runtime.h"
#include "core/settings_comparison.h"
#include "schema/builders.h"

#include <QScopeGuard>

namespace qn {
namespace {

Result<> buildAllDatabases(Runtime& runtime) {
    const auto clearWait = qScopeGuard([&] { runtime.prompts().clearWait(); });
    return buildDatabases(runtime.tables(), "data", allDatabases(),
                          {.displayStatus = [&](const QString& status) { runtime.prompts().showWait(status); }});
}

} // namespace

Registry allRoutines() {
    Registry registry;
    registry.add({"chksysMark", Routine::Procedure, [](Runtime& runtime, const Arguments& arguments) {
                      return Value{chksysMark(runtime, textArgument(arguments, 0))};
                  }});
    return registry;
}

StartUp startUpWithDatabases() {
    StartUp startUp{.buildDatabases = buildAllDatabases};
    for (const DatabaseDefinition& database : allDatabases()) {
        startUp.tables.insert(startUp.tables.end(), database.tables.begin(), database.tables.end());
        startUp.views.insert(startUp.views.end(), database.views.begin(), database.views.end());
    }
    return startUp;
}

} // namespace qn
