#pragma once

#include <QString>

namespace qn {

class Runtime;

/// "INIT" takes a copy of the first ten settings strings. "COMP" reports every position that has changed since, as
/// "<參 >  31:0/1,", with '*' for the characters of secrets. All but "COMP" give "INIT".
QString chksysMark(Runtime& runtime, const QString& csvmtype);

} // namespace qn
