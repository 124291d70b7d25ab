#pragma once

#include "platform/report/document.h"

#include <optional>

namespace qn {

// The answers of the page chooser, beside a range such as "1-100".
inline const QString allPages = "ALL";
inline const QString noPages = "NOPRT";

/// None for `noPages`, and 0 and 0 for a text without '-'. A side that is no number counts 0; the two are not sorted.
std::optional<report::PageRange> pagesOfScope(const QString& lcPagescope);

} // namespace qn
