#pragma once

#include "core/prompts.h"
#include "platform/base/result.h"

namespace qn {

class Runtime;

/// The first character is the kind, and the rest is shown: S information, W stop, X OK or cancel, Y yes or no,
/// Z yes, no or cancel, R retry or cancel, I abort, retry or ignore, D a wait window that waits for a key, C one that
/// does not. Any other kind shows nothing. For `unattended` see `Box`.
Answer msgbox(Runtime& runtime, const QString& text, Answer unattended = Answer::None);
/// In the language in force; both texts begin with their kind.
Answer msgbox(Runtime& runtime, const QString& chinese, const QString& english);

/// Shows a failure in a stop box; true when there was none.
bool succeeded(Runtime& runtime, const Result<>& result);

/// For a failure that must not hold up unattended work: one line on standard error.
void reportQuietly(const Error& error);

} // namespace qn
