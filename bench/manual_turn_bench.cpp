// The manual turn form's list: loading and ticking it against its length, and turning it against the scheduler's pass
// over the same records.

#include "company.h"
#include "core/decimals.h"
#include "core/init.h"
#include "core/runtime.h"
#include "core/ui/window_prompts.h"
#include "einvoice/manual/turn_list.h"
#include "einvoice/scheduler.h"
#include "platform/base/file.h"
#include "platform/desktop/system_desktop.h"
#include "schema/ui/routines.h"
#include "support.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <unistd.h>

namespace qn {
namespace {

// This count is tied to the names and the text in run: the ratio asks for "loadAndTick/50000", so
// a change here must be made there too.
constexpr int listed = 50'000;
constexpr int fewer = listed / 5; ///< dated the day before the others
constexpr int linesEach = 2;

/// Every invoice is due at the scheduler's one time, and none is turned.
void makeCompany(Runtime& runtime) {
    // The first 10,000 invoices are dated yesterday and the other 40,000 today. A range of
    // yesterday alone therefore holds 10,000, and yesterday to today holds all 50,000; loadAndTick
    // checks both counts.
    fillInvoices(runtime, "1",
                 {.count = listed, .linesEach = linesEach, .daysAgo = [](int i) { return i < fewer ? 1 : 0; }});
}

/// Takes the marks of a pass back, having checked that it was whole. Used folders are set aside, not removed.
void undoPass(Runtime& runtime) {
    const QString folder = runtime.paths().real("xml/C0401");
    // The update reports how many rows it changed, so one statement both counts the marks and
    // clears them.
    const std::int64_t marked = must(runtime.sql().execute("update outp set transmark = 0 where transmark = 1"));
    if (marked != listed || QDir{folder}.entryList(QDir::Files, QDir::Unsorted).size() != listed)
        qFatal("the pass left invoices out");
    // The milliseconds in the new name keep the set-aside folders apart, and the fresh folder lets
    // the file count of the next pass start from nought.
    must(renameFile(folder, folder + u'-' + QString::number(QDateTime::currentMSecsSinceEpoch())));
    must(makeFolder(folder));
    ::sync();
}

void loadAndTick(benchmark::State& state, Runtime* runtime) {
    TurnList list = must(TurnList::make(*runtime));
    const QDate today = runtime->today();
    const QDate from = today.addDays(-1);
    // The benchmark's argument is the expected length: 10,000 narrows the range to yesterday,
    // 50,000 takes in today as well.
    const QDate to = state.range(0) == fewer ? from : today;
    for ([[maybe_unused]] const auto run : state) {
        if (must(list.load(recordKinds[0], from, to)) != state.range(0))
            qFatal("the list is not as long as it should be");
        must(list.tickAll(true));
    }
}

// Repetitions of this and of manualTurn are mixed over the same records, so both must leave the
// invoices unmarked. undoPass does that after the loop, outside the measured time.
void schedulerPass(benchmark::State& state, Runtime* runtime) {
    for ([[maybe_unused]] const auto run : state)
        Scheduler{*runtime}.tick();
    undoPass(*runtime);
}

// Loading and ticking come before the loop, so the time compared with the scheduler's is that of
// turning alone.
void manualTurn(benchmark::State& state, Runtime* runtime) {
    TurnList list = must(TurnList::make(*runtime));
    must(list.load(recordKinds[0], runtime->today().addDays(-1), runtime->today()));
    must(list.tickAll(true));
    FailureLog log{runtime->clock()};
    for ([[maybe_unused]] const auto run : state)
        must(list.turnTicked(recordKinds[0], log));
    undoPass(*runtime);
}

int run(int argc, char** argv) {
    // Qt reads this when the application object is made, so it must be set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application{argc, argv};
    const QTemporaryDir root;
    WindowPrompts prompts;
    Company company{root.path(), prompts};
    loadDecimals(company.runtime.settings());
    makeCompany(company.runtime);
    ::sync();

    const bool fine = checkMemory("loading and ticking 50,000 invoices", 200, [&] {
        TurnList list = must(TurnList::make(company.runtime));
        must(list.load(recordKinds[0], {}, company.runtime.today()));
        must(list.tickAll(true));
    });
    for (const int length : {fewer, listed}) {
        benchmark::RegisterBenchmark("loadAndTick", loadAndTick, &company.runtime)
            ->Arg(length)
            ->Iterations(1)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
    using Pass = void (*)(benchmark::State&, Runtime*);
    for (const auto& [name, pass] :
         {std::pair<const char*, Pass>{"schedulerPass", schedulerPass}, {"manualTurn", manualTurn}}) {
        benchmark::RegisterBenchmark(name, pass, &company.runtime)
            ->Iterations(1)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
    // 1.2 * 50,000 / 10,000 = 6: five times the list may take at most six times as long.
    const double inLine = 1.2 * listed / fewer;
    // A single | evaluates both sides and keeps an int, so the exit status is 1 if either a ratio
    // or the memory limit is passed.
    return runBenchmarks(argc, argv,
                         {{"loadAndTick/50000", "loadAndTick/10000", inLine}, {"manualTurn", "schedulerPass", 1.25}}) |
           (fine ? 0 : 1);
}

} // namespace
} // namespace qn

int main(int argc, char** argv) {
    return qn::run(argc, argv);
}
