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
#include "schema/routines.h"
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

Registry everyRoutine() {
    Registry registry = allRoutines();
    for (Routine& routine : exampleRoutines())
        registry.add(std::move(routine));
    return registry;
}

std::vector<QString> everyWindow() {
    std::vector<QString> names;
    const Registry registry = everyRoutine();
    for (const Routine& routine : registry.all())
        if (routine.kind == Routine::Form)
            names.push_back(routine.name);
    return names;
}

/// What the forms that are opened from another one are handed by it.
Arguments argumentsFor(Runtime& runtime, const QString& form) {
    if (form == "lookyear") {
        runtime.cursors().add("years", must(yearList(2026, 2026)));
        return {"years"};
    }
    if (form == "prgedit" || form == "scr_stdadj")
        return {"hello"};
    return {};
}

/// Qt's page set-up dialog works on the PDF printer, but warns that it is no native one on a machine with none.
bool isWithoutPrinters(const QString& warning) {
    return warning == "QPageSetupDialog: Cannot be used on non-native printers" &&
           QPrinterInfo::availablePrinters().isEmpty();
}

/// What Qt warned of while it lived.
class QtWarnings {
public:
    QtWarnings() {
        recorded_ = &said;
        previous_ = qInstallMessageHandler(record);
    }
    QtWarnings(const QtWarnings&) = delete;
    QtWarnings& operator=(const QtWarnings&) = delete;
    ~QtWarnings() {
        qInstallMessageHandler(previous_);
        recorded_ = nullptr;
    }

    QStringList said;

private:
    static void record(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
        if (type != QtDebugMsg && type != QtInfoMsg && !isPlatformNotice(message) && !isWithoutPrinters(message))
            recorded_->append(message);
    }

    static inline QStringList* recorded_ = nullptr;
    QtMessageHandler previous_ = nullptr;
};

/// Plays a user who closes each window as it comes up: a box by its escape button, or else its default one; a form
/// or another window by Escape, or else as a form's own exit button does. It writes down what it met, and the forms
/// that the screen could not hold whole, title bar and all.
class Closer {
public:
    Closer() {
        QObject::connect(&ticks_, &QTimer::timeout, [this] { closeWhatStands(); });
        ticks_.start(20);
        running_.start();
    }

    QStringList met, tooLarge;
    /// Escape did not close the first window that came up.
    bool firstByHand = false;
    /// Given the first form that comes up, before it is closed; meanwhile the windows that it opens are closed.
    std::function<void(StdForms&)> playWith;

private:
    void closeWhatStands() {
        QWidget* window = QApplication::activeModalWidget();
        if (!window)
            window = QApplication::activeWindow();
        if (!window || !window->isVisible() || dynamic_cast<MainWindow*>(window))
            return;
        if (window == played_) {
            // A wait that only a key ends.
            if (playing_.isValid() && playing_.hasExpired(5'000))
                QTest::keyClick(window, Qt::Key_Escape);
            return;
        }
        if (auto* box = dynamic_cast<MessageWindow*>(window)) {
            met << "box: " + box->text();
            QAbstractButton* button = box->escapeButton() ? box->escapeButton() : box->defaultButton();
            ASSERT_TRUE(button) << box->text().toStdString();
            button->click();
        } else if (qobject_cast<StdForms*>(window) || !qobject_cast<QDialog*>(window)) {
            close(*window);
        } else {
            meet(*window);
            static_cast<QDialog*>(window)->reject();
        }
    }

    /// Names it and draws it, as it shows.
    void meet(QWidget& window) {
        const QString name = window.objectName().isEmpty() ? window.metaObject()->className() : window.objectName();
        met << name;
        if (!first_)
            first_ = &window;
        const bool framed = !window.windowFlags().testFlag(Qt::FramelessWindowHint);
        const QSize room = window.screen()->availableGeometry().size() - QSize{0, framed ? look::titleBarRoom : 0};
        if (qobject_cast<StdForms*>(&window) && !window.isMaximized() &&
            (window.width() > room.width() || window.height() > room.height()))
            tooLarge << QString{"%1 %2x%3"}.arg(name).arg(window.width()).arg(window.height());
        const QPixmap drawn = window.grab();
        if (const QString shots = qEnvironmentVariable("QN_SCREENSHOTS"); !shots.isEmpty())
            drawn.save(shots + "/window_" + name + ".png");
        auto* form = qobject_cast<StdForms*>(&window);
        if (form && playWith && !played_) {
            played_ = form;
            // Not from this tick, so that the ticks go on closing what the play opens.
            QTimer::singleShot(0, form, [this, form] {
                playing_.start();
                playWith(*form);
                playing_.invalidate();
                played_ = nullptr;
                playWith = nullptr;
            });
        }
    }

    void close(QWidget& window) {
        if (&window != current_) {
            current_ = &window;
            tries_ = 0;
            meet(window);
        }
        if (tries_++ == 0) {
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused && window.isAncestorOf(focused) ? focused : &window, Qt::Key_Escape);
            escaped_.start();
            // A slow machine, or one under the sanitizers, may take longer than a few ticks to close what Escape
            // closes; a window that stays up for seconds did not take the key.
        } else if (escaped_.hasExpired(3'000) || running_.elapsed() > 30'000) {
            met << "closed by hand";
            firstByHand = firstByHand || &window == first_;
            if (auto* form = qobject_cast<StdForms*>(&window))
                form->release();
            else
                window.close();
        }
    }

    QTimer ticks_;
    QElapsedTimer running_, playing_, escaped_;
    QPointer<QWidget> current_, first_;
    QPointer<StdForms> played_;
    int tries_ = 0;
};

/// Plays a user who presses each of a form's own buttons, round after round, and writes down each press after which
/// the form has moved, grown or shrunk, or left the screen. A press that releases the form is noted, so that the
/// next opening leaves that button out.
class Player {
public:
    static constexpr int rounds = 3;

    /// A form that `mayResize` need only stay on the screen.
    Player(const QStringList& leaving, bool mayResize) : leaving_(leaving), mayResize_(mayResize) {}

    QStringList moved;
    /// The button that released the form, or empty when every round was played.
    QString released;

    void play(StdForms& form) {
        const QPointer<StdForms> alive = &form;
        const QRect start = form.frameGeometry();
        for (int round = 1; round <= rounds; ++round) {
            for (const auto& [key, button] : buttonsOf(form)) {
                if (!button || !button->isVisible() || !button->isEnabled())
                    continue;
                QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
                QApplication::processEvents();
                if (!alive || form.isReleased() || !form.isVisible()) {
                    released = key;
                    return;
                }
                const QRect now = form.frameGeometry();
                if ((now != start && !mayResize_) || !form.screen()->availableGeometry().contains(now))
                    moved << QString{"round %1, %2: %3,%4 %5x%6 -> %7,%8 %9x%10"}
                                 .arg(round)
                                 .arg(key)
                                 .arg(start.x())
                                 .arg(start.y())
                                 .arg(start.width())
                                 .arg(start.height())
                                 .arg(now.x())
                                 .arg(now.y())
                                 .arg(now.width())
                                 .arg(now.height());
            }
        }
    }

private:
    /// By name and count among those of the name, which another opening gives again; without those that released it.
    std::vector<std::pair<QString, QPointer<QAbstractButton>>> buttonsOf(const StdForms& form) const {
        std::vector<std::pair<QString, QPointer<QAbstractButton>>> buttons, last;
        QMap<QString, int> seen;
        for (QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
            if (button->window() != &form)
                continue;
            const QString name =
                button->objectName().isEmpty() ? button->metaObject()->className() : button->objectName();
            const QString key = QString{"%1#%2"}.arg(name).arg(++seen[name]);
            if (!leaving_.contains(key))
                buttons.emplace_back(key, button);
        }
        return buttons;
    }

    QStringList leaving_;
    bool mayResize_;
};

/// The sample company, opened as the launcher opens it to show a form: real boxes, the backdrop and the look.
struct OpenWindow : testing::TestWithParam<QString> {
    OpenWindow() {
        applyLook();
        QApplication::installTranslator(&translations);
        must(Init(runtime, startUpWithSchema()));
        applyProgramValues(runtime);
        loadDecimals(runtime.settings());
    }
    ~OpenWindow() override { Init(runtime, LoadType::ShutDown); }

    QtWarnings warnings;
    TestFolder folder;
    bool made = makeSampleCompany(folder.path());
    Clock clock;
    WindowPrompts prompts;
    TestDesktop desktop;
    Registry registry = everyRoutine();
    Runtime runtime{folder.path(), {clock, prompts, desktop, registry, folder.path("key/secrets.key")}};
    Translations translations{runtime};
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
    EXPECT_EQ(warnings.said, QStringList{}) << "met " << met;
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
        user.playWith = [&](StdForms& form) { player.play(form); };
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
