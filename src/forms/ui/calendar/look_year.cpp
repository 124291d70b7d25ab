/*
 * Sets up the general lookup form as a list of years and dresses it for the calendar: captions on
 * its buttons, and a heading row with a second pair of buttons that act on the same grid.
 */
#include "forms/ui/calendar/look_year.h"

#include "core/runtime.h"
#include "forms/ui/form/slabel.h"
#include "forms/ui/look/layouts.h"
#include "forms/ui/lookup/show_grid.h"

#include <QBoxLayout>

namespace qn {
namespace {

LookUp years() {
    // The rows are the caller's own cursor, found by alias, so it has to stay open until the form
    // is done.
    return {.name = "lookyear",
            .caption = "年份選擇視窗",
            .columns = {{"yearno", "年份"}},
            .rows = [](Runtime& runtime,
                       const Arguments& arguments) { return runtime.cursors().get(textArgument(arguments, 0)); },
            .clickColumns = 1,
            .onCancel = ""};
}

} // namespace

LookYear::LookYear(Runtime& runtime) : LookUpForm{runtime, years()} {
    hideTitleBar();
}

Result<> LookYear::build() {
    // Comes first, as the lines below change the buttons and the layout that it makes.
    TRY(LookUpForm::build());
    ShowGrid& list = showGrid();
    list.Command1->setCaption("確定");
    list.Command2->setCaption("取消");
    for (const auto& [name, caption] :
         {std::pair{"Image2", "最前"}, {"Image6", "上頁"}, {"Image5", "下頁"}, {"Image1", "最後"}})
        control<PictureButton>(name)->setCaption(caption)->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    using namespace layout;
    static_cast<QBoxLayout*>(layout())->insertLayout(
        0, row({label("Slabel3", windowTitle())->asHeading(), stretch,
                picture("Image4", "ok.png", [&list] { list.choose(); })->setCaption("確定")->compact(),
                picture("Image3", "del.png", [&list] { list.onCancel(); })->setCaption("取消")->compact()}));
    return {};
}

} // namespace qn
