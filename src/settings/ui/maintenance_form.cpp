/*
 * Frames the maintenance panel in a window of its own and leaves the work to it: the pictures call
 * the panel's maintain and updateStructure or close the form. build creates the panel first, as
 * the rest of the set-up reaches into its members; resizeEvent keeps the background at the size of
 * the form.
 */
#include "settings/ui/maintenance_form.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "forms/ui/entry/get_key.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/form/slabel.h"
#include "forms/ui/look/layouts.h"
#include "settings/ui/maintenance_panel.h"

#include <QBoxLayout>
#include <QLabel>

namespace qn {

MaintenanceForm::MaintenanceForm(Runtime& runtime) : StdForms{runtime, "autondx", "系統資料索引管理系統"} {
    setCondflag(Mode::Edit);
    hideTitleBar();
    pxytype = 5;
}

Result<> MaintenanceForm::build() {
    using namespace layout;
    panel_ = new MaintenancePanel{*this, sharedDatabasesPlan()};
    for (QWidget* note : panel_->notes)
        note->setVisible(false);
    panel_->Getkey1->Label1->hide();
    panel_->endsProgram = true;
    background_ = decoration(*this, "background", "autondx.jpg");
    // The background stands outside the layout, so it needs its parent set by hand and must go
    // below the panel, which it would otherwise cover.
    background_->setParent(this);
    background_->lower();
    QWidget* pictures =
        layout::panel("Container2", row({picture("Image6", "stru.jpg", [this] { panel_->updateStructure(); }),
                                         picture("Image7", "maintain.jpg", [this] { panel_->maintain(); }),
                                         picture("Image9", "quitbtn.jpg", [this] { release(); })}));
    PictureButton* keyboard = picture("keyboardbtn", "keyboard.jpg",
                                      [this] { succeeded(runtime(), runtime().desktop().startTouchKeyboard()); });
    // Pressing it leaves the focus in the code box, where the typed keys have to arrive.
    keyboard->setFocusPolicy(Qt::NoFocus);
    setLayout(
        column({row({label("Slabel9", windowTitle())->asHeading(), stretch, layout::panel("funbar", row({keyboard}))}),
                decoration(*this, "Image2", "autondxh.jpg"), pictures, panel_}));
    // Nothing is lost by leaving; while the maintenance runs, the keys wait.
    escapeButton = panel_->Scmdbtn4;
    focus(panel_->Getkey1->Text1);
    return {};
}

void MaintenanceForm::resizeEvent(QResizeEvent* event) {
    StdForms::resizeEvent(event);
    // A resize may come before build has made the picture.
    if (background_) {
        background_->setScaledContents(true);
        background_->setGeometry(rect());
    }
}

} // namespace qn
