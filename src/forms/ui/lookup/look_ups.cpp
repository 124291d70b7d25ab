/*
 * Describes the customer and phrase look-ups: their captions, columns and source of rows.
 * Customers come from a view, while phrases come from a function that returns a cursor already
 * standing on the row to begin with.
 */
#include "forms/ui/lookup/look_ups.h"

#include "core/runtime.h"
#include "forms/phrases.h"

namespace qn {
namespace {

using Rows = Result<std::shared_ptr<Cursor>>;

// A phrase is appended to the box's text, so that text is no reason to hide any; it only says where to begin.
Rows beginningAt(std::shared_ptr<Cursor> phrases, const QString& text) {
    // An empty text matches every phrase. When no phrase begins with the text, the cursor goes to
    // the first row, so the list opens at its top and not wherever the failed search ended.
    if (!TRY(phrases->locate([&](const Row& row) { return row["phrasename"].text().startsWith(text); })))
        TRY(phrases->first());
    return phrases;
}

Rows allPhrases(Runtime& runtime, const Arguments& arguments) {
    return beginningAt(std::make_shared<Cursor>(TRY(localPhrases(runtime, {""}))), textArgument(arguments, 0));
}

// The alias is the fourth argument, index 3. A caller that leaves it out gets the whole phrase
// table.
Rows handedPhrases(Runtime& runtime, const Arguments& arguments) {
    if (arguments.size() < 4)
        return allPhrases(runtime, arguments);
    return beginningAt(TRY(runtime.cursors().get(textArgument(arguments, 3))), textArgument(arguments, 0));
}

} // namespace

LookUp customerLookUp(const Runtime& runtime) {
    return {.caption = runtime.text("客戶查詢", "Customers"),
            .columns = {{"ctmno", runtime.text("客戶編號", "Number"), 12},
                        {"ctmname", runtime.text("客戶名稱", "Name"), 36}},
            .view = "ctm_sv"};
}

LookUp phraseLookUp(const Runtime& runtime) {
    return {
        .caption = runtime.text("片語查詢", "Phrases"),
        .columns = {{"phrasename", runtime.text("片語", "Phrase"), 36}, {"phmstno", runtime.text("類別", "Group"), 14}},
        .rows = allPhrases};
}

LookUp phraseList(const Runtime& runtime) {
    LookUp list = phraseLookUp(runtime);
    list.rows = handedPhrases;
    return list;
}

} // namespace qn
