#pragma once

#include "forms/ui/entry/choices.h"
#include "forms/ui/form/buttons.h"

namespace qn {

/// Where a report goes: to the printer, the screen or a file.
class PChoiceP : public QWidget {
public:
    explicit PChoiceP(StdForms& form);

    OpKey* const devset;     ///< its value is a `run_code`
    SCmdBtn* const goprnbtn; ///< the host gives it its click
    SCmdBtn* const prnsetbtn;
    SCmdBtn* const exitbtn;
};

} // namespace qn
