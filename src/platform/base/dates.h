#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <string_view>

namespace qn {

// A date is a QDate. The null one, `QDate{}`, is the empty date, and sorts before all others.

/// yyyymmdd; the empty text for the empty date.
QString toDigits(QDate date);
/// The empty date unless the text is the yyyymmdd of a real day.
QDate dateFromDigits(std::string_view digits);

/// The forms on screen, all with four-digit Western years.
enum class DateForm {
    Dotted,       ///< 2024.05.17
    MonthDayYear, ///< 05/17/2024
    YearMonthDay, ///< 2024/05/17
    DayMonthYear, ///< 17/05/2024
};

/// The form as a QDate format, such as "yyyy.MM.dd".
QString datePattern(DateForm form);
/// The empty date shows its separators only: "    .  .  ".
QString formatDate(QDate date, DateForm form);
/// A text without digits is the empty date; one that names no real day gives none.
std::optional<QDate> parseDate(const QString& text, DateForm form);

// A moment (a date and a time of day) is a QDateTime kept in UTC, as `Value` keeps it.

/// The date in the form, a blank and hh:mm:ss: "2024.05.17 09:30:15". The empty moment shows its separators only.
QString formatMoment(const QDateTime& moment, DateForm form);
/// The date in the form, then hh:mm or hh:mm:ss (midnight when left out). A text without digits is the empty
/// moment; one that names no real day or time gives none.
std::optional<QDateTime> parseMoment(const QString& text, DateForm form);

} // namespace qn
