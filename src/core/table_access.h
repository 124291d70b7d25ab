#pragma once

#include "platform/table/cursor.h"

#include <memory>

namespace qn {

class Runtime;
class Table;

enum class TempKind {
    Cursor, ///< the bare name, for an alias
    File,   ///< the stored path in the temporary folder, without an extension
};

/// A new name of ten characters, which is also left in `_xalias`.
QString tempfile(Runtime& runtime, TempKind kind);
/// Closes the alias of a name or stored path, and erases its files, whatever their extension.
Result<> erasetemp(Runtime& runtime, const QString& name);

/// The last part of a stored path, without its extension, in lower case.
QString aliasOf(const QString& name);

// These three leave the cursor among the runtime's, under `aliasOf` its name; `OpenCursors::table` has its table.
/// A new work table from clauses such as "recpdate D(8) NULL", held exclusively.
Result<std::shared_ptr<Cursor>> createdbf(Runtime& runtime, const QString& path, const QStringList& fields);
Result<std::shared_ptr<Cursor>> openfile(Runtime& runtime, const QString& ctablename);
/// Exclusively. When an alias of that name is open, it tells the user and closes it.
Result<std::shared_ptr<Cursor>> openonly(Runtime& runtime, const QString& ctablename);

// While someone else holds the lock, these tell the user and try again.
Result<> lockfdb(Runtime& runtime, Table& table);
Result<> lockrdb(Runtime& runtime, Table& table, RowNumber row);
/// Appends a blank row and locks it.
Result<RowNumber> appenddb(Runtime& runtime, Table& table);
void unlockdb(Table& table);

} // namespace qn
