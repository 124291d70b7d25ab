#pragma once

#include "core/messages.h"

namespace qn {

/// Whether it succeeded; a failure is shown to the user first.
template <typename T>
bool shown(Runtime& runtime, const Result<T>& result) {
    if (result)
        return true;
    succeeded(runtime, Result<>{std::unexpected(result.error())});
    return false;
}

} // namespace qn
