#pragma once

#include <QString>

#include <algorithm>

namespace qn {

/// A run of invoice numbers, as it was typed or fetched.
struct NumberRange {
    QString track;
    QString first;
    QString last;

    bool operator==(const NumberRange&) const = default;
};

/// Of an invoice number, without its track.
inline constexpr int numberLength = 8;

inline bool isDigits(QStringView text, int length) {
    return text.size() == length && std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

/// With leading zeros.
inline QString digitsOf(qint64 number, int length) {
    return QString::number(number).rightJustified(length, u'0');
}

} // namespace qn
