/*
 * Decides which promotion rows apply to a sale and what they are worth. The functions keep no
 * state: callers pass in rows, lines and a moment or a head, and get back filtered rows, prices or
 * quantities. For a quantity promotion, the sum from `qualifyingQuantity` feeds `isEarned` and
 * `maxAddOnQuantity`; for paired ones, `runningPairs` yields the list that `chosenPair` searches.
 */
#include "sales/promotions.h"

#include "platform/base/text.h"
#include "sales/catalogue.h"
#include "sales/totals.h"

#include <algorithm>

namespace qn::sales {
namespace {

constexpr int pairedPromotion = 2;

template <typename T>
bool isBetween(const T& value, const T& first, const T& last) {
    return first <= value && value <= last;
}

Value dayColumn(const Row& promotion, int number) {
    return promotion["day" + QString::number(number)];
}

} // namespace

bool isInForce(const Row& promotion, const QDateTime& moment) {
    using Time = std::pair<std::int64_t, std::int64_t>;
    // Pairs compare by hour first and then by minute, so 9:30 to 14:05 holds 10:00 although 0 is
    // below 30. Seconds are dropped, so 14:05:59 is still inside.
    const Time begin{promotion["beghour"].integer(), promotion["begmin"].integer()};
    const Time end{promotion["endhour"].integer(), promotion["endmin"].integer()};
    const QDate lastDay = promotion["enddate"].date();
    return lastDay.isValid() && isBetween(moment.date(), promotion["begdate"].date(), lastDay) &&
           isBetween(Time{moment.time().hour(), moment.time().minute()}, begin, end);
}

std::vector<Row> inForce(std::vector<Row> promotions, const QDateTime& moment) {
    std::erase_if(promotions, [&](const Row& promotion) { return !isInForce(promotion, moment); });
    return promotions;
}

bool isDaySet(const Row& promotion, int number) {
    return dayColumn(promotion, number).integer() == 1;
}

bool hasNoDays(const Row& promotion, int lastNumber) {
    for (int number = 1; number <= lastNumber; ++number)
        if (!dayColumn(promotion, number).isEmpty())
            return false;
    return true;
}

std::optional<Decimal> promotionPrice(const Row& promotion, Decimal price, const Decimals& decimals) {
    // A fixed price wins over the percentage and is returned unrounded. With 0 there and a
    // `promdis` of 90, a price of 50 becomes 45.
    if (const Decimal fixed = promotion["promprice"].number(); !fixed.isZero())
        return fixed;
    if (const Decimal percent = promotion["promdis"].number(); !percent.isZero())
        return percentOf(price, percent, decimals.price);
    return {};
}

Decimal addOnPrice(const Row& promotion, Decimal listPrice, const Decimals& decimals) {
    const Decimal fixed = promotion["promprice"].number();
    return fixed > 0 ? fixed : percentOf(listPrice, promotion["promdis"].number(), decimals.price);
}

Decimal qualifyingQuantity(const Lines& lines, const Cursor::Filter& isOfGoods, const Decimals& decimals) {
    const QStringList leftOut{kind::discount, kind::promotion};
    return sumOf(lines, [&](const Row& line) {
        const bool counts = isOfGoods(line) && !isAttached(line) && !leftOut.contains(kindOf(line)) &&
                            textOf(line, "gnote15") != usedUp;
        // Rounding comes before adding: at 0 decimals, two lines of 0.4 count 0, not 1.
        return counts ? line["tradeqty"].number().rounded(decimals.quantity) : 0;
    });
}

bool isEarned(const Row& promotion, Decimal qualifying) {
    const Decimal required = promotion["tradeqty"].number();
    // Without the first test, a row that requires nothing would be earned by an empty sale, as 0
    // <= 0.
    return required > 0 && required <= qualifying;
}

Decimal maxAddOnQuantity(const Row& promotion, Decimal qualifying) {
    constexpr int ampleDecimals = 12;
    if (qualifying.isZero())
        return 0;
    return promotion["tradeqty"].number().dividedBy(qualifying, ampleDecimals).truncated() *
           promotion["tradeqty2"].number();
}

bool isInPeriod(QDate day, QDate first, QDate last) {
    // An unset first day compares before every real date, so the range test alone would let it
    // through.
    return first.isValid() && last.isValid() && isBetween(day, first, last);
}

std::vector<Row> runningPairs(std::vector<Row> promotions, const Row& head) {
    std::erase_if(promotions, [&](const Row& row) {
        return row["promtype"].integer() != pairedPromotion ||
               !isBetween(head["tradedate"], row["pbdate"], row["pedate"]) ||
               !isBetween(head["tradetime"], row["pbtime"], row["petime"]);
    });
    // The end date decides, and the begin time settles equal end dates.
    return sortedBy(std::move(promotions), {"pedate", "pbtime"});
}

std::optional<Row> chosenPair(const std::vector<Row>& pairs, const QString& promono) {
    const auto found = std::ranges::find(pairs, trim(promono), [](const Row& row) { return textOf(row, "promono"); });
    // Without the blank test, an empty choice would match a pair whose own `promono` is blank.
    return isBlank(promono) || found == pairs.end() ? std::nullopt : std::optional{*found};
}

} // namespace qn::sales
