#pragma once

#include "core/decimals.h"
#include "sales/document.h"

#include <QDateTime>

/// What the promotion tables of the tiles and of the ordering pad have in common. They bear the same names but have
/// different keys, so each side finds its own rows.
namespace qn::sales {

/// The columns that `isInForce` and the two prices read.
inline const QStringList promotionFields{"begdate", "enddate", "beghour",   "begmin",
                                         "endhour", "endmin",  "promprice", "promdis"};

/// The day and the minute lie in the row's window, all bounds included. One without an end date, or whose end time is
/// before its begin time, is never in force.
bool isInForce(const Row& promotion, const QDateTime& moment);
std::vector<Row> inForce(std::vector<Row> promotions, const QDateTime& moment);

/// Whether one of `day1` to `day10` is 1.
bool isDaySet(const Row& promotion, int number);
/// `day1` to `day7` are Monday to Sunday.
inline bool isWeekdaySet(const Row& promotion, QDate day) {
    return isDaySet(promotion, day.dayOfWeek());
}
/// Whether the day columns up to this number are all 0, so that the row holds on every day.
bool hasNoDays(const Row& promotion, int lastNumber);

/// `promprice`, or else `promdis` percent of the price; none when the row has neither.
std::optional<Decimal> promotionPrice(const Row& promotion, Decimal price, const Decimals& decimals);
/// `promprice` when above 0, or else `promdis` percent of the list price: with neither, a gift.
Decimal addOnPrice(const Row& promotion, Decimal listPrice, const Decimals& decimals);

/// The `gnote15` of a line that has earned its add-on.
inline const QString usedUp = "Y";
/// What counts towards a quantity promotion: the lines that pass, but for parts, discounts, promotions and those used
/// up.
Decimal qualifyingQuantity(const Lines& lines, const Cursor::Filter& isOfGoods, const Decimals& decimals);
/// The row's required `tradeqty` is above 0 and has been reached.
bool isEarned(const Row& promotion, Decimal qualifying);
/// For the host's form: the whole part of the required by the qualifying quantity, times `tradeqty2`.
Decimal maxAddOnQuantity(const Row& promotion, Decimal qualifying);

/// Both ends are set and hold the day.
bool isInPeriod(QDate day, QDate first, QDate last);

/// The columns of `promo` that `runningPairs` and a pair's prices read.
inline const QStringList pairFields{"promono", "promtype", "pbdate", "pedate", "pbtime",
                                    "petime",  "promt2",   "mprice", "mdis"};
/// The paired promotions that hold the head's `tradedate` and `tradetime`, in the order in which they are offered.
std::vector<Row> runningPairs(std::vector<Row> promotions, const Row& head);
/// The first with this `promono`; none for a blank one.
std::optional<Row> chosenPair(const std::vector<Row>& pairs, const QString& promono);

} // namespace qn::sales
