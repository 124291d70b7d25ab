#pragma once

#include "platform/base/result.h"

namespace qn {

class Runtime;

/// Opens the script `prg/NAME.js` in the form `prgedit`, and waits until that closes. One that does not exist opens
/// empty, and is made only when the user saves. To check it afterwards, see `compileProgram`.
Result<> editProgram(Runtime& runtime, const QString& name);

/// The standard adjustment form: the same editor, on a form's start-up hook.
Result<> scr_stdadj(Runtime& runtime, const QString& cAdjPrgname);

} // namespace qn
