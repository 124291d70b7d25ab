/*
 * A timer clicks through the launcher's modal menu as a user would, while the callback gathers the
 * names of the forms that are opened; a second test checks that certain routines carry a menu
 * caption.
 */
#include "common/routines.h"
#include "launcher/menu.h"
#include "support/checks.h"
#include "support/runtime/test_runtime.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace qn {
namespace {

struct LauncherMenu : testing::Test, TestRuntime {};

TEST_F(LauncherMenu, OffersTheFormsWithACaptionAndComesBackAfterEach) {
    registry.add({.name = "first", .kind = Routine::Form, .menuCaption = "甲"});
    registry.add({.name = "picker", .kind = Routine::Form});
    registry.add({.name = "second", .kind = Routine::Form, .menuCaption = "乙"});

    // Button 1 opens "second", button 0 opens "first", and button 2 opens nothing and ends the
    // menu. "picker" has no caption and so gets no button.
    std::deque<int> choices{1, 0, 2};
    QTimer user;
    user.callOnTimeout([&] {
        const QList<QPushButton*> buttons = QApplication::activeModalWidget()->findChildren<QPushButton*>();
        EXPECT_EQ(buttons.size(), 3);
        const int choice = choices.front();
        choices.pop_front();
        QTest::mouseClick(buttons.at(choice), Qt::LeftButton);
    });
    user.setSingleShot(true);
    user.start(0);

    QStringList opened;
    showMenu(runtime, [&](const Routine& form) {
        opened << form.name;
        // The timer is single-shot, so each opened form must arm it again for the menu's next
        // showing.
        user.start(0);
    });
    EXPECT_EQ(opened, (QStringList{"second", "first"}));
}

TEST_F(LauncherMenu, OffersTheManualTurnAndTheRanges) {
    const Registry programs = allRoutines();
    QStringList offered;
    for (const Routine& routine : programs.all())
        if (!routine.menuCaption.isEmpty())
            offered << routine.name;
    EXPECT_THAT(offered, testing::IsSupersetOf({"erecpup1", "recpall2", "advmark", "setmark", "autondx"}));
}

} // namespace
} // namespace qn
