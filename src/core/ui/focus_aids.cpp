/*
 * Helps with whatever control or form is active at the moment of the call, without the caller
 * holding a pointer to it. `appendkey` and `tool_menu_model` start from the focused widget,
 * `isSenabled` from the active window, and controls, slots and properties are found by name
 * through Qt's meta-object system.
 */
#include "core/ui/focus_aids.h"

#include "core/runtime.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaProperty>
#include <QPointer>

#include <array>

namespace qn {
namespace {

constexpr int enterKey = 13;
constexpr int newMode = 1;
constexpr int editMode = 3;

struct EditCommand {
    const char* chinese;
    const char* english;
    const char* slot;
};

constexpr std::array editCommands{
    EditCommand{"剪  下", "Cut", "cut"},
    EditCommand{"覆  製", "Copy", "copy"},
    EditCommand{"貼 上", "Paste", "paste"},
    EditCommand{"全 選", "Select All", "selectAll"},
};

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Searches all levels below the parent, so a path may leave out containers in between. The first
// match wins.
const QObject* descendant(const QObject& parent, const QString& name) {
    for (const QObject* child : parent.findChildren<QObject*>())
        if (sameName(child->objectName(), name))
            return child;
    return nullptr;
}

// `QObject::property` wants the exact spelling, so the names are listed and compared without case
// first. Dynamic properties come before declared ones.
QVariant propertyOf(const QObject& object, const QString& name) {
    QByteArrayList names = object.dynamicPropertyNames();
    for (int i = 0; i < object.metaObject()->propertyCount(); ++i)
        names << object.metaObject()->property(i).name();
    for (const QByteArray& property : names)
        if (sameName(property, name))
            return object.property(property);
    return false;
}

} // namespace

void appendkey(int keycode, int mode) {
    QWidget* control = QApplication::focusWidget();
    if (!control || keycode != enterKey || (mode != newMode && mode != editMode))
        return;
    // Posted events are handled after the current one, and the event queue takes ownership of
    // them, hence `new`.
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QApplication::postEvent(control, new QKeyEvent{type, Qt::Key_Down, Qt::NoModifier});
}

void tool_menu_model(const Runtime& runtime) {
    // Turns null if the control is destroyed while the menu is open.
    const QPointer<QWidget> control = QApplication::focusWidget();
    QMenu menu;
    for (const EditCommand& command : editCommands) {
        QAction* action = menu.addAction(runtime.text(command.chinese, command.english), [control, command] {
            if (control)
                QMetaObject::invokeMethod(control, command.slot);
        });
        // Offers only what the control has as a slot without arguments: a `QLineEdit` has "cut()",
        // a `QPushButton` does not.
        action->setEnabled(control && control->metaObject()->indexOfMethod(QByteArray{command.slot}.append("()")) >= 0);
    }
    menu.exec(QCursor::pos());
}

// For "cmdmenu1.savebtn.enabled" it finds cmdmenu1, then savebtn below it, and reads "enabled". A
// path without dots reads the active window itself.
QVariant isSenabled(const QString& path) {
    QStringList names = path.split(u'.');
    const QString property = names.takeLast();
    const QObject* object = QApplication::activeWindow();
    for (const QString& name : names)
        if (object)
            object = name.isEmpty() ? nullptr : descendant(*object, name);
    return object ? propertyOf(*object, property) : false;
}

} // namespace qn
