/*
 * Offers the names from `manualFiles` as a one-column pick list, using the general look-up form
 * with rows held in memory.
 */
#include "output/manuals/ui/manual_list.h"

#include "core/runtime.h"
#include "forms/ui/form/slabel.h"
#include "output/manuals/manuals.h"

#include <QBoxLayout>

namespace qn {
namespace {

/// In memory, where a name needs no code page.
Result<std::shared_ptr<Cursor>> manualRows(Runtime& runtime, const Arguments& /*arguments*/) {
    std::vector<std::vector<Value>> rows;
    for (const QString& name : manualFiles(runtime.paths()))
        rows.push_back({name});
    // The field name has to match the column "pdfname" that the form below declares.
    return std::make_shared<Cursor>(Cursor::inMemory(Structure{{Field{.name = "pdfname"}}}, rows));
}

} // namespace

ManualList::ManualList(Runtime& runtime)
    : LookUpForm{runtime,
                 {.name = "lookpdf",
                  .caption = "專屬欄位選擇視窗",
                  .columns = {{"pdfname", "欄位名稱", 48}},
                  .rows = manualRows,
                  .clickColumns = 1,
                  .onCancel = ""}} {
    hideTitleBar();
}

Result<> ManualList::build() {
    TRY(LookUpForm::build());
    // The base must build first, as its layout takes the heading at the top. The cast holds as
    // long as that layout is a QBoxLayout.
    static_cast<QBoxLayout*>(layout())->insertWidget(0, label("Slabel1", "教學手冊選擇視窗")->asHeading());
    return {};
}

} // namespace qn
