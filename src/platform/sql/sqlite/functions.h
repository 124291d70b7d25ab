#pragma once

struct sqlite3;

namespace qn::sqlite {

class Values;

/// Code page 950 bytes, trailing blanks aside.
inline constexpr const char* textOrder = "cp950";
/// By value, for the numbers that travel as texts.
inline constexpr const char* numberOrder = "decimal";

/// Adds the two orders, and puts decimal versions in the place of `sum`, `total`, `avg` and `round`.
void addFunctions(sqlite3* connection, Values& values);

} // namespace qn::sqlite
