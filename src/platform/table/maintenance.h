#pragma once

#include "platform/base/file.h"
#include "platform/table/cursor.h"
#include "platform/table/table.h"

namespace qn {

// These three need the table opened exclusively and no open transaction; cursors on it must start anew afterwards.
// A failure or a crash leaves it as it was or as it should be.
/// Drops the deleted rows and unused memos, which renumbers the rest.
Result<> pack(Table& table);
/// Drops every row.
Result<> removeAllRows(Table& table);
Result<> reindex(Table& table);

/// A new, empty table with the same fields and tags.
Result<> copyStructure(Table& model, const QString& name);
/// Adds the live rows of another table by field name, all or none. Fields that the target lacks are dropped.
Result<> appendFrom(Table& target, Table& source);

/// The cursor's rows as UTF-8 with a byte-order mark, under a line of field names; memo and general fields are left
/// out. Texts that a spreadsheet would run as formulas are written as the CSV export writes them
/// (`spreadsheetCell`). The file is safely on disk when this succeeds.
Result<> exportCsv(const Cursor& rows, const QString& realPath);

/// Takes, on a table file that is open outside the engine, the lock that every program takes to append rows; it lasts
/// until the file closes. False when another held it for all of `patience`.
Result<bool> lockAppending(File& tableFile, bool headerNamesIndexFile, std::chrono::milliseconds patience);

/// Removes what killed processes left in a folder: the hidden files of their replacements (exports, tables being
/// built) once no journal there needs them, and the work files of ended processes. By lock alone, never by age.
void removeAbandonedWork(const QString& folder);

/// The file in each data folder through which commits survive a crash. It is empty between commits; never copy it.
inline const QString journalFileName = "tables.jnl";

} // namespace qn
