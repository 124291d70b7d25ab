#include "einvoice/failure_log.h"

#include "core/messages.h"

#include <QRegularExpression>

namespace qn {

void FailureLog::reportIn(const QString& place, const Error& error) {
    // The Chinese texts part the subject from the reason with a full-width colon.
    static const QRegularExpression colon{": |\uFF1A"};
    report(error, place + u'\n' + error.message.section(colon, -1));
}

void FailureLog::report(const Error& error, const QString& cause) {
    const qint64 now = clock_.now().toSecsSinceEpoch();
    // The clock may have been set back.
    const auto isRecent = [now](qint64 time) { return std::abs(now - time) < 60; };
    if (!isRecent(tidiedAt_)) {
        reportedAt_.removeIf([&](const auto& entry) { return !isRecent(entry.value()); });
        tidiedAt_ = now;
    }
    if (isRecent(reportedAt_.value(cause)))
        return;
    reportedAt_.insert(cause, now);
    reportQuietly(error);
}

} // namespace qn
