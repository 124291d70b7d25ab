#pragma once

#include "platform/base/result.h"

class QPrinter;

// The windows that the report rules open. Each call waits until its window has closed.
namespace qn {

class Runtime;
struct ReportJob;

/// The report on screen, to be read only.
Result<> previewReport(Runtime& runtime, const ReportJob& job);
/// The same with the toolbar that prints, exports, opens and mails.
Result<> qnpreview(Runtime& runtime, const ReportJob& job);

/// False when it is cancelled.
bool askPageSetUp(QPrinter& printer);
/// A real path; empty when it is cancelled.
QString askPdfName(const QString& proposed);

} // namespace qn
