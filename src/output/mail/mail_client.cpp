#include "output/mail/mail_client.h"

#include "core/runtime.h"
#include "output/mail/mail_message.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"

#include <QUrl>

namespace qn {
namespace {

struct MailClientTexts {
    Q_DECLARE_TR_FUNCTIONS(MailClientTexts)
};

/// All that is typed travels encoded in the one address, so that nothing can pass for an option or another header.
QString mailtoAddress(const QString& address, const QString& subject, const QString& text) {
    QStringList fields;
    if (!isBlank(subject))
        fields << "subject=" + QUrl::toPercentEncoding(subject);
    if (!isBlank(text))
        fields << "body=" + QUrl::toPercentEncoding(withMailLineEnds(text));
    const QString recipients = QUrl::toPercentEncoding(trim(address).replace(';', ','), "@,");
    return "mailto:" + recipients + (fields.isEmpty() ? "" : '?' + fields.join('&'));
}

} // namespace

Result<> qnmail(Runtime& runtime, const QString& lcmailaddress, const QString& lcmailsub, const QString& lcmailtext,
                const QString& lcmailattachfile) {
    TRY(checkHeaderLine(lcmailaddress));
    TRY(checkHeaderLine(lcmailsub));
    QStringList arguments{"--utf8"};
    if (!isBlank(lcmailattachfile)) {
        const std::optional<QString> file = runtime.paths().find(trim(lcmailattachfile));
        if (!file)
            return fail(Error::Missing, MailClientTexts::tr("%1: there is no such file").arg(lcmailattachfile));
        arguments << "--attach" << *file;
    }
    return runtime.desktop().start("xdg-email", arguments << mailtoAddress(lcmailaddress, lcmailsub, lcmailtext));
}

} // namespace qn
