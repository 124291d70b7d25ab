#include "common/program.h"
#include "common/routines.h"
#include "core/decimals.h"
#include "core/ui/main_window.h"
#include "entry/entry_form.h"

/// The invoice entry screen on the data of the current folder, as a program of the family would host it.
int main() {
    using namespace qn;
    keepMemoryPrivate();
    Registry registry = allRoutines();
    registry.add(entryRoutine());
    Program program{"entry", Program::Kind::Windows, registry};
    const auto run = [&]() -> Result<> {
        if (TRY(program.start()) == AfterStart::End)
            return {};
        loadDecimals(program.runtime().settings());
        MainWindow backdrop{program.runtime()};
        TRY(program.run({Command::Verb::Do, {"entry"}}));
        return {};
    };
    return program.exitStatus(run());
}
