#include "common/program.h"
#include "common/routines.h"
#include "core/decimals.h"
#include "restaurant/table_screen.h"

/// The restaurant's table map and ordering screens on the tables of the current folder, as a program of the family
/// would host them. `restaurant area` shows the older map of one row an area.
int main(int argc, char** argv) {
    using namespace qn;
    keepMemoryPrivate();
    Registry registry = allRoutines();
    registry.add(restaurantRoutine());
    Program program{"restaurant", Program::Kind::Windows, registry};
    const auto run = [&]() -> Result<> {
        if (TRY(program.start()) == AfterStart::End)
            return {};
        loadDecimals(program.runtime().settings());
        QStringList words{"restaurant"};
        if (argc > 1)
            words << QString::fromLocal8Bit(argv[1]);
        TRY(program.run({Command::Verb::Do, words}));
        return {};
    };
    return program.exitStatus(run());
}
