/*
 * Sends a fax in steps that share one state: connect, name the document, send, disconnect. The
 * first three set their failure status before they try anything and replace it at the very end, so
 * whichever early return is taken leaves the right status behind. A step whose predecessor left no
 * server or document fails.
 */
#include "core/utilities/fax_calls.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"

#include <QSysInfo>

namespace qn {

namespace {
struct FaxCallsTexts {
    Q_DECLARE_TR_FUNCTIONS(FaxCallsTexts)
};
} // namespace

Result<> MSFaxon(FaxState& fax, const QString& server) {
    // The old connection and document are dropped even when the new connection then fails.
    MSFaxoff(fax);
    fax.npassokmark = FaxState::ConnectFailed;
    // "srv01 fax" gives "srv01". Trimming comes first, as a leading blank would make the first
    // word empty.
    const QString host = isBlank(server) ? QSysInfo::machineHostName() : trim(server).section(u' ', 0, 0);
    fax.ofaxserver = TRY(FaxServer::connect(host));
    fax.npassokmark = FaxState::Connected;
    return {};
}

Result<> MSFaxSetdoc(Runtime& runtime, FaxState& fax, const QString& file) {
    fax.ofaxdoc.reset();
    fax.npassokmark = FaxState::DocumentFailed;
    if (isBlank(file)) {
        msgbox(runtime, "W未設定傳真文件檔!", "WNo fax document is set!");
        return fail(Error::Invalid, FaxCallsTexts::tr("no fax document was named"));
    }
    if (!fax.ofaxserver)
        return fail(Error::Failed, FaxCallsTexts::tr("no fax server is connected"));
    const std::optional<QString> path = runtime.paths().find(trim(file));
    if (!path)
        return fail(Error::Missing, FaxCallsTexts::tr("%1: there is no such file").arg(file));
    fax.ofaxdoc = FaxDocument{.file = *path};
    fax.npassokmark = FaxState::DocumentMade;
    return {};
}

Result<> MSFaxsend(Runtime& runtime, FaxState& fax, const QString& recipient, const QString& faxnumber,
                   const QString& sendername, const QString& senderfax) {
    fax.npassokmark = FaxState::SendFailed;
    if (isBlank(faxnumber)) {
        msgbox(runtime, "W未設定傳真號碼!", "WNo fax number is set!");
        return fail(Error::Invalid, FaxCallsTexts::tr("no fax number was given"));
    }
    if (!fax.ofaxserver || !fax.ofaxdoc)
        return fail(Error::Failed, FaxCallsTexts::tr("no fax document has been made"));
    // The file is carried over, so one document can go to several numbers in turn.
    fax.ofaxdoc = FaxDocument{fax.ofaxdoc->file, recipient, trim(faxnumber), sendername, trim(senderfax)};
    // If sending fails, the job number keeps its former value.
    fax.njobno = TRY(fax.ofaxserver->send(*fax.ofaxdoc));
    fax.npassokmark = FaxState::Sent;
    return {};
}

// The status is left alone, so it still tells how the last step ended.
void MSFaxoff(FaxState& fax) {
    fax.ofaxdoc.reset();
    fax.ofaxserver.reset();
}

} // namespace qn
