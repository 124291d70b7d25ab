#include "common/program.h"
#include "common/routines.h"
#include "core/decimals.h"
#include "restaurant/table_screen.h"

/// The restaurant's table map and ordering screens on the tables of the current folder, as a program of the family
/// would host them.
int main() {
    using namespace qn;
    Registry registry = allRoutines();
    registry.add(restaurantRoutine());
    Program program{"restaurant", Program::Kind::Windows, registry};
    const auto run = [&]() -> Result<> {
        if (TRY(program.start()) == AfterStart::End)
            return {};
        loadDecimals(program.runtime().settings());
        TRY(program.run({Command::Verb::Do, {"restaurant"}}));
        return {};
    };
    return program.exitStatus(run());
}
