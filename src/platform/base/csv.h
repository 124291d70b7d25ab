#pragma once

#include "platform/base/value.h"

#include <QStringList>

namespace qn {

/// One line without its line end. A cell is quoted when it holds a comma, a quote or a line break.
QString csvLine(const QStringList& cells);

/// A value as the text of a cell that a spreadsheet will open. A text that the spreadsheet would take for a formula
/// (one that begins with =, +, -, @, a tab or a carriage return) is led by an apostrophe, so that it shows as the text
/// it is and runs nothing. Numbers, dates and the rest are written as they are.
QString spreadsheetCell(const Value& value);

} // namespace qn
