#pragma once

#include "platform/table/cursor.h"

namespace qn {

/// The cursor's rows as UTF-8 with a byte-order mark, under a line of field names; memo and general fields are left
/// out. Texts that a spreadsheet would run as formulas are written as the CSV export writes them
/// (`spreadsheetCell`). The file is safely on disk when this succeeds.
Result<> exportCsv(const Cursor& rows, const QString& realPath);

} // namespace qn
