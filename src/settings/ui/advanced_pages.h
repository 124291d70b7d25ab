#pragma once

#include "forms/pages/page.h"

namespace qn::page {

inline constexpr std::size_t advancedPageCount = 24;

/// The pages of `advmark`, in their order; the last six hold nothing.
std::vector<Page> advancedPages();

} // namespace qn::page
