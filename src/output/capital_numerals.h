#pragma once

#include "platform/base/decimal.h"
#include "platform/base/result.h"

namespace qn {

/// The amount, rounded to whole units, as "貳仟參佰肆拾伍圓整". Zeros are left out. More than eight digits are refused.
Result<QString> capprice(Decimal amount);

} // namespace qn
