/*
 * Turns dates and moments into text and back, both in the fixed eight digits and in the forms on
 * screen. The screen functions all build on `datePattern`, and the ones for moments leave the date
 * part to those for dates.
 */
#include "platform/base/dates.h"

#include <QRegularExpression>

#include <charconv>

namespace qn {

QString toDigits(QDate date) {
    if (!date.isValid())
        return {};
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    // 17 May 2024 gives 20240517. The padding matters for years before 1000.
    return QString::number(year * 10000 + month * 100 + day).rightJustified(8, u'0');
}

QDate dateFromDigits(std::string_view digits) {
    unsigned number = 0;
    // `from_chars` stops at the first character that is no digit, so the end must be reached.
    // Being unsigned, it takes no minus sign.
    if (digits.size() != 8 || std::from_chars(digits.begin(), digits.end(), number).ptr != digits.end())
        return {};
    return {static_cast<int>(number / 10000), static_cast<int>(number / 100 % 100), static_cast<int>(number % 100)};
}

QString datePattern(DateForm form) {
    switch (form) {
    case DateForm::MonthDayYear:
        return "MM/dd/yyyy";
    case DateForm::YearMonthDay:
        return "yyyy/MM/dd";
    case DateForm::DayMonthYear:
        return "dd/MM/yyyy";
    case DateForm::Dotted:
        break;
    }
    return "yyyy.MM.dd";
}

QString formatDate(QDate date, DateForm form) {
    static const QRegularExpression letter{"[yMd]"};
    return date.isValid() ? date.toString(datePattern(form)) : datePattern(form).replace(letter, " ");
}

std::optional<QDate> parseDate(const QString& text, DateForm form) {
    static const QRegularExpression separators{"[ ./-]+"};
    const QStringList parts = text.split(separators, Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return QDate{};
    // Text and pattern are both brought to slashes and single letters, so any separator and
    // missing leading zeros are accepted: "2024-5-7" reads in the `Dotted` form too.
    const QString pattern = datePattern(form).replace(separators, "/").replace("MM", "M").replace("dd", "d");
    const QDate date = QDate::fromString(parts.join(u'/'), pattern);
    return date.isValid() ? std::optional{date} : std::nullopt;
}

QString formatMoment(const QDateTime& moment, DateForm form) {
    if (!moment.isValid())
        return formatDate(QDate{}, form) + "   :  :  ";
    return formatDate(moment.date(), form) + moment.time().toString(" hh:mm:ss");
}

std::optional<QDateTime> parseMoment(const QString& text, DateForm form) {
    // The places of a mask may stay blank: "2024.05.17 09:30:  ".
    static const QRegularExpression time{R"(\s([\d ]{0,2}):([\d ]{0,2})(?::([\d ]{0,2}))?\s*$)"};
    static const QRegularExpression digit{R"(\d)"};
    if (!text.contains(digit))
        return QDateTime{};
    // The blank in front lets a time at the very start match `\s`. Its date part is then empty,
    // and the result is none.
    const QRegularExpressionMatch match = time.match(u' ' + text);
    // Blank or missing places turn into 0, so "09:30:  " is 09:30:00.
    const QTime clock = match.hasMatch()
                            ? QTime{match.captured(1).trimmed().toInt(), match.captured(2).trimmed().toInt(),
                                    match.captured(3).trimmed().toInt()}
                            : QTime{0, 0};
    const std::optional<QDate> date =
        parseDate(match.hasMatch() ? (u' ' + text).left(match.capturedStart()) : text, form);
    if (!date || !date->isValid() || !clock.isValid())
        return std::nullopt;
    return QDateTime{*date, clock, Qt::UTC};
}

} // namespace qn
