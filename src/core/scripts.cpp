/*
 * Defines the functions that a script can call, each a thin wrapper that reads its arguments by
 * position and calls the runtime's own function. A missing argument becomes an empty value or 0
 * and is not an error.
 */
#include "core/scripts.h"

#include "core/look_ups.h"
#include "core/messages.h"
#include "core/runtime.h"
#include "platform/script/script_engine.h"

#include <utility>

namespace qn {
namespace {

int wholeArgument(const Arguments& arguments, std::size_t index) {
    // A number that has no integer form becomes 0, just as a missing one does.
    return static_cast<int>(numberArgument(arguments, index).toInteger().value_or(0));
}

} // namespace

void offerRuntime(ScriptEngine& engine, Runtime& runtime) {
    engine.define("msgbox", [&runtime](const Arguments& given) {
        // The script gets the number of the button, such as 6 for Yes.
        return Value{std::to_underlying(msgbox(runtime, textArgument(given, 0)))};
    });
    engine.define("getfldname", [&runtime](const Arguments& given) {
        // The first argument is passed on as a value with its type kept; the other three are
        // turned into texts.
        return getfldname(runtime, given.empty() ? Value{} : given[0], textArgument(given, 1), textArgument(given, 2),
                          textArgument(given, 3));
    });
    engine.define("getmark", [&runtime](const Arguments& given) {
        return Value{runtime.settings().getmark(wholeArgument(given, 0), wholeArgument(given, 1))};
    });
    engine.define("get2mark", [&runtime](const Arguments& given) {
        return Value{runtime.settings().get2mark(wholeArgument(given, 0), wholeArgument(given, 1))};
    });
    engine.define("getNmark", [&runtime](const Arguments& given) {
        return Value{
            runtime.settings().getNmark(textArgument(given, 0), wholeArgument(given, 1), wholeArgument(given, 2))};
    });
}

} // namespace qn
