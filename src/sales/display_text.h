#pragma once

#include "platform/base/decimal.h"

namespace qn::sales {

/// Right-aligned in `width` characters: with fewer decimals when they do not fit, asterisks when the whole part does
/// not.
QString fixedWidth(Decimal number, int width, int decimals);
/// The same without its blanks.
QString numberText(Decimal number, int width, int decimals);

/// Every single-byte character as its double-byte twin in code page 950.
QString fullWidth(const QString& text);
/// With a full-width question mark for each character that code page 950 lacks.
QString displayable(const QString& text);

} // namespace qn::sales
