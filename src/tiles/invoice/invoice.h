#pragma once

#include "tiles/host.h"

namespace qn {
class Runtime;
}

namespace qn::tiles {

/// Where `thobjtax`, the tile of the invoice-entry screen, finds its switches: those that the system settings edit.
struct InvoiceProfile {
    Switch perGoodsTax = setting::taxByGoods;
    Switch foreignCurrency = setting::foreignCurrency;
    Switch converted = setting::convertedPrice;
    Switch displayOn = setting::customerDisplay;
    Switch displayModel = setting::customerDisplayModel;
    Switch digitValue = setting::customerDisplayValue;
};

inline const QString taxedKind = "應稅";

/// The touch of `thobjtax`: a line of one at the list price on the open invoice. It fails, after its message, when a
/// statement on the server fails.
Result<> touchInvoice(Runtime& runtime, Host& host, const QString& pgoodno, const InvoiceProfile& profile = {});

} // namespace qn::tiles
