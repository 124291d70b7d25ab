/*
 * Fetches a number range from the platform that the settings select. The table of platforms pairs
 * each interface character with a function that asks, one that reads the reply and the texts for a
 * failure, so fetchRange itself knows no platform. It finds the row, asks for today's period,
 * reads the reply and, when no range comes out, shows either the platform's refusal or the general
 * text.
 */
#include "einvoice/ranges/range_fetch.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "einvoice/platforms/client_program.h"
#include "einvoice/platforms/web_page.h"
#include "einvoice/positions.h"
#include "einvoice/ranges/invoice_period.h"
#include "einvoice/ranges/replies.h"

namespace qn {
namespace {

using Patience = std::chrono::milliseconds;

/// The Taiwan year, the first month and the last month.
QStringList periodWords(InvoicePeriod period) {
    // March 2025 gives "114", "03" and "04": right(2) cuts the year off "11403" and "11404".
    return {QString::number(period.taiwanYear()), period.firstMonth().right(2), period.lastMonth().right(2)};
}

Result<QString> askWebPage(Runtime& runtime, InvoicePeriod period, Patience patience) {
    const QStringList words = periodWords(period);
    // For March 2025 this is getrecpseq.aspx?y=114&bm=03&em=04. It is joined to the address as it
    // stands, so the setting must end in its slash.
    const QString page = QString{"getrecpseq.aspx?y=%1&bm=%2&em=%3"}.arg(words[0], words[1], words[2]);
    Result<QString> text = readWebPage(runtime, runtime.settings().text(setting::platformAddress) + page, patience);
    // The key is awaited after a failure too; the result is returned unexamined, and fetchRange
    // deals with the error.
    runtime.prompts().waitForKey(runtime.text("請按任何key.......", "Press any key......."));
    runtime.prompts().clearWait();
    return text;
}

Result<QString> askErecp(Runtime& runtime, InvoicePeriod period, Patience patience) {
    const QStringList identity = TRY(erecpIdentity(runtime));
    // The order counts: the three period words first, then the identity, which the client takes
    // last.
    return callClient(runtime, erecpClient, "getrecpseq", QJsonArray::fromStringList(periodWords(period) + identity),
                      patience);
}

Result<QString> askCloud(Runtime& runtime, InvoicePeriod period, Patience patience) {
    const Settings& settings = runtime.settings();
    const QString quantity = settings.text(setting::cloudQuantity);
    // This client gets the Gregorian year and the period's index instead of Taiwan months: March
    // 2025 is sent as "2025" and "1". A blank quantity becomes the number 1, while one that is set
    // goes out as text.
    return callClient(runtime, cloudClient, "GetRecp",
                      {settings.text(setting::cloudMode), settings.text(setting::cloudKey),
                       settings.text(setting::cloudSecret), QString::number(period.firstDay().year()),
                       QString::number(period.index()), quantity.isEmpty() ? QJsonValue{1} : QJsonValue{quantity}},
                      patience);
}

// The period is not sent; the parameter is there to fit the signature that the table needs.
Result<QString> askUni(Runtime& runtime, InvoicePeriod /*period*/, Patience patience) {
    const Settings& settings = runtime.settings();
    return callClient(runtime, uniClient, "GetRecpno",
                      {settings.text(setting::uniMode), settings.text(setting::uniSellerId),
                       settings.text(setting::uniPosId), settings.text(setting::posSerial)},
                      patience);
}

// One row of the table. `ask` gives the raw reply and `range` reads it; `refusal` stays null where
// no reader for a refusal exists, so it must be tested before a call.
struct Platform {
    QChar uploadInterface;
    bool locksTyping;
    Result<QString> (*ask)(Runtime&, InvoicePeriod, Patience);
    std::optional<NumberRange> (*range)(const QString& reply);
    std::array<const char*, 2> readError; ///< in Chinese and in English
    std::optional<QString> (*refusal)(const QString& reply) = nullptr;
};

constexpr std::array unreadable{"S 讀取號碼有誤請檢查設計或網路是否正常!",
                                "S The numbers read are wrong; check the settings or the network!"};
constexpr std::array unreadableOrUsedUp{"S 讀取號碼有誤請檢查網路是否正常或是號碼已取完!",
                                        "S The numbers read are wrong; check the network, or the numbers are used up!"};

// The row for '4' does not lock typing, whatever the typedNumbers setting holds.
constexpr std::array platforms{
    Platform{u'1', true, askWebPage, rangeAfterMark, unreadable},
    Platform{u'2', true, askErecp, rangeAfterMark, unreadable},
    Platform{u'3', true, askCloud, rangeInWords, unreadable, refusalInWords},
    Platform{u'4', false, askUni, rangeInXml, unreadableOrUsedUp},
};

// Gives null for an interface without a row, such as '0'. Otherwise the pointer is into the
// constant table and stays valid.
const Platform* platformOf(const Settings& settings) {
    const auto* found = std::ranges::find(platforms, settings.at(setting::uploadInterface), &Platform::uploadInterface);
    return found == platforms.end() ? nullptr : found;
}

} // namespace

bool isTypingLocked(const Settings& settings) {
    const Platform* platform = platformOf(settings);
    return platform && platform->locksTyping && settings.is(setting::typedNumbers, '0');
}

std::optional<NumberRange> fetchRange(Runtime& runtime, Patience patience) {
    const Platform* platform = platformOf(runtime.settings());
    if (!platform)
        return {};
    const Result<QString> reply = platform->ask(runtime, InvoicePeriod{runtime.today()}, patience);
    if (!reply)
        reportQuietly(reply.error());
    // A failed request goes on as an empty text. None of the readers accepts that, so the user
    // gets the general text below.
    const QString text = reply.value_or("");
    if (std::optional<NumberRange> range = platform->range(text))
        return range;
    // Asked only once no range was found. The reply "E01/none left" is shown as "WE01none left！".
    const std::optional<QString> refusal = platform->refusal ? platform->refusal(text) : std::nullopt;
    if (refusal)
        msgbox(runtime, u'W' + *refusal + "！");
    else
        msgbox(runtime, platform->readError[0], platform->readError[1]);
    return {};
}

} // namespace qn
