#pragma once

#include "platform/base/result.h"

namespace qn {
class Runtime;
}

namespace qn::restaurant {

/// The sample menu, with sizes, seasonings, set meals, tastes and a promotion, and two floors of tables. A table
/// that is there already is left as it is, so the restaurant keeps its state from one start to the next.
Result<> makeRestaurantTables(Runtime& runtime);

/// The settings under which the example runs: decimals 0, the customer's rate on each line, tax on "三聯", the
/// timed promotion price, operators from the login, and the two-level pad's flavour sets, scale and paired promotions.
/// A station is a desktop one unless its settings file gives `_xMobilemark`.
void useRestaurantSettings(Runtime& runtime);

} // namespace qn::restaurant
