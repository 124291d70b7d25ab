#pragma once

#include <QString>

namespace qn {

class Runtime;

// The copy of the settings strings in the server's table `sysinit`, a row for each program. Our secrets stay out of it.

/// Stores the string of a column such as "sysmark2". Gives 1, or what failed: -1 reading the row, -2 the update,
/// -3 the insert, -4 no string has that column.
int savesqlmark(Runtime& runtime, const QString& program, const QString& markname);
/// Loads all strings whose columns are not null. Gives 1, -1 when reading fails, or -2 when there is no row.
int getsqlmark(Runtime& runtime, const QString& program);

} // namespace qn
