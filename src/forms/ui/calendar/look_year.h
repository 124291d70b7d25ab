#pragma once

#include "forms/ui/lookup/look_up_form.h"

namespace qn {

/// The year picker, `lookyear`, over the field `yearno` of the cursor whose alias is its argument. It answers the
/// year, 0 when no row is current, and the empty text on cancel.
class LookYear : public LookUpForm {
public:
    explicit LookYear(Runtime& runtime);

private:
    Result<> build() override;
};

} // namespace qn
