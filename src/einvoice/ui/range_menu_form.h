#pragma once

#include "forms/ui/form/std_forms.h"

namespace qn {

/// `recpall2`: records a purchase of invoice numbers, and leads to the switch and the adjustment.
class RangeMenuForm : public StdForms {
public:
    explicit RangeMenuForm(Runtime& runtime);

private:
    Result<> build() override;
    Result<> purchase();
};

} // namespace qn
