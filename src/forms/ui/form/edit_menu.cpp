/*
 * Builds a menu whose entries send Ctrl+X, C, V or A as a key press to the control that has the
 * form's focus when the entry is chosen. If none has it, nothing happens. Each call makes a new
 * menu, and showing it is left to the caller.
 */
#include "forms/ui/form/edit_menu.h"

#include "core/runtime.h"
#include "forms/ui/form/std_forms.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

namespace qn {

QMenu* editMenu(StdForms& form) {
    static constexpr struct {
        const char* caption;
        const char* english;
        const char* icon;
        Qt::Key key;
    } actions[] = {
        {"剪  下", "Cut", "edit-cut", Qt::Key_X},
        {"複  製", "Copy", "edit-copy", Qt::Key_C},
        {"貼 上", "Paste", "edit-paste", Qt::Key_V},
        {"全 選", "Select all", "edit-select-all", Qt::Key_A},
    };
    // As a child of the form, a menu that is never shown is deleted with the form.
    auto* menu = new QMenu{&form};
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const auto& action : actions) {
        // As keys, they reach every kind of control and meet its gate and limits.
        menu->addAction(QIcon::fromTheme(action.icon), form.runtime().text(action.caption, action.english), &form,
                        [&form, key = action.key] {
                            // The event can live on the stack because `sendEvent` delivers it
                            // before returning.
                            QKeyEvent press{QEvent::KeyPress, key, Qt::ControlModifier};
                            if (QWidget* focused = form.focusWidget())
                                QCoreApplication::sendEvent(focused, &press);
                        });
    }
    return menu;
}

} // namespace qn
