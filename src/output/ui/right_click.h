#pragma once

#include <functional>

class QWidget;

namespace qn {

/// Makes a right click on the widget, or the menu key in it, do this in place of opening a menu.
void onRightClick(QWidget& widget, std::function<void()> action);

} // namespace qn
