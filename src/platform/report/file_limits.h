#pragma once

#include <cstdint>

namespace qn {

/// The size that no real report form, saved document or picture of `rpt/` reaches: a larger one is refused unread.
inline constexpr std::int64_t largestReportFile = 256 << 20;

} // namespace qn
