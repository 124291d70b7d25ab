/*
 * Lays a report out before running a preview window on it, so a failed layout returns its error
 * and no preview runs, and wraps Qt's page set-up and save dialogs over the window in front.
 */
#include "output/reports/ui/dialogs.h"

#include "core/ui/wait_window.h"
#include "output/reports/ui/previewer.h"

#include <QFileDialog>
#include <QPageSetupDialog>

namespace qn {

Result<> previewReport(Runtime& runtime, const ReportJob& job) {
    PreviewWindow{runtime}.run(TRY(layOutReport(runtime, job)));
    return {};
}

Result<> qnpreview(Runtime& runtime, const ReportJob& job) {
    Previewer{runtime, job}.run(TRY(layOutReport(runtime, job)));
    return {};
}

bool askPageSetUp(QPrinter& printer) {
    return QPageSetupDialog{&printer, windowInFront()}.exec() == QDialog::Accepted;
}

QString askPdfName(const QString& proposed) {
    return QFileDialog::getSaveFileName(windowInFront(), {}, proposed, "PDF (*.pdf)");
}

} // namespace qn
