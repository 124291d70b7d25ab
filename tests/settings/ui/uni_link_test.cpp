/*
 * Drives the link form as a user would, first cancelling and then saving, and checks the stretch
 * of one settings string that holds its four settings. The result is compared in memory and again
 * as loaded from the settings file.
 */
#include "settings_fixture.h"

#include "core/settings_file.h"
#include "settings/ui/settings_forms.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

namespace qn {
namespace {

using testing::ElementsAre;

using UniLink = SettingsTest;

TEST_F(UniLink, ShowsSavesAndCutsTheFourSettings) {
    const SettingField link{Mark::Eight, 208, 54};
    // The four settings fill positions 208 to 258; these three characters stand right behind them
    // and must survive both the cancelling and the saving.
    settings.set(SettingField{Mark::Eight, 259, 3}, "XYZ");
    const auto retype = [](StdForms& form, const char* box, const QString& text) {
        user::click(form.control(box));
        user::press(Qt::Key_A, Qt::ControlModifier);
        user::press(Qt::Key_Backspace);
        user::type(text);
    };

    LinkSettingsForm cancelled{runtime, LinkSettingsForm::Link::Uni};
    show(cancelled);
    retype(cancelled, "Stextbox1", "S1");
    user::click(cancelled.control("Image3"));
    EXPECT_TRUE(cancelled.isReleased());
    EXPECT_EQ(settings.raw(link), '0' + QString(50, u'0') + "XYZ");

    LinkSettingsForm form{runtime, LinkSettingsForm::Link::Uni};
    show(form);
    // The change log names the form by its caption; the form shows its heading.
    EXPECT_EQ(form.windowTitle(), "全省地址匯入系統");
    EXPECT_EQ(form.control<QLabel>("Slabel1")->text(), "汎宇介接設定");
    EXPECT_TRUE(form.control<QAbstractButton>("Opkey7.Option1")->isChecked());
    EXPECT_EQ(form.control<QLineEdit>("Stextbox4")->text().trimmed(), QString(30, u'0'));
    EXPECT_EQ(form.control<QLineEdit>("Stextbox4")->echoMode(), QLineEdit::Password);
    user::click(form.control("Opkey7.Option2"));
    retype(form, "Stextbox1", "SELLER-ID-LONGER");
    retype(form, "Stextbox2", "P1");
    retype(form, "Stextbox4", "hush");
    user::click(form.control("Image4"));
    EXPECT_TRUE(form.isReleased());
    EXPECT_THAT(prompts.messages(), ElementsAre("參數更新完成"));
    // The second option is stored as 1, the first text is cut to ten characters, and the others
    // are padded with blanks to 10 and 30: 1 + 10 + 10 + 30 = 51, then XYZ.
    const QString expected = "1SELLER-ID-P1        hush" + QString(26, u' ') + "XYZ";
    EXPECT_EQ(settings.raw(link), expected);
    EXPECT_EQ(must(runtime.settingsFile().load()).settings.raw(link), expected);
}

} // namespace
} // namespace qn
