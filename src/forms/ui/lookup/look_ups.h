#pragma once

#include "forms/ui/lookup/look_up_form.h"

// The look-ups that the entry boxes name by default.
namespace qn {

LookUp customerLookUp(const Runtime& runtime);
/// Over the whole table `phrase`.
LookUp phraseLookUp(const Runtime& runtime);
/// Over the cursor whose alias is the fourth argument.
LookUp phraseList(const Runtime& runtime);

} // namespace qn
