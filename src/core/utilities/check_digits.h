#pragma once

#include <QString>

namespace qn {

/// Whether a Taiwan number has the right form and check digit. Kind "C" is a company's unified business number,
/// "P" a person's identity number; no number is of any other kind.
bool chkid(const QString& kind, const QString& number);

} // namespace qn
