/*
 * Runs the registered benchmarks, keeps their medians in seconds by name and holds pairs of them
 * against limits. Separately, it measures the peak memory of a piece of work in a forked child.
 */
#include "support.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>

namespace qn {
namespace {

class MedianReporter final : public benchmark::ConsoleReporter {
public:
    MedianReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name != "median")
                continue;
            // The key is the plain name and its arguments, such as "seek/10000" or "pass".
            // Iteration counts and the real-time suffix are left out, so ratios must be written
            // without them.
            const std::string& arguments = run.run_name.args;
            // Brings the units together: 5 ms / 1000 = 0.005 s.
            seconds[run.run_name.function_name + (arguments.empty() ? "" : '/' + arguments)] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            ConsoleReporter::ReportRuns({run});
        }
    }

    std::map<std::string, double> seconds;
};

} // namespace

int runBenchmarks(int argc, char** argv, const std::vector<Ratio>& ratios) {
    // The defaults stand before the caller's options, so an option given on the command line wins.
    std::string repeated = "--benchmark_repetitions=7";
    std::string interleaved = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments{argv[0], repeated.data(), interleaved.data()};
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    int status = 0;
    for (const auto& [numerator, denominator, atMost] : ratios) {
        // A benchmark that was filtered out has no median, and its ratio is passed over. So is one
        // whose name is misspelt.
        if (!reporter.seconds.contains(numerator) || !reporter.seconds.contains(denominator))
            continue;
        const double ratio = reporter.seconds[numerator] / reporter.seconds[denominator];
        std::printf("%s : %s = %.2f (at most %.2f)\n", numerator.c_str(), denominator.c_str(), ratio, atMost);
        status |= ratio > atMost ? 1 : 0;
    }
    return status;
}

bool checkMemory(const std::string& name, int megabytesAtMost, const std::function<void()>& work) {
    // Text still buffered would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        // The _exit that follows runs no destructors, so the parent's temporary folders survive;
        // the work must flush its own output.
        work();
        ::_exit(0);
    }
    // Starts as a failure in case wait4 does not fill it in.
    int status = 1;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    // Linux gives ru_maxrss in kilobytes.
    const long megabytes = usage.ru_maxrss / 1024;
    std::printf("%s: %ld MB (at most %d)\n", name.c_str(), megabytes, megabytesAtMost);
    return status == 0 && megabytes <= megabytesAtMost;
}

} // namespace qn
