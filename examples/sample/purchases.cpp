/*
 * Records two purchases of invoice numbers, AB and AC, and makes the first the current one.
 */
#include "einvoice/ranges/purchases.h"

#include "core/runtime.h"
#include "einvoice/positions.h"
#include "sample/sample.h"

namespace qn::sample {

Result<> addPurchases(Runtime& runtime) {
    runtime.settings().set(setting::defaultCompany, companyCode);
    runtime.settings().set(setting::purchasePrefix, u'A');
    const QString inUse = TRY(recordPurchase(runtime, {"AB", "00000000", "00000049"}));
    // This is the last number that addInvoices() uses under AB; the two must change together.
    TRY(adjustPurchase(runtime, inUse, "00000009"));
    TRY(recordPurchase(runtime, {"AC", "00000050", "00000099"}));
    return switchPurchase(runtime, inUse);
}

} // namespace qn::sample
