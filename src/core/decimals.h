#pragma once

#include "core/settings.h"

namespace qn {

/// Decimal places of quantities, unit prices and amounts.
struct Decimals {
    int quantity = 0;
    int price = 0;
    int amount = 0;
    int foreignPrice = 0;
    int foreignAmount = 0;
};

/// Copies the places from the settings strings into `cQtydec`, `cPridec`, `cAmodec`, `cOpridec` and `cOamodec`, and
/// makes their pictures `cQtypic` and so on.
void loadDecimals(Settings& settings);
/// What those variables hold; 0 for one that is not set.
Decimals decimalsOf(const Settings& settings);

} // namespace qn
