#pragma once

#include <QVariant>

namespace qn {

class Runtime;

/// In the form modes 1 (new) and 3 (edit), follows the key code 13 (Enter) with a Down for the focused control.
void appendkey(int keycode, int mode);

/// Cut, copy, paste and select all for the focused control, at the mouse pointer. Returns when the menu has closed.
void tool_menu_model(const Runtime& runtime);

/// The property that a path such as "cmdmenu1.savebtn.enabled" names on the active form, in any case; false when
/// it names none.
QVariant isSenabled(const QString& path);

} // namespace qn
