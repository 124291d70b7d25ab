#pragma once

#include "platform/base/result.h"

#include <functional>

namespace qn {
class Runtime;
}

namespace qn::sales {

/// Lets the touches of one screen run one at a time. Events get through while a touch waits for the scale, the server
/// or a message box, and a second touch would then work on a document that is half changed.
class TouchGuard {
public:
    /// Ignores a touch that comes during another. A failure is shown to the user. True when it ran and did not fail.
    bool run(Runtime& runtime, const std::function<Result<>()>& touch);

private:
    bool busy_ = false;
};

} // namespace qn::sales
