#pragma once

namespace qn {

class Registry;

/// The forms that the entry boxes open by name.
void addFormRoutines(Registry& registry);

} // namespace qn
