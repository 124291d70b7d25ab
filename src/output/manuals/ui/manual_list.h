#pragma once

#include "forms/ui/lookup/look_up_form.h"

namespace qn {

/// `lookpdf`: answers the file name of one of the manuals, or the empty text.
class ManualList : public LookUpForm {
public:
    explicit ManualList(Runtime& runtime);

private:
    Result<> build() override;
};

} // namespace qn
