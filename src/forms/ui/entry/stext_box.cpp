/*
 * Fills an entry box, sets its mask and wires its double click to the phrase picker or else the
 * date picker, by the flags at that moment.
 */
#include "forms/ui/entry/stext_box.h"

#include "forms/ui/entry/pickers.h"

namespace qn {

STextBox::STextBox(StdForms& form, const Value& value, const QString& mask) : EntryBox{form, EntryBehaviour::All} {
    setValue(value);
    setMask(mask);
    behaviour().wantsPhonetic = [this] { return pimemode7; };
    behaviour().onPick = [this] {
        if (penablephrase)
            pickPhrase(*this, *this, {pselectcap});
        else if (penablecalendar)
            pickDate(*this, pcalenform);
    };
}

} // namespace qn
