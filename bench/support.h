#pragma once

#include "platform/base/result.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace qn {

/// A limit on the time of one benchmark divided by that of another in the same run.
struct Ratio {
    std::string numerator;
    std::string denominator;
    double atMost = 1;
};

/// Runs the registered benchmarks, interleaved and repeated, then prints the ratios of their median times.
/// Gives the exit status: 1 when a limit is passed.
int runBenchmarks(int argc, char** argv, const std::vector<Ratio>& ratios);

/// Runs the work in a process of its own and prints the most memory that it held. True when that is within the limit.
bool checkMemory(const std::string& name, int megabytesAtMost, const std::function<void()>& work);

/// The value of a result; a failure ends the benchmark.
template <typename T>
T must(Result<T> result) {
    if (!result)
        qFatal("%s", qUtf8Printable(result.error().message));
    return takeValue(result);
}

} // namespace qn
