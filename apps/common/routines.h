#pragma once

#include "core/init.h"
#include "core/registry.h"

namespace qn {

inline const QString schedulerName = "auturnrecp";
inline const QString consoleName = "qntool";

/// Every form and stand-alone procedure that can be reached by name.
Registry allRoutines();

/// The catalogue of the databases and their builders; no console.
StartUp startUpWithDatabases();

} // namespace qn
