#pragma once

namespace qn {

class Registry;

/// The manual viewer, the program editor, mail, the office openers and the capital numerals.
void addOutputTools(Registry& registry);

} // namespace qn
