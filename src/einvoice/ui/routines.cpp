/*
 * Registers the module's forms and look-ups under the names they are called by, after its
 * procedures.
 */
#include "einvoice/ui/routines.h"

#include "core/registry.h"
#include "einvoice/procedures.h"
#include "einvoice/ui/current_purchase_form.h"
#include "einvoice/ui/manual_turn_form.h"
#include "einvoice/ui/purchase_look_ups.h"
#include "einvoice/ui/range_entry_form.h"
#include "einvoice/ui/range_menu_form.h"
#include "einvoice/ui/scheduler_form.h"

namespace qn {

void addInvoiceRoutines(Registry& registry) {
    addInvoiceProcedures(registry);
    // SchedulerForm passes the same constant to its base, which keeps both names equal.
    registry.add(formRoutine<SchedulerForm>(schedulerName, "自動轉檔處理"));
    registry.add(formRoutine<ManualTurnForm>("erecpup1", "發票上傳作業"));

    registry.add(formRoutine<RangeMenuForm>("recpall2", "發票管理視窗"));
    registry.add(formRoutine<RangeEntryForm>("recpadd"));
    registry.add(formRoutine<CurrentPurchaseForm>("recpseqset"));
    // These are plain functions that run their own dialog, so they need no formRoutine.
    registry.add({"lookrecpseq", Routine::Form, lookrecpseq});
    registry.add({"seekrecpseq", Routine::Form, seekrecpseq});
}

} // namespace qn
