/*
 * Watches the dialog's window state through an event filter and undoes minimising.
 */
#include "core/ui/stays_up.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace qn {

StaysUp::StaysUp(QWidget& dialog) : QObject{&dialog}, dialog_(dialog) {
    dialog.installEventFilter(this);
}

bool StaysUp::eventFilter(QObject* /*watched*/, QEvent* event) {
    // The zero timer waits until the current event is done; the state is checked again since it
    // may have changed.
    if (event->type() == QEvent::WindowStateChange && dialog_.isMinimized())
        QTimer::singleShot(0, this, [this] {
            if (dialog_.isMinimized() && dialog_.isVisible())
                dialog_.setWindowState(dialog_.windowState() & ~Qt::WindowMinimized);
        });
    return false;
}

} // namespace qn
