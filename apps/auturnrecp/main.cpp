/*
 * Starts the program, archives the change log, and then runs the scheduler when the settings ask
 * for it. A failure of the start or of the scheduler travels up as a `Result` and becomes the exit
 * status in `main`, while a failed archive is shown and passed over.
 */
#include "common/program.h"
#include "common/routines.h"
#include "core/change_log.h"
#include "core/messages.h"
#include "core/ui/main_window.h"
#include "einvoice/ui/routines.h"

namespace qn {
namespace {

Result<> runMainProgram(Program& program) {
    // An ended start counts as success, so the exit status is 0.
    if (TRY(program.start()) == AfterStart::End)
        return {};
    Runtime& runtime = program.runtime();
    const MainWindow window{runtime};

    // The log can wait for another start; the invoices cannot.
    if (const Result<> archived = archiveLog(runtime); !archived)
        msgbox(runtime, u'W' + archived.error().message, Answer::Ok);

    if (runtime.settings().isOn(setting::schedulerOn) && runtime.settings().is(setting::schedulerMode, '0'))
        TRY(program.run({Command::Verb::Do, {schedulerName}}));
    return {};
}

} // namespace
} // namespace qn

int main() {
    qn::keepMemoryPrivate();
    qn::Program program{"auturnrecp", qn::Program::Kind::Windows, qn::allRoutines()};
    return program.exitStatus(qn::runMainProgram(program));
}
