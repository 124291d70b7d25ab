#pragma once

namespace qn {

class Registry;

/// The settings forms and the database maintenance.
void addSettingsRoutines(Registry& registry);

} // namespace qn
