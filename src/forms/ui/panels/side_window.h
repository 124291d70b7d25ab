#pragma once

class QString;
class QWidget;

namespace qn {

class StdForms;

/// Shows something that is only to be looked at, in a modal window in the form's colours with a close box, and waits
/// until that is closed. It takes over the widget.
void showBeside(StdForms& form, const QString& caption, QWidget* content);

} // namespace qn
