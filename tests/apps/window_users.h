#pragma once

#include "common/program.h"
#include "common/routines.h"
#include "core/runtime.h"
#include "core/ui/main_window.h"
#include "core/ui/message_window.h"
#include "example_routines.h"
#include "forms/month_calendar.h"
#include "forms/ui/form/std_forms.h"
#include "forms/ui/look/look.h"
#include "support/checks.h"
#include "support/processes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMap>
#include <QPointer>
#include <QPrinterInfo>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

// The users that the tests of every window play: one who closes what comes up, one who presses a form's buttons.

namespace qn {

inline Registry everyRoutine() {
    Registry registry = allRoutines();
    for (Routine& routine : exampleRoutines())
        registry.add(std::move(routine));
    return registry;
}

inline std::vector<QString> everyWindow() {
    std::vector<QString> names;
    const Registry registry = everyRoutine();
    for (const Routine& routine : registry.all())
        if (routine.kind == Routine::Form)
            names.push_back(routine.name);
    return names;
}

/// What the forms that are opened from another one are handed by it.
inline Arguments argumentsFor(Runtime& runtime, const QString& form) {
    if (form == "lookyear") {
        runtime.cursors().add("years", must(yearList(2026, 2026)));
        return {"years"};
    }
    if (form == "prgedit" || form == "scr_stdadj")
        return {"hello"};
    return {};
}

/// Qt's page set-up dialog works on the PDF printer, but warns that it is no native one on a machine with none.
inline bool isWithoutPrinters(const QString& warning) {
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
    std::function<void(QWidget&)> playWith;
    /// Whether `playWith` is given the first window that comes up when that is no form, too.
    bool playsAnyWindow = false;
    /// Given each window and box as it comes up, before it is closed.
    std::function<void(QWidget&)> onShown;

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
            if (onShown)
                onShown(*box);
            QAbstractButton* button = box->escapeButton() ? box->escapeButton() : box->defaultButton();
            ASSERT_TRUE(button) << box->text().toStdString();
            // A window that asked whether to leave, was told no and is closed again, is left.
            if (insisting_)
                box->press(Answer::Yes);
            else
                button->click();
        } else if (qobject_cast<StdForms*>(window) || !qobject_cast<QDialog*>(window)) {
            close(*window);
        } else {
            meet(*window);
            insisting_ = window == rejected_;
            rejected_ = window;
            // Not from this tick: the rejection may ask, and Qt delivers no further tick to a tick that waits.
            if (window != played_)
                QTimer::singleShot(0, window, [dialog = static_cast<QDialog*>(window)] { dialog->reject(); });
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
        if (onShown)
            onShown(window);
        const QPixmap drawn = window.grab();
        if (const QString shots = qEnvironmentVariable("QN_SCREENSHOTS"); !shots.isEmpty())
            drawn.save(shots + "/window_" + name + ".png");
        QWidget* form = qobject_cast<StdForms*>(&window) || (playsAnyWindow && &window == first_) ? &window : nullptr;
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
    QPointer<QWidget> played_, rejected_;
    int tries_ = 0;
    bool insisting_ = false; ///< the dialog that a rejection left open is rejected again
};

/// Plays a user who presses each of a form's own buttons, round after round, and writes down each press after which
/// the form has moved, grown or shrunk, or left the screen. A press that releases the form is noted, so that the
/// next opening leaves that button out.
class Player {
public:
    /// A form that `mayResize` need only stay on the screen.
    Player(const QStringList& leaving, bool mayResize, int rounds = 3)
        : leaving_(leaving), mayResize_(mayResize), rounds_(rounds) {}

    QStringList moved;
    /// The button that released the form, or empty when every round was played.
    QString released;

    /// Given the form after each press that leaves it up.
    std::function<void(QWidget&)> afterPress;

    void play(QWidget& form) {
        const QPointer<QWidget> alive = &form;
        const auto gone = [&] {
            const auto* stdForm = qobject_cast<const StdForms*>(&form);
            return !alive || !form.isVisible() || (stdForm && stdForm->isReleased());
        };
        const QRect start = form.frameGeometry();
        for (int round = 1; round <= rounds_; ++round) {
            for (const auto& [key, button] : buttonsOf(form)) {
                if (!button || !button->isVisible() || !button->isEnabled())
                    continue;
                QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
                QApplication::processEvents();
                if (gone()) {
                    released = key;
                    return;
                }
                if (afterPress)
                    afterPress(form);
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
    std::vector<std::pair<QString, QPointer<QAbstractButton>>> buttonsOf(const QWidget& form) const {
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
    int rounds_;
};

} // namespace qn
