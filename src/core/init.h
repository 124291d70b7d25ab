#pragma once

#include "platform/table/definitions.h"

#include <functional>

namespace qn {

class Runtime;

/// What start-up needs of the libraries further down. A step that is left empty is skipped.
struct StartUp {
    std::vector<TableDefinition> tables;
    std::vector<ViewDefinition> views;
    /// Runs at the first start, when the folder `data` holds no table or database.
    std::function<Result<>(Runtime&)> buildDatabases;
    /// Runs in place of the program when the marker file `sysinit.exe` is there.
    std::function<Result<>(Runtime&)> console;
    /// Load type 3: without the change-log check and the keyboard layouts.
    bool light = false;
};

enum class AfterStart { GoOn, End };

/// Load type 1: restores the settings (at the first start, makes them), sets the search path and makes the working
/// folders. `End` follows the console. After a failure the program must not go on.
Result<AfterStart> Init(Runtime& runtime, const StartUp& startUp);

enum class LoadType {
    ShutDown = 0, ///< closes all cursors and releases the variables
    Refresh = 2,  ///< for a form's load step: takes `_xtoday`, the date form and the help table anew
};

void Init(Runtime& runtime, LoadType loadType);

/// Sets the variables that the programs own, and the settings that they force for the run.
void applyProgramValues(Runtime& runtime);

} // namespace qn
