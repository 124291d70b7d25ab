#pragma once

#include "core/registry.h"
#include "forms/form_properties.h"

namespace qn {

class Settings;

/// From the arguments (menu column, row) or (function number, 0); with any others, all is allowed.
void takeRights(FormProperties& form, const Settings& settings, const Arguments& arguments);

/// Asks the server for the highest key, for `pDispkey`. None when it gives no row.
Result<std::optional<Value>> lastKey(Runtime& runtime, const FormProperties& form);
/// Fails when the records are kept by company (`_xcpymk` 1) and none is chosen in `_xStitleno`.
Result<> checkCompanyChosen(const Runtime& runtime);
/// The main view, then the item views.
Result<> requeryViews(Runtime& runtime, const FormProperties& form);

/// Notes in the change log, where one is kept, that the form was entered.
void logEntry(Runtime& runtime, const QString& caption);

} // namespace qn
