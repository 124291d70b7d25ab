#pragma once

#include <chrono>
#include <condition_variable>
#include <ctime>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace qn {

/// Calls an alarm, from a thread of its own, when the thread that made it has computed for too long. It counts
/// processor time, so neither a busy machine nor a slow server sets it off.
class Watchdog {
public:
    explicit Watchdog(std::function<void()> alarm);

    /// Also starts the count anew.
    void start(std::chrono::milliseconds patience);
    /// The alarm is not called once this has returned.
    void stop();

private:
    std::chrono::nanoseconds timeUsed() const;
    void watch(const std::stop_token& ending);

    std::function<void()> alarm_;
    clockid_t clock_{};
    std::mutex mutex_;
    std::condition_variable_any started_;
    std::optional<std::chrono::nanoseconds> deadline_;
    std::jthread thread_;
};

} // namespace qn
