#pragma once

#include "core/positions.h"

namespace qn::setting {

inline constexpr Switch keepLineNumbers{Mark::One, 26}; ///< after a delete; on with anything but '0'
inline constexpr Switch upperCaseKeys{Mark::One, 80};
/// '0': the look-up form reads the phrases itself; '2': they come from the server; otherwise from `phrase`.
inline constexpr Switch phraseSource{Mark::One, 106};

} // namespace qn::setting
