#pragma once

#include "platform/base/result.h"

#include <QByteArray>

#include <optional>

namespace qn {

class Paths;

// Everything below the repository's folder `shipped` is built into the programs. A report form NAME is shipped as the
// text `shipped/rpt/NAME.txt` (platform/report/form_text.h), and becomes a table of `rpt` when it is first needed.

/// By its path below `shipped`, such as "prg/stdrptexport.js". None when we ship no such file.
std::optional<QByteArray> shippedFile(const QString& name);
/// Writes it to the same path in the working folder, unless a file is there: that one is the user's.
Result<> supplyShippedFile(const Paths& paths, const QString& name);

} // namespace qn
