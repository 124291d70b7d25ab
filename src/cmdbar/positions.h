#pragma once

#include "core/positions.h"

namespace qn::setting {

inline constexpr Switch hideBrowse{Mark::One, 29}; ///< on with '!'
/// Over server views, a save that fails puts the entry back for another try.
inline constexpr Switch keepFailedEntry{Mark::One, 64};
inline constexpr Switch softDelete{Mark::One, 76};

} // namespace qn::setting
