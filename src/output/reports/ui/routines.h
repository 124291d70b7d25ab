#pragma once

namespace qn {

class Registry;

/// `setprinter`, `set92pzno` and `genlnk`.
void addReportRoutines(Registry& registry);

} // namespace qn
