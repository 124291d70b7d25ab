#pragma once

#include "platform/report/form.h"

namespace qn {
class Row;
class Workspace;
} // namespace qn

// A form's table has the header row, then each band's row with the rows of its elements after it. `objtype` is 1 for
// the header, 2 for a band (`objcode` 1 to 5, as `BandKind`) and 3 to 7 for an element, as `ItemKind`.
namespace qn::report {

/// The row whose memo `expr` holds the lines of `Paper`.
bool isHeaderRow(const Row& row);

// `table` is a stored path.
Result<Form> loadForm(Workspace& tables, const QString& table);
/// Replaces the table whole; a failure leaves it as it was.
Result<> saveForm(Workspace& tables, const QString& table, const Form& form);

} // namespace qn::report
