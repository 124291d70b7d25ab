#pragma once

#include "platform/base/result.h"

#include <QDateTime>
#include <QStringList>

namespace qn {

struct Mail {
    // An address is `a@b.tw` or `Name <a@b.tw>`.
    QString from;
    QString to; ///< one address, or several parted by ';' or ','
    QString subject;
    QString body;            ///< HTML when it begins with "<html>" in any case
    QStringList attachments; ///< real paths
};

/// A mail as it goes to the server.
struct MailMessage {
    QByteArray sender;
    QByteArrayList recipients; ///< the sender is among them, for a blind copy
    QByteArray content;
};

Result<MailMessage> composeMessage(const Mail& mail, const QDateTime& now);

/// Refuses a line break or another control character, with which a text could add headers or recipients.
Result<> checkHeaderLine(const QString& text);
/// Every line break becomes CR LF.
QString withMailLineEnds(QString text);

} // namespace qn
