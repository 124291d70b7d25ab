#pragma once

#include "support/forms/test_forms.h"

namespace qn {

/// Forms of the settings, with the tables that they open, each holding a row, and the routines that they call.
class SettingsTest : public FormTest {
public:
    SettingsTest();

    /// Turns the form to the page that holds the control and scrolls it into sight, so that a click can reach it.
    static void bringIntoSight(QWidget& control);
};

} // namespace qn
