#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace qn {

/// Calls an alarm, from a thread of its own, when the thread that made it has computed for too long, or when the
/// process has taken more memory since `start` than it may. It counts processor time, so neither a busy machine nor
/// a slow server sets it off.
class Watchdog {
public:
    enum class Cause { TooLong, TooMuchMemory };

    explicit Watchdog(std::function<void(Cause)> alarm);

    /// Also starts the counts anew. The memory that may be taken is `memory`, or half of what the process's limit
    /// on its address space leaves, whichever is less; that is the answer.
    std::int64_t start(std::chrono::milliseconds patience, std::int64_t memory);
    /// The alarm is not called once this has returned.
    void stop();

private:
    std::chrono::nanoseconds timeUsed() const;
    void watch(const std::stop_token& ending);

    std::function<void(Cause)> alarm_;
    clockid_t clock_{};
    std::mutex mutex_;
    std::condition_variable_any started_;
    std::optional<std::chrono::nanoseconds> deadline_;
    std::int64_t mostMemory_ = 0;
    std::jthread thread_;
};

/// The bytes of the process's address space.
std::int64_t memoryInUse();

} // namespace qn
