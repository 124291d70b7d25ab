#include "platform/script/watchdog.h"

#include <pthread.h>

namespace qn {

Watchdog::Watchdog(std::function<void()> alarm) : alarm_(std::move(alarm)) {
    pthread_getcpuclockid(pthread_self(), &clock_);
}

void Watchdog::start(std::chrono::milliseconds patience) {
    const std::scoped_lock lock{mutex_};
    deadline_ = timeUsed() + patience;
    if (!thread_.joinable())
        thread_ = std::jthread{[this](const std::stop_token& ending) { watch(ending); }};
    started_.notify_one();
}

void Watchdog::stop() {
    const std::scoped_lock lock{mutex_};
    deadline_.reset();
}

std::chrono::nanoseconds Watchdog::timeUsed() const {
    timespec used{};
    clock_gettime(clock_, &used);
    return std::chrono::seconds{used.tv_sec} + std::chrono::nanoseconds{used.tv_nsec};
}

void Watchdog::watch(const std::stop_token& ending) {
    // Not `started_`, which a report would wake for each of its thousands of expressions.
    std::condition_variable_any nap;
    std::unique_lock lock{mutex_};
    while (!ending.stop_requested() && started_.wait(lock, ending, [this] { return deadline_.has_value(); })) {
        nap.wait_for(lock, ending, std::chrono::milliseconds{50}, [] { return false; });
        if (deadline_ && timeUsed() > *deadline_)
            alarm_();
    }
}

} // namespace qn
