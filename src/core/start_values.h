#pragma once

#include "core/settings.h"

namespace qn {

/// The settings of a first start: everything off, no decimals, and the message folders under `xml`.
Settings firstSettings();

/// The variables at the start of a run: the defaults, the saved ones over them, and the strings at their lengths.
/// A saved variable that we do not declare is kept, for the family's programs supply some that way.
Settings startValues(const Settings& saved);

/// The tool folders, then those of `_xsyspath`; `data` is always among them.
QStringList searchPathOf(const Settings& settings);

} // namespace qn
