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
    return QString::number(year * 10000 + month * 100 + day).rightJustified(8, u'0');
}

QDate dateFromDigits(std::string_view digits) {
    unsigned number = 0;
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
    const QString pattern = datePattern(form).replace(separators, "/").replace("MM", "M").replace("dd", "d");
    const QDate date = QDate::fromString(parts.join(u'/'), pattern);
    return date.isValid() ? std::optional{date} : std::nullopt;
}

} // namespace qn
