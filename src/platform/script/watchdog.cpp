/*
 * Watches the processor time of one thread and the address space of the process from a second
 * thread. `start` sets both limits and wakes that thread, which compares them about every 50 ms
 * until `stop` clears the deadline; an empty deadline means that nothing is watched. The alarm is
 * called with the mutex held, so none can follow a finished `stop`, and the alarm itself must not
 * call `start` or `stop`.
 */
#include "platform/script/watchdog.h"

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace qn {

std::int64_t memoryInUse() {
    // The first number of statm is the size of the address space, in pages; what a limit on it counts.
    std::FILE* statm = std::fopen("/proc/self/statm", "re");
    if (!statm)
        return 0;
    long long pages = 0;
    const bool read = std::fscanf(statm, "%lld", &pages) == 1;
    std::fclose(statm);
    return read ? pages * ::sysconf(_SC_PAGESIZE) : 0;
}

Watchdog::Watchdog(std::function<void(Cause)> alarm) : alarm_(std::move(alarm)) {
    // The clock belongs to the constructing thread, whichever thread calls `start` later.
    pthread_getcpuclockid(pthread_self(), &clock_);
}

std::int64_t Watchdog::start(std::chrono::milliseconds patience, std::int64_t memory) {
    const std::int64_t inUse = memoryInUse();
    rlimit space{};
    // With a limit of 4 GB and 3 GB in use, 1 GB is left and at most 512 MB may be taken. Use
    // above the limit would give a negative number, hence the floor of 0 below.
    if (::getrlimit(RLIMIT_AS, &space) == 0 && space.rlim_cur != RLIM_INFINITY)
        memory = std::min<std::int64_t>(memory, (static_cast<std::int64_t>(space.rlim_cur) - inUse) / 2);
    memory = std::max<std::int64_t>(memory, 0);
    const std::scoped_lock lock{mutex_};
    deadline_ = timeUsed() + patience;
    mostMemory_ = inUse + memory;
    if (!thread_.joinable())
        thread_ = std::jthread{[this](const std::stop_token& ending) { watch(ending); }};
    started_.notify_one();
    return memory;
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
        // The condition is never true, so this sleeps its full time unless the thread is to end.
        // The mutex is free meanwhile, so `stop` may have cleared the deadline and it is tested
        // again.
        nap.wait_for(lock, ending, std::chrono::milliseconds{50}, [] { return false; });
        if (deadline_ && memoryInUse() > mostMemory_)
            alarm_(Cause::TooMuchMemory);
        else if (deadline_ && timeUsed() > *deadline_)
            alarm_(Cause::TooLong);
    }
}

} // namespace qn
