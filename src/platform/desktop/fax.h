#pragma once

#include "platform/base/result.h"

namespace qn {

struct FaxDocument {
    QString file; ///< a real path
    QString recipient;
    QString number;
    QString senderName;
    QString senderNumber;
};

/// A HylaFAX server, reached through its client programs on the PATH.
class FaxServer {
public:
    /// Fails when `sendfax` or `faxstat` is not installed, or the host does not answer.
    static Result<FaxServer> connect(const QString& host);

    /// Queues the document without a cover page, and gives the job's number.
    Result<int> send(const FaxDocument& document) const;

private:
    explicit FaxServer(QString host) : host_(std::move(host)) {}

    QString host_;
};

} // namespace qn
