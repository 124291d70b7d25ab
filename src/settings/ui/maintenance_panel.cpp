/*
 * Builds the panel's controls and runs the maintenance from them: maintain and updateStructure
 * differ only in the Maintenance method they hand to run. run commits the entry, reads the code
 * from the box, lets Maintenance work through the plan and report to showProgress, and decides by
 * the outcome whether the form stays, closes or ends the program as well. The work is one blocking
 * call, so showProgress has to let the window repaint.
 */
#include "settings/ui/maintenance_panel.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "forms/pictures.h"
#include "forms/ui/entry/get_key.h"
#include "forms/ui/entry/stext_box.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/form/slabel.h"
#include "forms/ui/form/std_forms.h"
#include "forms/ui/look/layouts.h"
#include "forms/ui/look/look.h"
#include "platform/base/text.h"
#include "settings/maintenance_codes.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>

namespace qn {

// Takes the first of the possible paths that loads as an image and passes over files that do not.
// The label comes back without a parent, so the caller must put it in a layout or give it one.
QLabel* decoration(StdForms& form, const QString& name, const QString& file) {
    auto* picture = new QLabel;
    picture->setObjectName(name);
    for (const QString& path : installedPictureFiles(form.runtime().paths(), file)) {
        if (const QImage image{path}; !image.isNull()) {
            picture->setPixmap(QPixmap::fromImage(image));
            return picture;
        }
    }
    picture->hide();
    return picture;
}

MaintenancePanel::MaintenancePanel(StdForms& form, MaintenancePlan plan)
    : QWidget{&form}, form_(form), plan_(std::move(plan)) {
    using namespace layout;
    setObjectName("Gendbc1");
    const Runtime& runtime = form.runtime();
    const auto text = [&](const char* chinese, const char* english) { return runtime.text(chinese, english); };
    auto* border = new QFrame;
    border->setObjectName("Shape1");
    border->setFrameShape(QFrame::Box);
    border->setLineWidth(2);
    // The order counts: the layout below picks the parts by index, and the frame at 0 holds the
    // others, so hiding it hides them too.
    notes = {border,
             form.label("Slabel1", text("注   意", "NOTE")),
             form.label("Slabel2", text("執行本功能,系統必需於專用狀況下,", "run the function,need for Exclusive")),
             form.label("Slabel3", text("請確認無使用者,進入本系統,否則會", "please check no user enter the system")),
             form.label("Slabel4", text("造成資料遺失,產生系統程式錯誤.", "Cause loss of data,result system errors")),
             form.picture("Image1", "qnwork2.gif"),
             form.picture("Image2", "qnstop.gif")};
    border->setLayout(column({notes[1], notes[2], notes[3], notes[4], row({notes[5], notes[6], stretch})}));
    border->layout()->setContentsMargins(10, 6, 10, 6);
    Scmdbtn1 =
        form.button("Scmdbtn1", text("執行維護", "Maintain"), [this] { maintain(); })->setPicture("qnindex2.bmp");
    Scmdbtn2 = form.button("Scmdbtn2", "載入範例", [this] {
        if (msgbox(form_.runtime(), "Y載入範例將會覆蓋原有資料,無法回覆",
                   "YLoading the sample overwrites the data, which cannot be undone") == Answer::Yes) {
            // The code goes into the box first because run reads it from there, just as if it had
            // been typed.
            setCode(maintenanceCode(CodeWork::SampleFolder).code);
            updateStructure();
        }
    });
    Scmdbtn2->setPicture("qnhelp.bmp");
    // The sample load is the maintenance form's further button, which it keeps hidden.
    Scmdbtn2->hide();
    Scmdbtn3 = form.button("Scmdbtn3", text("結構更新", "Data update"), [this] { updateStructure(); })
                   ->setPicture("qncopy5.bmp");
    Scmdbtn4 =
        form.button("Scmdbtn4", text("離     開", "Quit"), [this] { form_.release(); })->setPicture("qnexit.bmp");
    // A run started without typing uses the backup code; code() trims the 60 blanks away.
    Getkey1 = form.add<GetKey>("Getkey1", text("暫存目錄", "Temp path"),
                               maintenanceCode(CodeWork::BackUp).code + QString(60, u' '));
    Getkey1->Text1->setColumns(30);
    Getkey1->Text1->setToolTip(maintenanceCodesHelp());
    Stextbox1 = form.add<STextBox>("Stextbox1");
    Stextbox1->setEnabled(false);
    Stextbox1->setColumns(6);
    Shape2 = new QProgressBar;
    Shape2->setObjectName("Shape2");
    Shape2->setTextVisible(false);
    Shape2->setMinimumHeight(look::finger / 2);
    setLayout(
        column({border, Getkey1, row({Shape2, Stextbox1}), row({Scmdbtn1, Scmdbtn3, Scmdbtn2, Scmdbtn4, stretch})}));
    layout()->setContentsMargins({});
}

QString MaintenancePanel::code() const {
    return trim(Getkey1->Text1->value().text());
}

void MaintenancePanel::setCode(const QString& code) {
    Getkey1->Text1->setValue(code);
}

void MaintenancePanel::maintain() {
    run(&Maintenance::maintain);
}

void MaintenancePanel::updateStructure() {
    run(&Maintenance::updateStructure);
}

void MaintenancePanel::run(Result<MaintenanceEnd> (Maintenance::*work)(const QString&)) {
    // A refused entry stops the run before the old progress is cleared or a table is touched.
    if (!form_.commitEntry())
        return;
    Runtime& runtime = form_.runtime();
    // What a run shows is its own: one refused before its first table shows none.
    Shape2->reset();
    Stextbox1->setValue(QString{});
    Maintenance maintenance{runtime, plan_, [this](int done, int total, const QString&) { showProgress(done, total); }};
    const Result<MaintenanceEnd> ended = (maintenance.*work)(code());
    // The waiting message goes before the result is looked at, so that it is gone after a failure
    // as well.
    runtime.prompts().clearWait();
    if (!succeeded(runtime, ended ? Result<>{} : fail(ended.error()))) {
        form_.focus(Getkey1->Text1);
        return;
    }
    if (*ended == MaintenanceEnd::Stays) {
        form_.refresh();
        form_.focus(Getkey1->Text1);
        return;
    }
    // Only a run that ends as Done can end the program; another end that gets here just closes the
    // form.
    if (endsProgram && *ended == MaintenanceEnd::Done)
        runtime.endProgram();
    form_.release();
}

void MaintenancePanel::showProgress(int done, int total) {
    // The maximum is set first because the bar ignores a value beyond it. It is at least 1, since
    // a range of 0 to 0 would turn the bar into a busy display.
    Shape2->setMaximum(std::max(total, 1));
    Shape2->setValue(done);
    Stextbox1->setValue(Maintenance::percentage(done, total));
    // Repaints during the run but leaves keys and clicks in the queue, so that no button can start
    // a second run inside this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace qn
