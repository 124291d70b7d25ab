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

/// Gives the captions one width, so that boxes under one another line up.
void alignCaptions(const std::vector<LabelledBox*>& boxes);

} // namespace qn
