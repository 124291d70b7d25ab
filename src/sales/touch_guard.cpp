/*
 * Runs a touch unless another is still running, and reports its failure.
 */
#include "sales/touch_guard.h"

#include "core/messages.h"

#include <QScopedValueRollback>

namespace qn::sales {

bool TouchGuard::run(Runtime& runtime, const std::function<Result<>()>& touch) {
    if (busy_)
        return false;
    // Held until after the message box, during which further touches can arrive.
    const QScopedValueRollback running{busy_, true};
    const Result<> done = touch();
    if (!done)
        msgbox(runtime, "S " + done.error().message);
    return done.has_value();
}

} // namespace qn::sales
