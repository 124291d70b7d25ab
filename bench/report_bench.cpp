/*
 * Lays out the sample form over generated rows and exports it in six formats, checking memory,
 * liveliness and growth. A child process first exports 50,000 rows in every format, which gives
 * the peak memory and the longest gap between progress calls. The parent then times the same
 * layOutAndExport on 5,000 and 50,000 rows and compares the medians.
 */
#include "platform/base/paths.h"
#include "platform/report/export.h"
#include "platform/report/form_text.h"
#include "platform/report/layout.h"
#include "platform/script/script_engine.h"
#include "support.h"
#include "support/reports/sample_report.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <utility>

using namespace qn;
using namespace qn::report;

namespace {

// Ten times fewer rows than the large run, against a limit of 12 on the ratio of the times: growth
// may be slightly worse than linear.
constexpr int smallRun = 5'000;
constexpr int largeRun = 50'000;

const std::pair<std::string, Format> formats[] = {
    {"pdf", Format::Pdf},   {"workbook", Format::Workbook}, {"rtf", Format::RichText},
    {"html", Format::Html}, {"text", Format::Text},         {"own", Format::OwnDocument},
};

/// Gives the longest time without a call of the progress, which keeps the wait text alive, as a share of the whole.
double layOutAndExport(const Cursor& rows, Format format) {
    const QTemporaryDir folder;
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    // Each call measures the gap since the one before. Calls at 100, 130 and 400 ms give gaps of
    // 100, 30 and 270, so longest is 270 and last is 400.
    const Progress progress = [&] {
        longest = std::max(longest, clock.elapsed() - std::exchange(last, clock.elapsed()));
    };

    ScriptEngine script;
    const Paths paths{folder.path()};
    const Document document = must(layOut(must(parseForm(sampleForm())), must(rows.rows()), Row{rows.structure()},
                                          {.script = script, .paths = paths, .progress = progress}));
    must(exportDocument(document, format, folder.filePath("out"), {folder.path(), "secret", {}, progress}));
    // Closes the final gap, which would otherwise go uncounted, and sets last to the whole
    // duration. In the example above the result is 270 / 400 = 0.675.
    progress();
    return static_cast<double>(longest) / static_cast<double>(last);
}

void exportEveryFormat(int argc, char** argv) {
    const QGuiApplication application{argc, argv};
    const Cursor rows = sampleRows(largeRun);
    for (const auto& [name, format] : formats) {
        const double silence = layOutAndExport(rows, format);
        std::printf("%s: longest silence %.2f of the run (at most 0.25)\n", name.c_str(), silence);
        // The child leaves through _exit, which does not flush stdio, so the text must be written
        // out here.
        std::fflush(stdout);
        // qFatal aborts the child; checkMemory then sees a status other than 0 and returns false.
        if (silence > 0.25)
            qFatal("the wait text would stand still");
    }
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Runs before the parent makes its own QGuiApplication, because the child makes one for
    // itself.
    const bool fits = checkMemory("50,000 rows in every format", 500, [&] { exportEveryFormat(argc, argv); });

    const QGuiApplication application{argc, argv};
    const Cursor small = sampleRows(smallRun);
    const Cursor large = sampleRows(largeRun);
    std::vector<Ratio> ratios;
    for (const auto& [name, format] : formats) {
        // The pointers are copied into the benchmarks, so small and large must live until
        // runBenchmarks returns.
        for (const auto& [size, rows] : {std::pair{"/small", &small}, {"/large", &large}})
            benchmark::RegisterBenchmark((name + size).c_str(), [given = rows, as = format](benchmark::State& state) {
                while (state.KeepRunning())
                    layOutAndExport(*given, as);
            })->Unit(benchmark::kMillisecond);
        ratios.push_back({name + "/large", name + "/small", 12});
    }
    return runBenchmarks(argc, argv, ratios) | (fits ? 0 : 1);
}
