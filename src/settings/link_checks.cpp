/*
 * Tries out two outside links: a login to SQL Server, whose handle is kept in a settings variable,
 * and the e-invoice client's request for a QR-code key.
 */
#include "settings/link_checks.h"

#include "core/runtime.h"
#include "einvoice/platforms/client_program.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"

namespace qn {

namespace {
struct LinkChecksTexts {
    Q_DECLARE_TR_FUNCTIONS(LinkChecksTexts)
};
} // namespace

Result<int> testConnection(Runtime& runtime, ServerLogin login, const QString& handleVariable) {
    for (QString* value : {&login.server, &login.user, &login.password, &login.database})
        *value = trim(*value);
    runtime.prompts().showWait(runtime.text("連結登入SQL SERVER 中...........", "Connecting to SQL SERVER..........."));
    // The earlier connection is closed before its handle is overwritten below, after which nothing
    // here could reach it.
    if (const std::int64_t earlier = runtime.settings().variable(handleVariable).integer(); earlier > 0)
        runtime.links().disconnect(earlier);
    const Result<int> handle = runtime.links().connect(connectionString(login));
    runtime.prompts().clearWait();
    // A failure stores -1, so the handle just disconnected is not taken for a live one.
    runtime.settings().setVariable(handleVariable, handle.value_or(-1));
    return handle;
}

std::optional<QString> qrCodeKey(const QString& reply) {
    constexpr int keyLength = 32;
    const QString tag = "<QRCode>";
    const qsizetype at = reply.indexOf(tag);
    // The key must be there in full: with the 8-character tag at 10, the reply needs at least 50
    // characters, and the key is characters 18 to 49.
    if (at < 0 || reply.size() < at + tag.size() + keyLength)
        return {};
    return reply.mid(at + tag.size(), keyLength);
}

Result<QString> fetchQrCodeKey(Runtime& runtime) {
    const QStringList identity = TRY(erecpIdentity(runtime));
    const QString reply = TRY(callClient(runtime, erecpClient, "getAESkey", QJsonArray::fromStringList(identity)));
    if (const std::optional<QString> key = qrCodeKey(reply))
        return *key;
    return fail(Error::Invalid, LinkChecksTexts::tr("%1: the reply holds no QR-code key").arg(erecpClient));
}

} // namespace qn
