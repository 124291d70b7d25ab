#pragma once

#include "output/reports/report_job.h"
#include "output/reports/ui/preview_window.h"

namespace qn {

/// The window `qnpreview`. Its toolbar's print and exports run the job's report again, also while a saved document is
/// on screen.
class Previewer : public PreviewWindow {
public:
    Previewer(Runtime& runtime, ReportJob job);

    /// Asks for a saved document and shows it.
    Result<> cmdOpen();
    /// Exports the document that was opened, in the format of this code. No button of the toolbar does this.
    Result<> cmdExport(const QString& code);

private:
    Result<> print();
    Result<> exportReport(const QString& code);
    void mail();

    ReportJob job_;
    std::shared_ptr<const report::Document> oreport_;
};

} // namespace qn
