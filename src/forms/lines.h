#pragma once

#include "platform/table/cursor.h"

// What the user can do to the lines of a document. Each operation is all or nothing, and on a table-buffered cursor
// it stays in the buffer. Lines are numbered in the numeric field `line_no`, or else `no`, if there is one.
namespace qn {

// New rows come last in a cursor, so these two replace all lines by new rows in the order wanted.
/// A blank line after the current one, which becomes current; all are renumbered. Does nothing without a current row.
Result<> insertLine(Cursor& lines);
/// The line before the deleted one becomes current; the last one when there was no current row.
Result<> deleteLine(Cursor& lines, bool renumber);

/// The current line without its memos, at the end, where it becomes current; all are renumbered.
Result<> copyLine(Cursor& lines);

} // namespace qn
