#pragma once

#include "platform/base/file.h"
#include "platform/table/table.h"

#include <chrono>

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

/// Takes, on a table file that is open outside the engine, the lock that every program takes to append rows; it lasts
/// until the file closes. False when another held it for all of `patience`.
Result<bool> lockAppending(File& tableFile, bool headerNamesIndexFile, std::chrono::milliseconds patience);

} // namespace qn
