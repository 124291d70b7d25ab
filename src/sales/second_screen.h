#pragma once

#include "sales/displays.h"
#include "sales/document.h"

namespace qn {
class Workspace;
}

/// The two shared tables from which another program draws the second customer screen. Each call opens its table,
/// writes what differs in one transaction, and closes it. A missing table is skipped; any other failure is too, with a
/// line on standard error, as the sale must go on. A null is written as its field's blank.
namespace qn::sales {

/// Sets every row of `scr2_data`; `more` adds to its fields.
void updscr2head(Workspace& tables, const Shown& shown, Decimal itemCount, const Changes& more = {});

/// A row of `scr2_datai`.
struct ScreenRow {
    LineKey pkno = 0;
    Changes fields;
};
/// With these fields of the line, and `more`.
ScreenRow screenRow(const Row& line, const QStringList& fields, Changes more = {});

void addscr2item(Workspace& tables, const std::vector<ScreenRow>& rows);
/// Rewrites those that are there, and appends none.
void updscr2item(Workspace& tables, const std::vector<ScreenRow>& rows);
/// Sets `delmark` to 1 on the rows whose lines are gone, and to 0 on the others.
void markRemovedItems(Workspace& tables, const Lines& lines);
/// Given the rows of all lines: rewrites or appends each, and marks the removed. With `rewritten`, a row that is there
/// takes only those fields.
void mirrorscr2item(Workspace& tables, const std::vector<ScreenRow>& rows, const QStringList& rewritten = {});

} // namespace qn::sales
