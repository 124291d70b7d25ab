/*
 * Adds printing, opening, exporting and mail to the preview window. Two sources stay apart: print
 * and the toolbar's exports work from job_, while cmdOpen reads a saved document into oreport_,
 * which cmdExport converts. Methods that can fail return the failure, and the toolbar's handlers
 * pass it to succeeded. Giving up a dialog counts as success.
 */
#include "output/reports/ui/previewer.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "output/choosers/page_scope.h"
#include "output/choosers/ui/page_choosers.h"
#include "output/mail/mail_client.h"
#include "output/reports/ui/frm_options.h"
#include "platform/base/tr.h"
#include "platform/report/export.h"

#include <QFileDialog>

namespace qn {
namespace {

struct PreviewerTexts {
    Q_DECLARE_TR_FUNCTIONS(PreviewerTexts)
};

struct ExportButton {
    const char* name;
    const char* picture;
    const char* tip;
    // Goes to the options dialog and to convert as CusOptions::cTarget.
    const char* code;
};
constexpr ExportButton exportButtons[] = {
    {"Command5", "excel.bmp", "轉EXCEL", "XLS"},       {"Command2", "word.bmp", "轉WORD", "DOC"},
    {"Command3", "pdf.bmp", "轉英文PDF", "PDF"},       {"Command4", "html.bmp", "轉HTML", "HTML"},
    {"Command6", "tif.bmp", "轉JPG", "JPG"},           {"txtbtn", "qntxt2.bmp", "轉文字檔TXT", "TXT"},
    {"Xffbtn", "qnxff.bmp", "轉XFF行動報表檔", "XFF"},
};

} // namespace

Previewer::Previewer(Runtime& runtime, ReportJob job) : PreviewWindow{runtime}, job_(std::move(job)) {
    setObjectName("qnpreview");
    setWindowTitle("澄曜報表預覽器V1.0");
    addTool("cmdPrint", "qnprint.bmp", "列印文件", [this, &runtime] { succeeded(runtime, print()); });
    addTool("Command1", "open.bmp", {}, [this, &runtime] { succeeded(runtime, cmdOpen()); });
    addSeparator();
    // Each handler keeps a reference to its entry, which stays valid because the table has static
    // storage.
    for (const ExportButton& target : exportButtons)
        addTool(target.name, target.picture, target.tip,
                [this, &runtime, &target] { succeeded(runtime, exportReport(target.code)); });
    addSeparator();
    addTool("qnmailbtn", "qnemail.ico", "E-MAIL電子郵件", [this] { mail(); });
}

Result<> Previewer::cmdOpen() {
    QFileDialog dialog{this, "Select a report to open", runtime().paths().workingFolder(),
                       "XFF File (*.XFF *.xff);;XML File (*.XML *.xml)"};
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setLabelText(QFileDialog::FileName, "Report:");
    dialog.setLabelText(QFileDialog::Accept, "Open");
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // Dropped before the read: after a failed read, cmdExport reports that nothing is open, while
    // the view still holds the document it was showing. A cancelled dialog returns earlier and
    // keeps the open one.
    oreport_.reset();
    oreport_ = std::make_shared<report::Document>(TRY(report::readDocument(dialog.selectedFiles().value(0))));
    display(oreport_);
    return {};
}

Result<> Previewer::cmdExport(const QString& code) {
    if (!oreport_)
        return fail(Error::Invalid, PreviewerTexts::tr("No saved report is open; open one first"));
    CusOptions options{.cTarget = code};
    FrmOptions{runtime(), options, {}}.exec();
    // An empty output file means that nothing is to be written, which is no failure.
    return options.cOutputFile.isEmpty() ? Result<>{} : convert(runtime(), *oreport_, options);
}

Result<> Previewer::print() {
    const QString lcPagescope = getppage(runtime(), "Print Pages Select window");
    return lcPagescope == noPages ? Result<>{} : printReport(runtime(), job_, pagesOf(lcPagescope));
}

Result<> Previewer::exportReport(const QString& code) {
    CusOptions options{.cTarget = code};
    // The dialog comes before the layout, so a user who names no output file does not wait for the
    // report to be laid out.
    FrmOptions{runtime(), options, conversionHint(runtime(), code)}.exec();
    if (options.cOutputFile.isEmpty())
        return {};
    return convert(runtime(), TRY(layOutReport(runtime(), job_)), options);
}

void Previewer::mail() {
    if (!qnmail(runtime()))
        msgbox(runtime(), "W電子郵件服務程式未安裝完整,請洽硬體資訊人員",
               "W The e-mail service is not install the full Please contact hardware information staff");
}

} // namespace qn
