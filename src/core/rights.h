#pragma once

#include "core/settings.h"

#include <optional>

namespace qn {

// A rights string has a '1' (allowed) or '0' for each action of a form. These give none when no text is set there.
/// From `_xur`, of 60 menu columns by 200 rows.
std::optional<QString> menuRights(const Settings& settings, int column, int row);
/// From the first row of `_xurt` for that function number.
std::optional<QString> treeRights(const Settings& settings, int function);

/// True when rights are checked and opening the form at that place of the menu is withheld.
bool isgetright(const Settings& settings, int column, int row);

} // namespace qn
