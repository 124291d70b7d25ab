#pragma once

#include <QPoint>
#include <QString>

#include <functional>

class QMenu;
class QTableView;
class QWidget;

/// The user's hands. Events enter through the window, as the window system's do: they move the focus, meet hot keys,
/// and do not reach a window that a modal one blocks. Each call returns when the events it caused are dealt with.
namespace qn::user {

/// In the middle, unless a point of the widget is given.
void click(QWidget* widget, QPoint at = {});
void doubleClick(QWidget* widget, QPoint at = {});
/// Gives the menu that opened; null when none did.
QMenu* rightClick(QWidget* widget, QPoint at = {});
/// Clicks the entry with this text.
void choose(QMenu* menu, const QString& entry);
/// Positive notches roll away from the user.
void roll(QWidget* widget, int notches);
void clickCell(QTableView& table, int row, int column);
void doubleClickCell(QTableView& table, int row, int column);

// These go to whatever has the focus.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
/// ASCII as keys; anything else as an input method commits it.
void type(const QString& text);

/// Lets the event loop run until the condition holds; false after a long while.
bool waitUntil(const std::function<bool()>& condition);

} // namespace qn::user
