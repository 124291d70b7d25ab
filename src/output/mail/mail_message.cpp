#include "output/mail/mail_message.h"

#include "platform/base/file.h"
#include "platform/base/paths.h"
#include "platform/base/tr.h"

#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

namespace qn {
namespace {

struct MailMessageTexts {
    Q_DECLARE_TR_FUNCTIONS(MailMessageTexts)
};

struct Address {
    QString name;
    QByteArray mailbox;
};

Result<std::vector<Address>> parseAddresses(const QString& list) {
    static const QRegularExpression entry{R"((?:"[^"]*"|[^;,])+)"};
    static const QRegularExpression named{R"re(^"?(.*?)"?\s*<(.*)>$)re"};
    static const QRegularExpression mailbox{R"(^[\w.!#$%&'*+/=?^`{|}~-]+@[\w.-]+$)"};
    TRY(checkHeaderLine(list));
    std::vector<Address> addresses;
    for (const QRegularExpressionMatch& found : entry.globalMatch(list)) {
        const QString text = found.captured().trimmed();
        if (text.isEmpty())
            continue;
        const QRegularExpressionMatch parts = named.match(text);
        const QString box = parts.hasMatch() ? parts.captured(2).trimmed() : text;
        if (!mailbox.match(box).hasMatch())
            return fail(Error::Invalid, MailMessageTexts::tr("\"%1\" is not a mail address").arg(text));
        addresses.push_back({parts.captured(1), box.toLatin1()});
    }
    if (addresses.empty())
        return fail(Error::Invalid, MailMessageTexts::tr("A mail needs a sender and a recipient"));
    return addresses;
}

/// Encoded words, each on a line of its own, and short enough for that whatever its characters are.
QByteArray encodedWords(const QString& text) {
    constexpr qsizetype perWord = 9;
    const QList<uint> characters = text.toUcs4();
    QByteArrayList words;
    for (qsizetype at = 0; at < characters.size(); at += perWord) {
        const QList<uint> part = characters.mid(at, perWord);
        const QString word = QString::fromStdU32String({part.begin(), part.end()});
        words << "=?utf-8?B?" + word.toUtf8().toBase64() + "?=";
    }
    return words.join("\r\n ");
}

QByteArray headerOf(const std::vector<Address>& addresses) {
    QByteArrayList shown;
    for (const auto& [name, mailbox] : addresses)
        shown << (name.isEmpty() ? mailbox : encodedWords(name) + " <" + mailbox + '>');
    return shown.join(",\r\n ");
}

QByteArray base64Part(const QByteArray& headers, const QByteArray& content) {
    constexpr qsizetype bytesPerLine = 57;
    QByteArray part = headers + "\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    for (qsizetype at = 0; at < content.size(); at += bytesPerLine)
        part += content.mid(at, bytesPerLine).toBase64() + "\r\n";
    return part;
}

QByteArray bodyPart(const QString& body) {
    const QByteArray kind = body.startsWith("<html>", Qt::CaseInsensitive) ? "html" : "plain";
    return base64Part("Content-Type: text/" + kind + "; charset=utf-8", withMailLineEnds(body).toUtf8());
}

Result<QByteArray> attachmentPart(const QString& path) {
    const QString type = QMimeDatabase{}.mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
    const QByteArray headers = "Content-Type: " + type.toLatin1() +
                               "\r\nContent-Disposition: attachment;\r\n filename*=utf-8''" +
                               QUrl::toPercentEncoding(fileNameOf(path));
    return base64Part(headers, QByteArray::fromStdString(TRY(readFile(path))));
}

Result<QByteArray> contentOf(const Mail& mail) {
    if (mail.attachments.isEmpty())
        return bodyPart(mail.body);
    // No line of base64 begins with a hyphen, so this cannot occur in a part.
    const QByteArray boundary = "--=_part";
    QByteArray content = "Content-Type: multipart/mixed; boundary=\"" + boundary.mid(2) + "\"\r\n\r\n" + boundary +
                         "\r\n" + bodyPart(mail.body);
    for (const QString& path : mail.attachments)
        content += "\r\n" + boundary + "\r\n" + TRY(attachmentPart(path));
    return content + "\r\n" + boundary + "--\r\n";
}

} // namespace

Result<MailMessage> composeMessage(const Mail& mail, const QDateTime& now) {
    const std::vector<Address> from = TRY(parseAddresses(mail.from));
    const std::vector<Address> to = TRY(parseAddresses(mail.to));
    TRY(checkHeaderLine(mail.subject));
    if (from.size() > 1)
        return fail(Error::Invalid, MailMessageTexts::tr("%1: a mail has only one sender").arg(mail.from));

    MailMessage message{.sender = from.front().mailbox};
    for (const Address& address : to)
        message.recipients << address.mailbox;
    if (!message.recipients.contains(message.sender))
        message.recipients << message.sender;

    const QByteArray domain = message.sender.mid(message.sender.indexOf('@'));
    const QByteArrayList headers{"Date: " + now.toString(Qt::RFC2822Date).toLatin1(),
                                 "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::Id128) + domain + '>',
                                 "From: " + headerOf(from),
                                 "To: " + headerOf(to),
                                 "Subject: " + encodedWords(mail.subject),
                                 "MIME-Version: 1.0"};
    message.content = headers.join("\r\n") + "\r\n" + TRY(contentOf(mail));
    return message;
}

Result<> checkHeaderLine(const QString& text) {
    if (std::ranges::any_of(text, [](QChar c) { return c < ' ' && c != '\t'; }))
        return fail(Error::Invalid,
                    MailMessageTexts::tr("\"%1\": an address or a subject must be one line").arg(text.simplified()));
    return {};
}

QString withMailLineEnds(QString text) {
    static const QRegularExpression lineEnd{"\r\n|\r|\n"};
    return text.replace(lineEnd, "\r\n");
}

} // namespace qn
