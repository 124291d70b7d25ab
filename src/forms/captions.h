#pragma once

#include <QString>

namespace qn {

/// A caption, in which `\<` marks the hot key, as Qt wants it. A key that is merely appended, as in "存檔\<S",
/// stands in brackets.
QString withHotKey(const QString& caption);

} // namespace qn
