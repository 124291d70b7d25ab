#pragma once

#include "core/settings.h"
#include "platform/base/result.h"

class QJsonObject;

namespace qn {

// Texts, numbers and logicals are JSON's own, a date is {"date": "2024-05-17"}, an array is a list of lists.
/// Leaves out the variables that have no value.
QJsonObject toJson(const Settings& settings);
/// The error names the variable whose value is of no such form.
Result<Settings> settingsFromJson(const QJsonObject& json);

} // namespace qn
