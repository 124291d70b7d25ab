#pragma once

#include <chrono>

class QEventLoop;

namespace qn {

class Runtime;

inline constexpr std::chrono::milliseconds platformPatience{30'000};
inline constexpr long long largestReply = 1 << 20; ///< in bytes

/// Runs the loop under a wait text; false when the time ran out first. The windows are painted meanwhile, but keys
/// and clicks are dropped: a platform hands out a new range for each request, so an impatient second tap costs one.
bool awaitPlatform(Runtime& runtime, QEventLoop& loop, std::chrono::milliseconds patience);

} // namespace qn
