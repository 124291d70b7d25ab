/*
 * Labels that show any markup in a caption as typed, and can be restyled in size and colour as
 * headings.
 */
#include "forms/ui/form/slabel.h"

#include "forms/ui/form/std_forms.h"
#include "forms/ui/look/look.h"

namespace qn {

SLabel::SLabel(StdForms& form, const QString& caption) : QLabel{caption, &form} {
    setTextFormat(Qt::PlainText);
}

SLabel* SLabel::asHeading() {
    setFontSize(*this, 22, true);
    setForeColor(*this, look::accent.darker(125));
    return this;
}

} // namespace qn
