#include "output/mail/smtp.h"
#include "platform/base/tr.h"

#include <QBuffer>
#include <QRegularExpression>

#include <curl/curl.h>

#include <array>
#include <memory>

namespace qn {
namespace {

struct SmtpTexts {
    Q_DECLARE_TR_FUNCTIONS(SmtpTexts)
};

constexpr long defaultPort = 465;
constexpr long secondsToConnect = 30;
constexpr long secondsOfSilence = 120;

std::size_t readContent(char* buffer, std::size_t size, std::size_t count, void* content) {
    return static_cast<QBuffer*>(content)->read(buffer, static_cast<qint64>(size) * static_cast<qint64>(count));
}

int reportProgress(void* meanwhile, curl_off_t /*toGet*/, curl_off_t /*got*/, curl_off_t /*toSend*/,
                   curl_off_t /*sent*/) {
    (*static_cast<const std::function<void()>*>(meanwhile))();
    return 0;
}

void setServer(CURL* curl, const SmtpAccount& account) {
    curl_easy_setopt(curl, CURLOPT_URL, qUtf8Printable("smtps://" + account.server));
    if (!account.server.contains(':'))
        curl_easy_setopt(curl, CURLOPT_PORT, defaultPort);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (const QByteArray trusted = qgetenv("SSL_CERT_FILE"); !trusted.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, trusted.constData());
    curl_easy_setopt(curl, CURLOPT_USERNAME, qUtf8Printable(account.user));
    curl_easy_setopt(curl, CURLOPT_PASSWORD, qUtf8Printable(account.password));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, secondsToConnect);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, secondsOfSilence);
}

/// libcurl's reason in the user's words: the common ones said plainly, the rest with its own words as the detail.
QString reasonOf(CURLcode outcome, const QString& detail) {
    switch (outcome) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return SmtpTexts::tr("the mail server is not found; check its name and the network");
    case CURLE_COULDNT_CONNECT:
        return SmtpTexts::tr("the mail server refused the connection; check its port");
    case CURLE_OPERATION_TIMEDOUT:
        return SmtpTexts::tr("the mail server did not answer in time; try again later");
    case CURLE_LOGIN_DENIED:
        return SmtpTexts::tr("the mail server refused the login; check the account and its password");
    case CURLE_PEER_FAILED_VERIFICATION:
        return SmtpTexts::tr("the mail server's certificate is not trusted (%1)").arg(detail);
    default:
        return SmtpTexts::tr("the mail was not sent (%1)").arg(detail);
    }
}

} // namespace

std::optional<MailFailure> sendMessage(const SmtpAccount& account, const MailMessage& message,
                                       const std::function<void()>& meanwhile) {
    static const QRegularExpression hostAndPort{R"(\A[\w.-]+(:\d+)?\z)"};
    if (!hostAndPort.match(account.server).hasMatch())
        return MailFailure{SmtpTexts::tr("%1: give the mail server as host or host:port").arg(account.server)};

    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients{nullptr, curl_slist_free_all};
    for (const QByteArray& recipient : message.recipients)
        recipients.reset(curl_slist_append(recipients.release(), recipient.constData()));
    QBuffer content;
    content.setData(message.content);
    content.open(QIODevice::ReadOnly);
    std::array<char, CURL_ERROR_SIZE> detail{};

    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
    CURL* curl = handle.get();
    setServer(curl, account);
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, message.sender.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readContent);
    curl_easy_setopt(curl, CURLOPT_READDATA, &content);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, reportProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &meanwhile);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail.data());

    const CURLcode outcome = curl_easy_perform(curl);
    if (outcome == CURLE_OK)
        return {};
    const QString reason = detail[0] != 0 ? detail.data() : curl_easy_strerror(outcome);
    return MailFailure{account.server + ": " + reasonOf(outcome, reason), outcome};
}

} // namespace qn
