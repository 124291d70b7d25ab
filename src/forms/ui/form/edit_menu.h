#pragma once

class QMenu;

namespace qn {

class StdForms;

/// Cut, copy, paste and select all, on the form's control that has the focus. It deletes itself when it closes.
QMenu* editMenu(StdForms& form);

} // namespace qn
