#pragma once

#include "platform/base/decimal.h"

#include <QDate>

namespace qn {

/// With thousands commas, right-aligned in `width` characters and room for the commas. Decimals that do not fit
/// `width` are rounded away; a text that is still too long comes back whole.
QString getcomma(Decimal value, int width, int decimals);
/// An input picture with thousands commas: (10, 2) gives "999,999.99".
QString getpiccomma(int width, int decimals);
/// An input picture of nines: (10, "2") gives "9999999.99". A blank counts as no decimals.
QString getimk(int width, const QString& decimals);
/// A price in a shop's code, whose 13 characters stand for 0 to 9, '.', '+' and '-'. They are put in one after the
/// other, so a code character that is itself one of the later ones is replaced again.
QString ntop(Decimal value, const QString& code, int decimals);

/// The number of days of a month; one past the twelfth counts as December. 0 when the texts name no month.
int GetMmaxday(const QString& year, const QString& month);
/// "MAR. 5 ,2024".
QString capdate(QDate date);

/// Fields count from 1; empty when there is no such field.
QString getMarkStr(const QString& text, const QString& separator, int n);
/// Trimmed, with its lines joined.
QString getmemotrim(const QString& text);

} // namespace qn
