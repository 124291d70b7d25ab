#include "apps/sample_in_process.h"
#include "apps/window_users.h"
#include "common/program.h"
#include "common/routines.h"
#include "core/decimals.h"
#include "core/ui/main_window.h"
#include "core/ui/message_window.h"
#include "core/ui/window_prompts.h"
#include "example_routines.h"
#include "forms/month_calendar.h"
#include "forms/ui/form/std_forms.h"
#include "forms/ui/look/look.h"
#include "schema/ui/routines.h"
#include "support/checks.h"
#include "support/folder.h"
#include "support/processes.h"
#include "support/runtime/test_runtime.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace qn {
namespace {

/// The sample company, opened as the launcher opens it to show a form, and what Qt warns of meanwhile.
struct OpenWindow : testing::TestWithParam<QString>, QtWarnings, SampleInProcess {
    OpenWindow() : SampleInProcess{everyRoutine()} {}
};

TEST_P(OpenWindow, OpensAndClosesWithoutAWarningFromQt) {
    const Routine& routine = *registry.find(GetParam());
    Result<Value> ran;
    Closer user;
    {
        const MainWindow backdrop{runtime};
        ran = routine.run(runtime, argumentsFor(runtime, routine.name));
        prompts.clearWait();
    }
    QApplication::processEvents();
    const std::string met = user.met.join("; ").toStdString();
    EXPECT_TRUE(ran) << ran.error().message.toStdString() << "; met " << met;
    EXPECT_EQ(said, QStringList{}) << "met " << met;
    EXPECT_FALSE(user.met.isEmpty()) << "nothing came up";
    EXPECT_EQ(user.tooLarge, QStringList{}) << "its buttons would lie below the screen's edge";
}

TEST_P(OpenWindow, KeepsItsPlaceAndSizeThroughItsOwnButtonsPressedAgainAndAgain) {
    // The manual viewer's pictures narrow, widen and restore it.
    static const QStringList resizedByTheirButtons{"ebook"};
    const Routine& routine = *registry.find(GetParam());
    // Each opening learns one more button that releases the form; those are left out of the next.
    QStringList leaving, moved;
    bool played = false;
    for (int opening = 0; opening < 8 && !played; ++opening) {
        Player player{leaving, resizedByTheirButtons.contains(GetParam())};
        Closer user;
        user.playWith = [&](QWidget& form) { player.play(form); };
        {
            const MainWindow backdrop{runtime};
            (void)routine.run(runtime, argumentsFor(runtime, routine.name));
            prompts.clearWait();
        }
        QApplication::processEvents();
        moved << player.moved;
        played = player.released.isEmpty();
        if (!played)
            leaving << player.released;
    }
    EXPECT_TRUE(played) << "released by " << leaving.join(", ").toStdString();
    EXPECT_EQ(moved, QStringList{}) << "the form should stay where it is, at its size, on the screen";
}

TEST_P(OpenWindow, ClosesOnEscapeUnlessOnlyItsOwnButtonsMayCloseIt) {
    // A picker that gives back what it was given, a viewer, the unattended scheduler, and the forms whose unsaved
    // choices or numbers Escape would throw away.
    static const QStringList onlyByTheirButtons{"calendar",   "qncalendar", "qnkeyboard", "ebook",
                                                "auturnrecp", "erecpup1",   "recpadd"};
    const Routine& routine = *registry.find(GetParam());
    Closer user;
    {
        const MainWindow backdrop{runtime};
        (void)routine.run(runtime, argumentsFor(runtime, routine.name));
        prompts.clearWait();
    }
    QApplication::processEvents();
    EXPECT_EQ(user.firstByHand, onlyByTheirButtons.contains(GetParam())) << user.met.join("; ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Every, OpenWindow, testing::ValuesIn(everyWindow()),
                         [](const testing::TestParamInfo<QString>& window) { return window.param.toStdString(); });

TEST(OpenWindows, TakeEveryHostScreenOfTheExamples) {
    EXPECT_EQ(exampleStrays, QStringList{})
        << "build each as the library qn_example_NAME, with a header that declares `Routine NAMERoutine();`";
}

} // namespace
} // namespace qn
