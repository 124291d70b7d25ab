/*
 * Builds display texts and input pictures from numbers and dates, and picks texts apart. The
 * functions keep no state, and odd input leads to a blank, a zero or a shortened result instead of
 * an error.
 */
#include "core/utilities/formatting.h"

#include "platform/base/text.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

namespace qn {
namespace {

QString nines(int count) {
    return QString{std::max(count, 0), u'9'};
}

qsizetype wholeDigits(const QString& plain) {
    return plain.section(u'.', 0, 0).size();
}

QString withCommas(Decimal value, int places) {
    QString text = value.abs().toString(places);
    // Works from the right, so an inserted comma does not shift the places still to come:
    // 1234567.89 becomes 1234,567.89, then 1,234,567.89.
    for (qsizetype at = wholeDigits(text) - 3; at > 0; at -= 3)
        text.insert(at, u',');
    return value.rounded(places).isNegative() ? u'-' + text : text;
}

} // namespace

QString getcomma(Decimal value, int width, int decimals) {
    decimals = std::max(decimals, 0);
    // One character is set aside for the point. In width 10 with 2 decimals, 12345678.9 has 8
    // whole digits and keeps one decimal. With 9 whole digits no decimal is left, and the number
    // is shown without commas.
    const int places = std::min<int>(decimals, width - wholeDigits(value.abs().toString(decimals)) - 1);
    const QString text = decimals > 0 && places < 1 ? value.toString(0) : withCommas(value, std::max(places, 0));
    // Width 10 with 2 decimals gives room for 2 commas, so 12 characters in all.
    const int commaRoom = std::floor((width - decimals - 2) / 3.0);
    return text.rightJustified(width + commaRoom);
}

QString getpiccomma(int width, int decimals) {
    QString picture = "9,999,999,999,999,999,999";
    if (decimals > 0)
        picture += u'.' + nines(std::min(decimals, 7));
    picture = picture.right(std::max(width, 0));
    // Width 8 cuts the picture to ",999,999"; the added 9 makes it one character longer than
    // asked.
    return picture.startsWith(u',') ? u'9' + picture : picture;
}

QString getimk(int width, const QString& decimals) {
    const int places = decimals.toInt();
    return places == 0 ? nines(width) : nines(width - places - 1) + u'.' + nines(places);
}

QString ntop(Decimal value, const QString& code, int decimals) {
    const QString plain = "0123456789.+-";
    // A short code is padded, so the characters it lacks print as blanks.
    const QString filled = code.leftJustified(plain.size());
    QString text = value.toString(std::max(decimals, 0));
    for (qsizetype i = 0; i < plain.size(); ++i)
        text.replace(plain[i], filled[i]);
    return text;
}

int GetMmaxday(const QString& year, const QString& month) {
    // February 2024 is 1 March less one day, which gives 29.
    const QDate firstOfNext = QDate{year.toInt(), 1, 1}.addMonths(std::min(month.toInt(), 12));
    return month.toInt() < 0 ? 0 : firstOfNext.addDays(-1).day();
}

QString capdate(QDate date) {
    static constexpr std::array months{"JAN.", "FEB.", "MAR.", "APR.", "MAY",  "JUN.",
                                       "JUL.", "AUG.", "SEP.", "OCT.", "NOV.", "DEC."};
    if (!date.isValid())
        return "    ,    ";
    return QString{"%1 %2 ,%3"}.arg(months[date.month() - 1]).arg(date.day()).arg(date.year(), 4, 10, QChar{u'0'});
}

QString getMarkStr(const QString& text, const QString& separator, int n) {
    // An empty separator would make `split` cut between the characters.
    const QStringList fields = separator.isEmpty() ? QStringList{text} : text.split(separator);
    return n < 1 ? QString{} : fields.value(n - 1);
}

QString getmemotrim(const QString& text) {
    return trim(text).remove(u'\r').remove(u'\n');
}

} // namespace qn
