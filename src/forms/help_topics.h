#pragma once

#include "platform/base/result.h"

namespace qn {

class Runtime;

/// The field `details` of the row of `helpqn` whose `topic` is this one, in any case. The error is the text to show.
Result<QString> helpTopic(Runtime& runtime, const QString& topic);

} // namespace qn
