#pragma once

#include "core/positions.h"

namespace qn::setting {

inline constexpr Switch exportType{Mark::One, 58};
inline constexpr Switch paperIntoForms{Mark::One, 92};    ///< on with anything but '0'
inline constexpr Switch alwaysCountPages{Mark::One, 112}; ///< on with '1' or '2'

} // namespace qn::setting
