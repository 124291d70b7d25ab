#include "common/program.h"
#include "common/routines.h"
#include "core/decimals.h"
#include "core/ui/main_window.h"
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

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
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

private:
    void closeWhatStands() {
        QWidget* window = QApplication::activeModalWidget();
        if (!window)
            window = QApplication::activeWindow();
        if (!window || !window->isVisible() || dynamic_cast<MainWindow*>(window))
            return;
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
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
        } else if (tries_ > 3 || running_.elapsed() > 30'000) {
            met << "closed by hand";
            firstByHand = firstByHand || &window == first_;
            if (auto* form = qobject_cast<StdForms*>(&window))
                form->release();
            else
                window.close();
        }
    }

    QTimer ticks_;
    QElapsedTimer running_;
    QPointer<QWidget> current_, first_;
    int tries_ = 0;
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

    static bool makeSample(const TestFolder& folder) {
        const ProgramRun made = runProgram(
            "env", {"-u", "DISPLAY", "QN_KEY_FILE=" + folder.path("key/secrets.key"), QN_PROGRAMS "/make_sample"},
            folder.path());
        if (made.status != 0)
            throw std::runtime_error{"make_sample failed: " + made.errors.toStdString()};
        return true;
    }

    QtWarnings warnings;
    TestFolder folder;
    bool made = makeSample(folder);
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
