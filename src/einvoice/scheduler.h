#pragma once

#include "einvoice/failure_log.h"
#include "einvoice/record_kinds.h"

namespace qn {

class Runtime;

/// Put into the working folder, or along the search path, from outside to end the scheduler.
inline const QString stopFileName = "autopturn.set";

/// What the scheduler does at each tick, without its window and timer.
class Scheduler {
public:
    enum class Outcome {
        GoOn,
        Stop,       ///< the stop file is there
        NoSchedule, ///< table `schedule` has no row
    };

    explicit Scheduler(Runtime& runtime);

    /// Runs the passes that are due in the clock's minute. A failure goes to standard error, and a later tick tries
    /// again.
    Outcome tick(bool paused = false);

private:
    Result<Outcome> runDuePasses();
    Result<std::vector<Value>> dueKeys(const RecordKind& kind, int daysBack) const;

    Runtime& runtime_;
    FailureLog log_;
    /// The first tick names the times of the schedule that never come.
    bool checked_ = false;
};

/// The procedure `terminate`: makes the marker file `autoprn.set` when the working folder has none.
Result<> terminate(const Runtime& runtime);

} // namespace qn
