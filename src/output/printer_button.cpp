/*
 * Opens the desktop's page set-up or runs the program `setprinter`, as one switch in the settings
 * decides.
 */
#include "output/printer_button.h"

#include "core/messages.h"
#include "core/runtime.h"

namespace qn {

void pressPrinterSetUp(Runtime& runtime) {
    if (!runtime.settings().isOn(setting::ownPrinterSetUp))
        runtime.desktop().setUpPage();
    else if (const Result<Value> ran = runtime.run("setprinter"); !ran)
        succeeded(runtime, fail(ran.error()));
}

} // namespace qn
