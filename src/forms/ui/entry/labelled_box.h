#pragma once

#include "forms/ui/entry/entry_box.h"
#include "forms/ui/form/slabel.h"

namespace qn {

/// A caption and an entry box side by side.
class LabelledBox : public QWidget {
public:
    SLabel* const Label1;
    EntryBox* const Text1;

protected:
    LabelledBox(StdForms& form, const QString& caption, EntryBehaviour::Pieces pieces);
};

} // namespace qn
