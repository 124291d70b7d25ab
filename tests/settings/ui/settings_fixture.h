#pragma once

#include "settings/settings_fixture.h"
#include "support/forms/test_forms.h"

namespace qn {

/// The forms of the settings and the routines that they call, into the registry.
void addSettingsForms(Registry& registry);

/// Forms of the settings, with the tables that they open, each holding a row, and the routines that they call.
class SettingsTest : public FormsOver<SettingsTables> {
public:
    SettingsTest() { addSettingsForms(registry); }

    /// Turns the form to the page that holds the control and scrolls it into sight, so that a click can reach it.
    static void bringIntoSight(QWidget& control);
};

} // namespace qn
