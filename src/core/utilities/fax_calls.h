#pragma once

#include "platform/desktop/fax.h"

#include <optional>

namespace qn {

class Runtime;

/// What the four calls below hand on to each other.
struct FaxState {
    enum Status : int {
        Idle = 0,
        Connected = 1,
        ConnectFailed = -1,
        DocumentMade = 2,
        DocumentFailed = -2,
        Sent = 3,
        SendFailed = -3,
    };

    std::optional<FaxServer> ofaxserver;
    std::optional<FaxDocument> ofaxdoc;
    Status npassokmark = Idle;
    int njobno = 0;
};

// Each of these three sets the status; its result adds the reason of a failure.
/// The server is the text's first word, or else this machine.
Result<> MSFaxon(FaxState& fax, const QString& server = {});
Result<> MSFaxSetdoc(Runtime& runtime, FaxState& fax, const QString& file);
Result<> MSFaxsend(Runtime& runtime, FaxState& fax, const QString& recipient, const QString& faxnumber,
                   const QString& sendername = {}, const QString& senderfax = {});
void MSFaxoff(FaxState& fax);

} // namespace qn
