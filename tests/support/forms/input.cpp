/*
 * Plays mouse, wheel and keyboard by sending events to windows rather than to single widgets.
 * Mouse actions turn a widget and a point into a spot in its top-level window; keys go to the
 * window that has the focus. The event loop is run before a target is looked up and again after
 * the events, so each step meets the state that the last one left.
 */
#include "support/forms/input.h"

#include <QApplication>
#include <QMenu>
#include <QTableView>
#include <QTest>

#include <stdexcept>

namespace qn::user {
namespace {

void settle() {
    // A change of the active window takes one round, and what it sets off another.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

struct Spot {
    QWindow* window;
    QPoint point;
};

Spot spotOf(QWidget* widget, QPoint at) {
    settle();
    if (!widget || !widget->isVisible())
        throw std::runtime_error{"the control is not on the screen"};
    QWidget* window = widget->window();
    // QPoint{0, 0} counts as null, so it means the middle too; the point (1, 0) is taken as it is.
    return {window->windowHandle(), widget->mapTo(window, at.isNull() ? widget->rect().center() : at)};
}

QWindow* focusWindow() {
    settle();
    if (!QGuiApplication::focusWindow())
        throw std::runtime_error{"no window has the focus"};
    return QGuiApplication::focusWindow();
}

// In coordinates of the viewport, not of the table, so the clicks below must go to the viewport.
QPoint centreOf(const QTableView& table, int row, int column) {
    settle();
    return table.visualRect(table.model()->index(row, column)).center();
}

} // namespace

void click(QWidget* widget, QPoint at) {
    const Spot spot = spotOf(widget, at);
    QTest::mouseClick(spot.window, Qt::LeftButton, {}, spot.point);
    settle();
}

void doubleClick(QWidget* widget, QPoint at) {
    const Spot spot = spotOf(widget, at);
    QTest::mouseDClick(spot.window, Qt::LeftButton, {}, spot.point);
    settle();
}

QMenu* rightClick(QWidget* widget, QPoint at) {
    const Spot spot = spotOf(widget, at);
    QTest::mouseClick(spot.window, Qt::RightButton, {}, spot.point);
    settle();
    // A popup that is not a menu gives null as well.
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void choose(QMenu* menu, const QString& entry) {
    // A null menu counts as one without entries and ends in the same exception. The text must
    // match exactly, with any & that marks a hot key.
    for (QAction* action : menu ? menu->actions() : QList<QAction*>{}) {
        if (action->text() == entry)
            return click(menu, menu->actionGeometry(action).center());
    }
    throw std::runtime_error{"no menu offers " + entry.toStdString()};
}

void roll(QWidget* widget, int notches) {
    const Spot spot = spotOf(widget, {});
    // A notch is 120 units of angle, so two notches away from the user give 240.
    QWheelEvent wheel{spot.point,        spot.window->mapToGlobal(spot.point),
                      QPoint{},          QPoint{0, notches * QWheelEvent::DefaultDeltasPerStep},
                      Qt::NoButton,      Qt::NoModifier,
                      Qt::NoScrollPhase, false};
    QCoreApplication::sendEvent(spot.window, &wheel);
    settle();
}

void clickCell(QTableView& table, int row, int column) {
    click(table.viewport(), centreOf(table, row, column));
}

void doubleClickCell(QTableView& table, int row, int column) {
    doubleClick(table.viewport(), centreOf(table, row, column));
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(focusWindow(), key, modifiers);
    settle();
}

void type(const QString& text) {
    for (const QChar character : text) {
        if (character.unicode() < 0x80) {
            // The focus window is looked up anew for each character, since the one before may have
            // opened or closed a window.
            QTest::keyClick(focusWindow(), character.toLatin1());
        } else {
            QInputMethodEvent composed;
            composed.setCommitString(character);
            QCoreApplication::sendEvent(focusWindow()->focusObject(), &composed);
        }
    }
    settle();
}

bool waitUntil(const std::function<bool()>& condition) {
    // Gives up after 30 seconds.
    return QTest::qWaitFor(condition, 30'000);
}

} // namespace qn::user
