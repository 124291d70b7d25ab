/*
 * Makes four invoice functions callable by name through the registry. Each wrapper picks its
 * arguments by position, converts the type of a serial request where there is one, and turns the
 * outcome into a Value.
 */
#include "einvoice/procedures.h"

#include "core/registry.h"
#include "einvoice/ranges/serials.h"
#include "einvoice/recptranxml.h"
#include "einvoice/scheduler.h"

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

// Compares with the enum's own characters, so "1" gives Take, while a blank or "3" gives nothing
// and leaves the choice to the caller.
std::optional<SerialUse> serialUseOf(const QString& type) {
    for (const SerialUse use : {SerialUse::Peek, SerialUse::Take, SerialUse::GiveBack})
        if (type == QChar{static_cast<char16_t>(use)})
            return use;
    return {};
}

Result<Value> runCounter(Runtime& runtime, const Arguments& arguments) {
    const auto text = [&](std::size_t index) { return textArgument(arguments, index); };
    const std::optional<SerialUse> use = serialUseOf(text(3));
    // An unknown type answers false and touches no counter; it is not an error.
    if (!use)
        return false;
    return TRY(getbotno(runtime, text(0), text(1), text(2), *use, text(4)));
}

Result<Value> runDailyCounter(Runtime& runtime, const Arguments& arguments) {
    // Here an unknown type falls back to a peek, which stores nothing.
    const SerialUse use = serialUseOf(textArgument(arguments, 1)).value_or(SerialUse::Peek);
    return TRY(getserno(runtime, textArgument(arguments, 0), use));
}

} // namespace

void addInvoiceProcedures(Registry& registry) {
    registry.add({.name = "recptranxml", .run = runWriter, .answerOnFailure = "0"});
    registry.add({.name = "terminate", .run = runTerminate});
    registry.add({.name = "getbotno", .run = runCounter});
    registry.add({.name = "getserno", .run = runDailyCounter});
}

} // namespace qn
