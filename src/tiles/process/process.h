#pragma once

#include "tiles/host.h"

namespace qn {
class Runtime;
}

namespace qn::tiles {

/// Where `thobjpr`, the tile of process goods, finds its switches.
struct ProcessProfile {
    Switch priceRule{Mark::Six, 352};
    Switch standardCost{Mark::One, 328}; ///< '1': `scost`
    Switch accumulate{Mark::Six, 333};
    Switch ownForm{Mark::Seven, 26}; ///< '0': `prbom1`, else `prbom1k`
    Switch perGoodsTax{Mark::Six, 351};
    Switch displayOn{Mark::Six, 64};
    Switch displayModel{Mark::Six, 67}; ///< '0': the goods line, else price and total
    Switch endClick{Mark::Six, 377};
};

/// The touch of `thobjpr`: an ordinary goods as one line, a process goods as a group of its line and the options
/// that the user chose. It fails, after its message, when a statement on the server fails.
Result<> touchProcess(Runtime& runtime, Host& host, const QString& pgoodno, const ProcessProfile& profile = {});

} // namespace qn::tiles
