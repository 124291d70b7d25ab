#pragma once

namespace qn {

class Registry;

/// The pickers, which entry boxes and forms open by name, and the procedures `kybclose` and `transcode`.
void addFormRoutines(Registry& registry);

} // namespace qn
