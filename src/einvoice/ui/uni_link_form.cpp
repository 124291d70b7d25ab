/*
 * Edits four link settings: the production switch, the seller, the POS and its serial. The fields
 * are filled from the current settings when the form is built and are written back together on OK.
 * Cancel releases the form without saving.
 */
#include "einvoice/ui/uni_link_form.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "einvoice/positions.h"
#include "forms/ui/entry/choices.h"
#include "forms/ui/entry/stext_box.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/form/slabel.h"
#include "forms/ui/look/layouts.h"

#include <QBoxLayout>

namespace qn {
namespace {

constexpr int boxColumns = 32;

} // namespace

// The caption is the name under which its opening is logged; the heading says what it is.
UniLinkForm::UniLinkForm(Runtime& runtime) : StdForms{runtime, "setuimark", "全省地址匯入系統"} {
    setCondflag(Mode::Edit);
    hideTitleBar();
}

Result<> UniLinkForm::build() {
    using namespace layout;
    const Settings& settings = runtime().settings();
    production_ = add<OpKey>("Opkey7", QStringList{"否", "是"});
    const QString flag = settings.raw(setting::uniMode);
    // The setting counts from 0 and the choice from 1, so "0" selects 否 and "1" selects 是. A text
    // that is empty, longer than one character or not a digit selects 否, which keeps the link off
    // production.
    production_->setValue(flag.size() == 1 && flag[0].isDigit() ? flag.toInt() + 1 : 1);
    const auto box = [&](const char* name, SettingField field) {
        auto* made = add<STextBox>(name, settings.raw(field));
        made->setColumns(boxColumns);
        return made;
    };
    sellerId_ = box("Stextbox1", setting::uniSellerId);
    posId_ = box("Stextbox2", setting::uniPosId);
    posSerial_ = box("Stextbox4", setting::posSerial);
    // It is a secret, like the other keys of the platforms.
    posSerial_->setEchoMode(QLineEdit::Password);

    PictureButton* ok = picture("Image1", "ok.png", [this] { succeeded(runtime(), save()); });
    PictureButton* cancel = picture("Image2", "del.png", [this] { release(); });
    escapeButton = cancel;
    setLayout(
        column({label("Slabel1", "汎宇介接設定")->asHeading(),
                fields({{"正式環境", production_}, {"SELLERID", sellerId_}, {"POSID", posId_}, {"POSSN", posSerial_}}),
                row({stretch, ok, cancel})}));
    return {};
}

// An entry that cannot be committed ends the save quietly, with the form still open.
Result<> UniLinkForm::save() {
    if (!commitEntry())
        return {};
    // The changes go into a copy, so a failed save returns before the message and the release, and
    // the user can try again.
    Settings changed = runtime().settings();
    const qint64 option = production_->value().integer();
    // This undoes the shift made in build: choice 2 is stored as "1", and a choice of 0 is held at
    // "0" instead of becoming -1.
    changed.set(setting::uniMode, QString::number(std::max<qint64>(option - 1, 0)));
    changed.set(setting::uniSellerId, sellerId_->value().text());
    changed.set(setting::uniPosId, posId_->value().text());
    changed.set(setting::posSerial, posSerial_->value().text());
    TRY(runtime().saveSettings(std::move(changed)));
    msgbox(runtime(), "S參數更新完成");
    release();
    return {};
}

} // namespace qn
