#pragma once

#include "platform/table/cursor.h"

namespace qn {

/// The text of a form that lists `sampleRows` on A4, with page numbers, a sum for each page and a total.
QString sampleForm();
inline constexpr int sampleRowsPerPage = 40;

/// Row N has the number `sampleNumber(N)`, a date, the name "許功蓋商行N" and the amount N × 1000.005.
Cursor sampleRows(int count = 6 * sampleRowsPerPage + 10);
QString sampleNumber(int row);

} // namespace qn
