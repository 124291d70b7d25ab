/*
 * Builds a labelled entry box whose double click opens one picker at most: the first one enabled,
 * in the order that `pick` tests. The flags are read at the click, so they may still change after
 * construction.
 */
#include "forms/ui/entry/get_key.h"

#include "forms/ui/entry/pickers.h"
#include "platform/base/text.h"

namespace qn {

GetKey::GetKey(StdForms& form, const QString& caption, const Value& value)
    : LabelledBox{form, caption, EntryBehaviour::All} {
    Text1->setValue(value);
    Text1->behaviour().wantsPhonetic = [this] { return pimemode7; };
    Text1->behaviour().onPick = [this] { pick(); };
}

void GetKey::pick() {
    if (penablephrase)
        pickPhrase(*Text1, *this, {Label1->text(), false, [this] { return reference(); }});
    else if (penablecalendar)
        pickDate(*Text1, pcalenform);
    else if (penablephoto)
        pickPhoto(*Text1, pphotoform, *this, pphotostype);
    else if (penableexcel)
        openWorkbook(*Text1);
}

Result<QString> GetKey::reference() const {
    // Neither case is evaluated: the request goes out with an empty reference.
    if (isBlank(prefdata) || trim(prefdata) == "NOT_USE")
        return {};
    return TRY(Text1->evaluate(prefdata)).toString();
}

} // namespace qn
