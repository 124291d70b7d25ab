#pragma once

#include "forms/ui/form/std_forms.h"

namespace qn {

class OpKey;
class STextBox;

/// `setunimark`: the link settings of the 汎宇 platform, which the range fetch hands to its client.
class UniLinkForm : public StdForms {
public:
    explicit UniLinkForm(Runtime& runtime);

private:
    Result<> build() override;
    Result<> save();

    OpKey* production_ = nullptr;
    STextBox* sellerId_ = nullptr;
    STextBox* posId_ = nullptr;
    STextBox* posSerial_ = nullptr;
};

} // namespace qn
