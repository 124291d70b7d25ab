#pragma once

#include "platform/base/clock.h"
#include "platform/base/result.h"

#include <QHash>

namespace qn {

/// Puts the failures of work that is tried again every second on standard error, each cause once a minute at most.
class FailureLog {
public:
    explicit FailureLog(const Clock& clock) : clock_(clock) {}

    void report(const Error& error) { report(error, error.message); }
    /// For a failure that strikes file after file, or row after row, of one place: only the reason counts as its cause.
    void reportIn(const QString& place, const Error& error);

private:
    void report(const Error& error, const QString& cause);

    const Clock& clock_;
    QHash<QString, qint64> reportedAt_; ///< by cause, in seconds
    qint64 tidiedAt_ = 0;
};

} // namespace qn
