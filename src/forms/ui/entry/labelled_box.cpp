/*
 * Has the form create a caption and an entry box, and sets them in one row with a stretch behind
 * them.
 */
#include "forms/ui/entry/labelled_box.h"

#include "forms/ui/form/std_forms.h"
#include "forms/ui/look/layouts.h"

#include <QBoxLayout>

namespace qn {

LabelledBox::LabelledBox(StdForms& form, const QString& caption, EntryBehaviour::Pieces pieces)
    : QWidget{&form}, Label1(form.label("Label1", caption)), Text1(form.add<EntryBox>("Text1", pieces)) {
    setLayout(layout::row({Label1, Text1, layout::stretch}));
}

} // namespace qn
