#pragma once

#include "platform/base/result.h"

namespace qn {
class Runtime;
}

namespace qn::retail {

/// The folder of the shop's own tables, made with its sample goods when it is not there. It lies before the company's
/// data on the search path while the screen is open, so that `goods` is the shop's.
Result<QString> shopFolder(Runtime& runtime);

} // namespace qn::retail
