/*
 * Extends an invoice fixture with the empty tables, registered procedures and settings that number
 * purchases need. The base is a template parameter, so inherited names need `this->` to be found.
 */
#pragma once

#include "core/settings_file.h"
#include "einvoice/fixture.h"
#include "einvoice/positions.h"
#include "einvoice/procedures.h"

namespace qn {

/// On 2024-02-29, with no purchase yet, over an `InvoiceFixture`.
template <typename Invoices>
class RangeFixture : public Invoices {
public:
    RangeFixture() {
        for (const char* table : {"rphead", "rphitem", "taxseqno", "serseqno"})
            this->makeTable(table);
        addInvoiceProcedures(this->registry);
        this->settings.setVariable("_xtoday", QDate{2024, 2, 29});
        this->settings.set(setting::defaultCompany, "A01");
        this->settings.set(setting::purchasePrefix, u'B');
    }

    // Loads the settings file afresh, so it shows what was saved, not what the runtime holds in
    // memory.
    QString savedPurchase() { return must(this->runtime.settingsFile().load()).settings.raw(setting::currentPurchase); }
};

using RangeTest = RangeFixture<InvoiceTest>;

} // namespace qn
