#pragma once

#include "platform/base/result.h"

#include <functional>
#include <optional>

namespace qn {

class Runtime;

/// Why the user may not leave an entry yet.
struct Refusal {
    QString message;            ///< empty to refuse in silence
    std::function<void()> then; ///< runs once the user has read it
};

/// None lets the entry pass.
using Verdict = std::optional<Refusal>;

inline Verdict verdictOf(const Result<>& result) {
    return result ? Verdict{} : Refusal{result.error().message};
}

/// The stop box in which the entry controls speak.
void showEntryMessage(Runtime& runtime, const QString& text);

} // namespace qn
