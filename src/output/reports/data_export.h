#pragma once

#include "output/reports/report_job.h"

namespace qn {

/// Runs the export program `prg/NAME.js`, whose functions shipped/prg/stdrptexport.js lists. Without one it offers the
/// bare rows as a sheet, and then a copy of that template.
Result<> exportData(Runtime& runtime, const ReportJob& job, const QString& program);

/// The real path of a new name in the temporary folder, which is made when it is missing.
Result<QString> workFile(Runtime& runtime, const QString& extension);

} // namespace qn
