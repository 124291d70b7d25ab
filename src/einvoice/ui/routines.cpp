#include "einvoice/ui/routines.h"

#include "core/registry.h"
#include "einvoice/ranges/serials.h"
#include "einvoice/recptranxml.h"
#include "einvoice/scheduler.h"
#include "einvoice/ui/current_purchase_form.h"
#include "einvoice/ui/manual_turn_form.h"
#include "einvoice/ui/purchase_look_ups.h"
#include "einvoice/ui/range_entry_form.h"
#include "einvoice/ui/range_menu_form.h"
#include "einvoice/ui/scheduler_form.h"

namespace qn {
namespace {

Result<Value> runWriter(Runtime& runtime, const Arguments& arguments) {
    TRY(recptranxml(runtime, textArgument(arguments, 0), textArgument(arguments, 1)));
    return "1";
}

Result<Value> runTerminate(Runtime& runtime, const Arguments& /*arguments*/) {
    TRY(terminate(runtime));
    return Value{};
}

std::optional<SerialUse> serialUseOf(const QString& type) {
    for (const SerialUse use : {SerialUse::Peek, SerialUse::Take, SerialUse::GiveBack})
        if (type == QChar{static_cast<char16_t>(use)})
            return use;
    return {};
}

Result<Value> runCounter(Runtime& runtime, const Arguments& arguments) {
    const auto text = [&](std::size_t index) { return textArgument(arguments, index); };
    const std::optional<SerialUse> use = serialUseOf(text(3));
    if (!use)
        return false;
    return TRY(getbotno(runtime, text(0), text(1), text(2), *use, text(4)));
}

Result<Value> runDailyCounter(Runtime& runtime, const Arguments& arguments) {
    const SerialUse use = serialUseOf(textArgument(arguments, 1)).value_or(SerialUse::Peek);
    return TRY(getserno(runtime, textArgument(arguments, 0), use));
}

} // namespace

void addInvoiceRoutines(Registry& registry) {
    registry.add(formRoutine<SchedulerForm>(schedulerName, "自動轉檔處理"));
    registry.add({.name = "recptranxml", .run = runWriter, .answerOnFailure = "0"});
    registry.add({.name = "terminate", .run = runTerminate});
    registry.add(formRoutine<ManualTurnForm>("erecpup1", "發票上傳作業"));

    registry.add(formRoutine<RangeMenuForm>("recpall2", "發票管理視窗"));
    registry.add(formRoutine<RangeEntryForm>("recpadd"));
    registry.add(formRoutine<CurrentPurchaseForm>("recpseqset"));
    registry.add({"lookrecpseq", Routine::Form, lookrecpseq});
    registry.add({"seekrecpseq", Routine::Form, seekrecpseq});
    registry.add({.name = "getbotno", .run = runCounter});
    registry.add({.name = "getserno", .run = runDailyCounter});
}

} // namespace qn
