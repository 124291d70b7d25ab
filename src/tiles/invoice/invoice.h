#pragma once

#include "tiles/host.h"

namespace qn {
class Runtime;
}

namespace qn::tiles {

/// Where `thobjtax`, the tile of the invoice-entry screen, finds its switches: those that the system settings edit.
struct InvoiceProfile {
    Switch perGoodsTax{Mark::Two, 339}; ///< '!'
    Switch foreignCurrency{Mark::Two, 340};
    Switch converted{Mark::Two, 344}; ///< '1': the list price by the exchange rate
    Switch displayOn{Mark::One, 341};
    Switch displayModel{Mark::One, 344};
    Switch digitValue{Mark::One, 345};
};

inline const QString taxedKind = "應稅";

/// The touch of `thobjtax`: a line of one at the list price on the open invoice. It fails, after its message, when a
/// statement on the server fails.
Result<> touchInvoice(Runtime& runtime, Host& host, const QString& pgoodno, const InvoiceProfile& profile = {});

} // namespace qn::tiles
