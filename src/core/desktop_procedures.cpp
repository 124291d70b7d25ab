/*
 * Plays a sound file that it finds through the runtime's paths, and opens either the page set-up
 * or the printer chooser, as one settings switch decides.
 */
#include "core/desktop_procedures.h"

#include "core/runtime.h"
#include "platform/base/tr.h"

namespace qn {

namespace {
struct DesktopProceduresTexts {
    Q_DECLARE_TR_FUNCTIONS(DesktopProceduresTexts)
};
} // namespace

Result<> bellbox(Runtime& runtime, const QString& file) {
    const std::optional<QString> sound = runtime.paths().find(file);
    // A name that is not found ends here, before the desktop is asked to play anything.
    if (!sound)
        return fail(Error::Missing, DesktopProceduresTexts::tr("%1: there is no such file").arg(file));
    return runtime.desktop().playSound(*sound);
}

void getPrn(Runtime& runtime) {
    if (runtime.settings().is(setting::printerList, '0'))
        runtime.desktop().setUpPage();
    else
        runtime.desktop().choosePrinter();
}

} // namespace qn
