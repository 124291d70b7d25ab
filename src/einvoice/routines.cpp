#include "einvoice/routines.h"

#include "core/registry.h"
#include "einvoice/recptranxml.h"
#include "einvoice/scheduler.h"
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

} // namespace

void addInvoiceRoutines(Registry& registry) {
    registry.add(formRoutine<SchedulerForm>(schedulerName, "自動轉檔處理"));
    registry.add({.name = "recptranxml", .run = runWriter, .answerOnFailure = "0"});
    registry.add({.name = "terminate", .run = runTerminate});
}

} // namespace qn
