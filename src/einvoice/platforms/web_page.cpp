/*
 * Fetches one page and reduces it to its visible text. readWebPage checks the address, starts the
 * request and leaves the waiting to awaitPlatform, whose loop ends when the reply finishes or the
 * time runs out. Only a complete reply without an error reaches textOf, which decodes the bytes
 * and lets a text document strip the markup.
 */
#include "einvoice/platforms/web_page.h"
#include "platform/base/tr.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStringDecoder>
#include <QTextDocument>

namespace qn {
namespace {

struct WebPageTexts {
    Q_DECLARE_TR_FUNCTIONS(WebPageTexts)
};

/// A plain document would read any local file that the page names as its style sheet.
class LonePage final : public QTextDocument {
    QVariant loadResource(int /*type*/, const QUrl& /*name*/) override { return {}; }
};

QString textOf(const QByteArray& html) {
    // The encoding that the page itself declares counts; UTF-8 stands in when it declares none.
    QStringDecoder decode{QStringConverter::encodingForHtml(html).value_or(QStringConverter::Utf8)};
    LonePage page;
    page.setHtml(decode(html));
    return page.toPlainText().trimmed();
}

} // namespace

Result<QString> readWebPage(Runtime& runtime, const QString& address, std::chrono::milliseconds patience) {
    const QUrl url{address.contains("://") ? address : "http://" + address};
    // Error texts show this form, so a user name or password in the address stays out of them.
    const QString page = url.toDisplayString(QUrl::RemoveUserInfo);
    if (url.scheme() != "http" && url.scheme() != "https")
        return fail(Error::Invalid, WebPageTexts::tr("%1: not a web address").arg(page));

    QEventLoop loop;
    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(QNetworkRequest{url});
    bool tooLong = false;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        // Nothing is read before the end, so this is the size so far. Aborting also emits
        // finished, which ends the loop, and sets an error; hence tooLong is tested before
        // error().
        tooLong = reply->bytesAvailable() > largestReply;
        if (tooLong)
            reply->abort();
    });
    if (!awaitPlatform(runtime, loop, patience))
        return fail(Error::Failed, WebPageTexts::tr("%1: no reply in time; try again later").arg(page));
    if (tooLong)
        return fail(Error::Failed, WebPageTexts::tr("%1: the page is too long").arg(page));
    if (reply->error() != QNetworkReply::NoError)
        return fail(Error::Failed, page + ": " + reply->errorString());
    return textOf(reply->readAll());
}

} // namespace qn
