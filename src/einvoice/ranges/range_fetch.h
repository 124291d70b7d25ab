#pragma once

#include "einvoice/platforms/waiting.h"
#include "einvoice/ranges/number_range.h"

#include <optional>

namespace qn {

class Runtime;
class Settings;

/// Whether ranges may come from the platform only, and not be typed.
bool isTypingLocked(const Settings& settings);

/// Asks the platform of the upload interface for a range of today's period. None when that interface hands out no
/// ranges, or after telling the user that the fetch failed; the reason then goes to standard error.
std::optional<NumberRange> fetchRange(Runtime& runtime, std::chrono::milliseconds patience = platformPatience);

} // namespace qn
