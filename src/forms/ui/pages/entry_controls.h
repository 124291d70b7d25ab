#pragma once

#include "forms/pages/page.h"
#include "platform/base/result.h"

class QWidget;

namespace qn::page {

struct Control {
    Control(QWidget* control) : control(control), whole(control) {}
    Control(QWidget* control, QWidget* whole) : control(control), whole(whole) {}

    QWidget* control; ///< has the entry's name, and its value
    QWidget* whole;   ///< for the layout: the control with its pictures, if it has any
};

/// For any entry but `Words`. A setting is not loaded yet.
Result<Control> makeControl(SettingsForm& form, const Entry& entry);

} // namespace qn::page
