#include "common/program.h"
#include "common/routines.h"
#include "core/decimals.h"
#include "core/messages.h"
#include "core/runtime.h"
#include "restaurant/restaurant_data.h"
#include "restaurant/table_screen.h"

#include <QApplication>

/// The restaurant's table map and ordering screens on the tables of the current folder, as a program of the family
/// would host them. Over the server when `_xconnectionid` names a link.
int main() {
    using namespace qn;
    Program program{"restaurant", Program::Kind::Windows, allRoutines()};
    const auto run = [&]() -> Result<> {
        if (TRY(program.start()) == AfterStart::End)
            return {};
        Runtime& runtime = program.runtime();
        loadDecimals(runtime.settings());
        restaurant::useRestaurantSettings(runtime);
        const bool onServer = runtime.settings().variable("_xconnectionid").integer() > 0;
        if (!onServer)
            TRY(restaurant::makeRestaurantTables(runtime));
        restaurant::TableScreen screen{runtime, onServer};
        screen.show();
        QApplication::exec();
        return {};
    };
    return program.exitStatus(run());
}
