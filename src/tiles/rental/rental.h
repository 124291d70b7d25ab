#pragma once

#include "sales/displays.h"
#include "tiles/host.h"

namespace qn {
class Runtime;
}

namespace qn::tiles {

/// Where `thobjr`, the rental tile, finds its switches.
struct RentalProfile {
    Switch levelPrices{Mark::One, 336}; ///< '0': the list price for all
    Switch displayOn{Mark::Six, 80};
    Switch displayModel{Mark::Six, 83};
    Switch digitValue = setting::disp8Value;
    Switch endClick{Mark::Six, 264};
};

/// The touch of `thobjr`: one rental line a touch on the host's `rent_v` and `rentitem_v`.
Result<> touchRental(Runtime& runtime, Host& host, const QString& pgoodno, const RentalProfile& profile = {});

} // namespace qn::tiles
