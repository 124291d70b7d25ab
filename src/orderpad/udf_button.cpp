/*
 * Turns a button name such as "Pay" into the script name "Pay_click" and runs that script in an
 * engine of its own, with the runtime offered before the run.
 */
#include "orderpad/udf_button.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "core/scripts.h"
#include "platform/base/text.h"
#include "platform/script/script_engine.h"

namespace qn::orderpad {

void clickUdfButton(Runtime& runtime, const QString& buttonName) {
    const QString program = trim(buttonName) + "_click";
    const Result<std::optional<QString>> script = findScript(runtime.paths(), program);
    if (script && *script) {
        ScriptEngine engine;
        offerRuntime(engine, runtime);
        const Result<Value> ran = engine.runFile(**script);
        if (ran)
            return;
        // A failed run goes on to the same box as a missing script.
        reportQuietly(ran.error());
    }
    msgbox(runtime, "W程式檔" + program + "未建立,請先建立!",
           "WThe program " + program + " does not exist; make it first!");
}

} // namespace qn::orderpad
