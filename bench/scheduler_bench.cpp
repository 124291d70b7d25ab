// The scheduler's pass against the bare cost of its files, with and without a long history in the tables.

#include "company.h"
#include "core/init.h"
#include "core/runtime.h"
#include "core/ui/window_prompts.h"
#include "einvoice/scheduler.h"
#include "einvoice/ui/scheduler_form.h"
#include "platform/base/file.h"
#include "platform/desktop/system_desktop.h"
#include "schema/ui/routines.h"
#include "support.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

namespace qn {
namespace {

// Must be a multiple of filesPerSync, since bareFiles writes whole batches: 10,000 / 500 = 20 of
// them.
constexpr int dueInvoices = 10'000;
constexpr int olderInvoices = 1'000'000;
constexpr int linesEach = 5;
constexpr int filesPerSync = 500;
/// During a pass the windows are repainted a few times a second: never left unpainted longer than this (ms).
constexpr qint64 longestFreeze = 400;

// Writes the older invoices first, already turned, a thousand to a day. With 1,000,000 of them,
// number 0 is 4 + 1000 = 1004 days old and number 999,999 is 4 days old, so none shares today's
// date with the 10,000 due ones. With older at 0 there are just the due ones.
void makeCompany(const QString& folder, int older) {
    Company company{folder};
    fillInvoices(company.runtime, "3",
                 {.count = older + dueInvoices,
                  .linesEach = linesEach,
                  .daysAgo = [older](int i) { return i < older ? 4 + (older - i) / 1000 : 0; },
                  .turned = [older](int i) { return i < older; }});
}

/// Used folders are set aside, not removed: making files right after removing many is several times slower.
void renewFolder(const QString& folder) {
    // The test lets the same function make a folder for the first time, as bareFiles needs in its
    // first repetition.
    if (QFileInfo::exists(folder))
        must(renameFile(folder, folder + u'-' + QString::number(QDateTime::currentMSecsSinceEpoch())));
    must(makeFolder(folder));
    ::sync();
}

/// Takes the marks of a pass back, having checked that it was whole.
void undoPass(Runtime& runtime) {
    const QString folder = runtime.paths().real("xml/C0401");
    // The date keeps this to today's invoices. The history, at least four days old, must stay
    // turned, or the next pass would no longer have the same work.
    const std::int64_t marked = must(
        runtime.sql().execute("update outp set transmark = 0 where recpdate = ? and transmark = 1", {runtime.today()}));
    if (marked != dueInvoices || QDir{folder}.entryList(QDir::Files, QDir::Unsorted).size() != dueInvoices)
        qFatal("the pass left invoices out");
    renewFolder(folder);
}

struct Liveliness {
    qint64 longestFreeze = 0; ///< the longest time in which no event was handled
    qint64 duration = 0;      ///< of the pass, from the first tick on
    int waitTexts = 0;        ///< how many different wait texts were seen on the screen
};

// Gives null when no wait window is visible, so the caller has to test the result.
const QLabel* shownWaitText() {
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == "waitWindow" && window->isVisible())
            return qobject_cast<const QLabel*>(window);
    return nullptr;
}

/// Opens the real window and closes it after its first tick.
Liveliness passInWindow(Runtime& runtime) {
    // Measures how alive the window stays during a pass. A 10 ms timer beats whenever events are
    // handled; while the pass keeps them waiting no beat comes, and the next one records the gap.
    SchedulerForm form{runtime};
    must(form.start());
    const QTimer& ticks = *form.findChild<QTimer*>("Timer1");
    Liveliness seen;
    QElapsedTimer sinceStart;
    QElapsedTimer sinceLastBeat;
    sinceStart.start();
    // Taken at the same moment as sinceStart, so that the idle time can be subtracted at the end.
    // If the tick is due in 3,000 ms and the loop ends after 8,000, the pass took 5,000.
    sinceLastBeat.start();
    // The window idles until its first tick, and shows no wait text meanwhile.
    const qint64 untilTick = ticks.remainingTime();
    QString lastText;
    QTimer heart;
    heart.callOnTimeout([&] {
        seen.longestFreeze = std::max(seen.longestFreeze, sinceLastBeat.restart());
        // A text counts when it differs from the one seen just before, so a text that returns
        // after another counts again. One that comes and goes between two beats is not seen.
        if (const QLabel* wait = shownWaitText(); wait && wait->text() != lastText) {
            lastText = wait->text();
            ++seen.waitTexts;
        }
    });
    heart.start(10);
    QEventLoop loop;
    // Qt calls slots in the order in which they were connected. A slot that the form connected
    // earlier thus finishes its pass before this one ends the loop.
    QObject::connect(&ticks, &QTimer::timeout, &loop, &QEventLoop::quit);
    loop.exec();
    // Adds the gap from the last beat to the end of the loop, so a freeze at the very end of the
    // pass is not missed.
    seen.longestFreeze = std::max(seen.longestFreeze, sinceLastBeat.elapsed());
    seen.duration = sinceStart.elapsed() - untilTick;
    return seen;
}

// Marks and files are taken back after the loop, untimed, so the next repetition finds the same
// invoices due.
void pass(benchmark::State& state, Runtime* runtime) {
    for ([[maybe_unused]] const auto run : state)
        Scheduler{*runtime}.tick();
    undoPass(*runtime);
}

// The least that writing the files durably costs, as a yardstick for pass: a batch is written to
// one folder, synced, renamed into the other, and that folder synced as well.
void bareFiles(benchmark::State& state, const QString& folder, const std::string& content) {
    renewFolder(folder + "/staged");
    renewFolder(folder + "/final");
    const std::string staged = folder.toStdString() + "/staged/";
    const std::string final = folder.toStdString() + "/final/";
    const int finalFolder = ::open(final.c_str(), O_RDONLY);
    // Failures are gathered here and reported after the loop. A failed open gives -1, the write to
    // it then fails too, and fine turns false.
    bool fine = true;
    for ([[maybe_unused]] const auto run : state) {
        for (int first = 0; first < dueInvoices; first += filesPerSync) {
            for (int i = first; i < first + filesPerSync; ++i) {
                // O_EXCL refuses a name that exists already, so the staged folder must start
                // empty.
                const int file = ::open((staged + std::to_string(i)).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
                fine &= ::write(file, content.data(), content.size()) == std::ssize(content) && ::close(file) == 0;
            }
            // One call flushes the whole file system, which also holds the staged folder, in place
            // of one fsync per file. It must precede the renames, so that a file is complete on
            // disk before it appears under its final name.
            fine &= ::syncfs(finalFolder) == 0;
            for (int i = first; i < first + filesPerSync; ++i)
                fine &= ::rename((staged + std::to_string(i)).c_str(),
                                 (final + "C0401_v31_AB0000" + std::to_string(i) + ".xml").c_str()) == 0;
            // Makes the renames themselves durable, as they are changes to the folder and not to
            // the files.
            fine &= ::fsync(finalFolder) == 0;
        }
    }
    ::close(finalFolder);
    if (!fine)
        qFatal("cannot write the bare files");
    ::sync();
}

// One iteration per repetition, because a pass leaves nothing due for a second one until undoPass
// has run.
template <typename... Arguments>
void addBenchmark(const char* name, const Arguments&... arguments) {
    benchmark::RegisterBenchmark(name, arguments...)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
}

// The steps depend on each other: one child makes both companies on disk, a second runs a pass
// over the old one in its window, and the parent then uses the files of that pass and undoes it.
// The parent's QApplication comes after both forks, as the second child makes its own.
int run(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir root;
    bool fine = checkMemory("making the tables", 1000, [&] {
        makeCompany(root.filePath("new"), 0);
        makeCompany(root.filePath("old"), olderInvoices);
        ::sync();
    });
    fine &= checkMemory("a pass in its window, after 1,000,000 invoices", 150, [&] {
        const QApplication application{argc, argv};
        WindowPrompts prompts;
        Company company{root.filePath("old"), prompts};
        const Liveliness seen = passInWindow(company.runtime);
        // Two texts a second: a pass of 5,000 ms needs at least 10 of them.
        const bool repainted = seen.waitTexts * 1000 >= 2 * seen.duration;
        std::printf("longest time without painting: %lld ms (at most %lld); %d wait texts in a pass of %lld ms (at "
                    "least two a second)\n",
                    seen.longestFreeze, longestFreeze, seen.waitTexts, seen.duration);
        // _exit writes out no buffers, so the line above would be lost without this.
        std::fflush(stdout);
        ::_exit(seen.longestFreeze > longestFreeze || !repainted ? 1 : 0);
    });

    const QApplication application{argc, argv};
    WindowPrompts prompts;
    Company fresh{root.filePath("new"), prompts};
    Company old{root.filePath("old"), prompts};
    // The first due invoice of the old company, AB01000000, as the window's pass wrote it; its
    // content gives bareFiles files of a real size. It must be read before undoPass renames the
    // folder.
    const std::string message =
        must(readFile(root.filePath(QString::asprintf("old/xml/C0401/C0401_v31_AB%08d.xml", olderInvoices))));
    // Also checks that the pass in the window turned all 10,000 invoices, and makes them due again
    // for passAfterHistory.
    undoPass(old.runtime);
    addBenchmark("bareFiles", bareFiles, root.path(), message);
    addBenchmark("pass", pass, &fresh.runtime);
    addBenchmark("passAfterHistory", pass, &old.runtime);
    // A pass may cost twice the bare files, and a million older invoices may add a quarter to it.
    return runBenchmarks(argc, argv, {{"pass", "bareFiles", 2}, {"passAfterHistory", "pass", 1.25}}) | (fine ? 0 : 1);
}

} // namespace
} // namespace qn

int main(int argc, char** argv) {
    return qn::run(argc, argv);
}
