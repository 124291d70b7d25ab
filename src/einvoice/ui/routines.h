#pragma once

#include <QString>

namespace qn {

class Registry;

inline const QString schedulerName = "auturnrecp";

/// The forms and procedures that turn invoices and keep their number ranges.
void addInvoiceRoutines(Registry& registry);

} // namespace qn
