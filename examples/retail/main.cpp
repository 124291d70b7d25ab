#include "common/program.h"
#include "common/routines.h"
#include "core/decimals.h"
#include "core/ui/main_window.h"
#include "retail/retail_screen.h"

/// The touch sales screen on the data of the current folder, as a program of the family would host it.
int main() {
    using namespace qn;
    keepMemoryPrivate();
    Registry registry = allRoutines();
    registry.add(retailRoutine());
    Program program{"retail", Program::Kind::Windows, registry};
    const auto run = [&]() -> Result<> {
        if (TRY(program.start()) == AfterStart::End)
            return {};
        loadDecimals(program.runtime().settings());
        MainWindow backdrop{program.runtime()};
        TRY(program.run({Command::Verb::Do, {"retail"}}));
        return {};
    };
    return program.exitStatus(run());
}
