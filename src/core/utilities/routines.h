#pragma once

namespace qn {

class Registry;

/// The procedures of this folder whose arguments can be typed.
void addUtilityRoutines(Registry& registry);

} // namespace qn
