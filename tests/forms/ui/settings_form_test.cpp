/*
 * Saves a small settings form and checks the stored characters one by one. Each control owns a
 * stretch of one twelve-character setting, except for a text box that edits a variable. The tests
 * write the setting, show the form, which reads it, and click ok, which saves and releases it.
 * What a control cannot show must survive the saving unless the user changes that control.
 */
#include "forms/ui/pages/settings_form.h"

#include "forms/ui/entry/choices.h"
#include "forms/ui/entry/stext_box.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/look/layouts.h"
#include "support/forms/test_forms.h"

#include <QBoxLayout>

namespace qn {
namespace {

using namespace page;

constexpr SettingField all{Mark::Four, 1, 12};

class SampleForm : public SettingsForm {
public:
    explicit SampleForm(Runtime& runtime) : SettingsForm{runtime, "sample", "Sample", "Ssaved"} {}

private:
    Result<> build() override {
        // The controls cover characters 1 to 11. The twelfth belongs to none of them, so the final
        // ! in the cases must come through unchanged.
        QLayout* content = TRY(addPage(simplePage(
            {}, {options("choice", "Choice", {Mark::Four, 1}, {"a", "b"}), check("tick", "Tick", {Mark::Four, 2}),
                 digit("places", "Places", {Mark::Four, 3}, 4), numbers("port", "Port", {Mark::Four, 4, 2}, 12),
                 text("typed", "Typed", {Mark::Four, 6, 3}), text("tidy", "Tidy", {Mark::Four, 9, 3}).trimmed(),
                 text("folder", "Folder", {"_xbkdir", 4})})));
        setLayout(layout::column({content, picture("ok", "ok.png", [this] { save(); })}));
        return {};
    }
};

using SettingsFormTest = FormTest;

TEST_F(SettingsFormTest, SavingUntouchedControlsTidiesWhatTheyShowAndKeepsWhatTheyCannot) {
    // In the first case tidy turns " cd" into "cd ", while typed keeps its leading blank. In the
    // second x, ! and the blank become 0, and the port 00 becomes " 0". In the third 7, 2, 9 and
    // 13 are out of range and stay.
    const std::pair<QString, QString> cases[] = {
        {"11412 發票 cd!", "11412 發票cd !"},
        {"x! 00ab ab !", "000 0ab ab !"},
        {"72913abcdef!", "72913abcdef!"},
    };
    settings.setVariable("_xbkdir", "longer than its box");
    for (const auto& [before, after] : cases) {
        settings.set(all, before);
        SampleForm form{runtime};
        show(form);
        user::click(form.control("ok"));
        EXPECT_EQ(settings.raw(all), after);
        EXPECT_EQ(settings.variable("_xbkdir").text(), "longer than its box");
        EXPECT_TRUE(form.isReleased());
    }
}

TEST_F(SettingsFormTest, ADigitBeyondTheOptionsShowsNoChoiceUntilOneIsPicked) {
    settings.set(all, "70013");
    SampleForm form{runtime};
    show(form);
    // Options are stored from 0 but counted from 1 on the form, so 0 here means that none is
    // chosen.
    EXPECT_EQ(form.control<OpKey>("choice")->value(), 0);
    EXPECT_EQ(form.control<Combo>("port")->value(), 0);

    user::click(form.control<OpKey>("choice")->option(2));
    user::click(form.control("placesDown"));
    // The wheel must not change the port: 13, which its list does not have, is still saved at the
    // end.
    user::roll(form.control("port"), -1);
    user::roll(form.control("places"), -1);
    EXPECT_EQ(form.shown({Mark::Four, 3}), "4");
    // 4 is the highest digit, so one more step goes round to 0.
    user::click(form.control("placesUp"));
    user::click(form.control("ok"));
    EXPECT_EQ(settings.text(all), "10013");
}

} // namespace
} // namespace qn
