#pragma once

#include <QString>

namespace qn {

class Registry;

inline const QString schedulerName = "auturnrecp";

/// The scheduler, the message writer and `terminate`.
void addInvoiceRoutines(Registry& registry);

} // namespace qn
