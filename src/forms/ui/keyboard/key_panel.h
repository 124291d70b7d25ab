#pragma once

#include "forms/keyboard/keys.h"

#include <functional>

class QPushButton;
class QWidget;

namespace qn {

/// A key leaves the focus, and so the caret and the selection, in the box that is typed in.
QPushButton* keyButton(const QString& name, const QString& caption, std::function<void()> touch);
/// Shows the text as it is.
void setKeyCaption(QPushButton& key, const QString& caption);

/// "Container<n>", with the keys "Shape1" to "Shape62".
QWidget* keyPanel(keyboard::Panel panel, const std::function<void(const keyboard::Key&)>& touch);

} // namespace qn
