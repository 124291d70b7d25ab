/*
 * Tests what the buttons of the settings forms do when things go wrong or are called off: a save
 * whose file cannot be written, Escape before and after a change, and a connection test that is
 * repeated and then fails. The forms are worked by clicks, and the outcome is read from the
 * settings, the file on disk and the table of open links.
 */
#include "settings_fixture.h"

#include "settings/positions.h"
#include "settings/ui/settings_forms.h"
#include "support/faults.h"
#include "support/test_server.h"

namespace qn {
namespace {

using SettingsActionsTest = SettingsTest;

TEST_F(SettingsActionsTest, ASettingsFileThatCannotBeWrittenKeepsTheFormOpenAndTheValues) {
    const QByteArray file = folder.read("sysinit.ovl");
    const Settings before = settings;
    SystemSettingsForm form{runtime};
    show(form);
    user::click(form.control("Page1.Opkey1")->findChild<QWidget*>("Option3"));
    {
        // The fault lasts until the end of this block, so the second click on the same form can
        // save.
        const Fault fault{Fault::ForGood, 1};
        user::click(form.control("Image4"));
    }
    EXPECT_FALSE(form.isReleased());
    EXPECT_EQ(folder.read("sysinit.ovl"), file);
    // The values in memory must go back as well, or the program would run on settings that the
    // file does not hold.
    EXPECT_EQ(settings.string(Mark::One), before.string(Mark::One));
    EXPECT_EQ(prompts.boxes.back().icon, Box::Icon::Stop) << prompts.messages().join('\n').toStdString();
    user::click(form.control("Image4"));
    EXPECT_TRUE(form.isReleased());
    // Option values count from 0, so Option3 is stored as 2.
    EXPECT_TRUE(settings.is(setting::dateForm, '2'));
}

TEST_F(SettingsActionsTest, EscapeCancelsOnlyUntilSomethingIsChanged) {
    {
        SystemSettingsForm untouched{runtime};
        show(untouched);
        user::press(Qt::Key_Escape);
        EXPECT_TRUE(untouched.isReleased());
    }
    SystemSettingsForm form{runtime};
    show(form);
    user::click(form.control("Page1.Opkey1")->findChild<QWidget*>("Option3"));
    user::press(Qt::Key_Escape);
    // A change is pending, so a stray Escape must not throw it away; the cancel picture still
    // does.
    EXPECT_FALSE(form.isReleased());
    user::click(form.control("Image3"));
    EXPECT_TRUE(form.isReleased());
    EXPECT_FALSE(settings.is(setting::dateForm, '2'));
}

TEST_F(SettingsActionsTest, TheConnectionTestUsesTheServerLinkAndClosesTheLinkThatItReplaces) {
    const TestServer server;
    const ServerLogin login = server.login();
    settings.set(setting::importHost, login.server);
    // The login is stored with a leading blank, and the connection must succeed all the same.
    settings.set(setting::importLogin, " " + login.user);
    settings.set(setting::importPassword, login.password);
    settings.set(setting::importDatabase, login.database);
    LinkSettingsForm form{runtime, LinkSettingsForm::Link::Import};
    show(form);
    user::click(form.control("Scmdbtn3"));
    EXPECT_EQ(prompts.messages().last(), "通道測試成功");
    const std::int64_t first = settings.variable("_xdownconnid").integer();
    ASSERT_GT(first, 0);
    user::click(form.control("Scmdbtn3"));
    // A larger number shows that a new link was made rather than the old one kept; the old one
    // must then be gone from the table of links.
    EXPECT_GT(settings.variable("_xdownconnid").integer(), first);
    EXPECT_FALSE(runtime.links().find(first));

    user::click(form.control("Stextbox4"));
    // The extra letter spoils the login, and the stored link number becomes -1 instead of pointing
    // at the earlier link.
    user::type("x");
    user::click(form.control("Scmdbtn3"));
    EXPECT_EQ(prompts.messages().last(), "通道無法建立,測試失敗");
    EXPECT_EQ(settings.variable("_xdownconnid").integer(), -1);
}

} // namespace
} // namespace qn
