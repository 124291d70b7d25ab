// A look-up costs the same over any number of customers.

#include "core/runtime.h"
#include "core/terminal_prompts.h"
#include "forms/ui/look/look.h"
#include "forms/ui/lookup/look_ups.h"
#include "forms/ui/lookup/show_grid.h"
#include "platform/desktop/ui/windowed_desktop.h"
#include "platform/table/table_builder.h"
#include "schema/catalogue.h"
#include "support.h"

#include <QApplication>
#include <QTemporaryDir>

#include <iostream>
#include <list>

namespace qn {
namespace {

// Number 25 becomes C0000025. The fixed width makes the order of the keys the same as that of the
// numbers.
QString customer(int number) {
    return 'C' + QString::number(number).rightJustified(7, '0');
}

struct Shop {
    // Multiplying by 7919, a prime that divides neither count used here, shuffles the customers
    // without leaving one out or repeating one: of 2,000, the first three rows are numbers 0, 1919
    // and 1838.
    Shop(const Services& services, int customers) : runtime{folder.path(), services} {
        const DatabaseDefinition st = stDatabase();
        Workspace& tables = runtime.tables();
        tables.declare(st.tables, st.views);
        TableBuilder builder = must(TableBuilder::begin(tables, "ctm", *tables.declaredTable("ctm")));
        // Stored in no order, as years of entry leave them.
        for (std::int64_t i = 0; i < customers; ++i)
            must(
                builder.append({{"ctmno", customer(static_cast<int>(i * 7919 % customers))}, {"ctmname", "大同商行"}}));
        must(builder.install());
    }

    // Declared before the runtime, so that the directory is there when the runtime gets its path
    // and is removed only after the runtime has gone.
    QTemporaryDir folder;
    Runtime runtime;
};

void openAndPage(Runtime& runtime, const QString& key) {
    LookUpForm form{runtime, customerLookUp(runtime)};
    must(form.start({key, 5, 20}));
    CursorGrid& grid = *form.showGrid().Grid1;
    for (const auto move : {&CursorGrid::pageDown, &CursorGrid::pageDown, &CursorGrid::pageDown, &CursorGrid::last,
                            &CursorGrid::pageUp, &CursorGrid::pageUp, &CursorGrid::first}) {
        // Handles the events still waiting from the opening or the move before, so that their cost
        // is part of the measured time.
        QCoreApplication::processEvents();
        (grid.*move)();
    }
    // The last move was `first`, so the grid stands where the look-up begins. That must be the key
    // asked for, C0000500 among 2,000 customers, and not the first customer of the table.
    if (grid.model().cursor()["ctmno"] != key)
        qFatal("the look-up does not begin at its key");
    form.release();
}

} // namespace
} // namespace qn

int main(int argc, char** argv) {
    using namespace qn;
    // Qt reads this variable when the application is built, so it must be set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform remarks on every window.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtWarningMsg)
            std::cerr << message.toStdString() << '\n';
    });
    const QApplication application{argc, argv};
    applyLook();

    const Clock clock;
    TerminalPrompts prompts{nullptr, std::cerr, false};
    WindowedDesktop desktop;
    const Registry registry;
    // A list leaves its elements in place as it grows. In a vector, adding the second shop could
    // move the first, and the pointer its benchmark holds would dangle.
    std::list<Shop> shops;
    for (const int customers : {2'000, 200'000}) {
        Shop* shop = &shops.emplace_back(Services{clock, prompts, desktop, registry}, customers);
        benchmark::RegisterBenchmark(std::to_string(customers).c_str(), [shop, customers](benchmark::State& state) {
            for ([[maybe_unused]] const auto iteration : state)
                openAndPage(shop->runtime, customer(customers / 4));
        })->Unit(benchmark::kMillisecond);
    }
    // These names must match the ones registered above, which are the customer counts written as
    // text.
    return runBenchmarks(argc, argv, {{"200000", "2000", 2}});
}
