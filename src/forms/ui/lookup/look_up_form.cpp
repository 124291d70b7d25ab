/*
 * Runs a dialog in which the user picks one row and the form answers its key. The rows come from a
 * named view, requeried to begin at the given value, or from the look-up's own function. build
 * makes the grid and its buttons; init then needs that grid to bind the rows, place the form and
 * give the focus. lookUpRoutine packs the whole into a routine that makes a new form for each run.
 */
#include "forms/ui/lookup/look_up_form.h"

#include "core/runtime.h"
#include "forms/ui/look/layouts.h"
#include "forms/ui/lookup/show_grid.h"

#include <QBoxLayout>

namespace qn {
namespace {

constexpr QSize textCell{8, 20};

// Turns text cells into pixels, x from the column and y from the row: row 5, column 10 is the
// point (80, 100).
void placeAtCell(StdForms& form, int row, int column) {
    form.placeAt({column * textCell.width(), row * textCell.height()});
}

// An argument that gives no whole number counts as 0, and the rest are held to the range: -3
// becomes 0 and 1200 becomes 999.
int wholeArgument(const Arguments& arguments, std::size_t index) {
    return static_cast<int>(std::clamp<std::int64_t>(numberArgument(arguments, index).toInteger().value_or(0), 0, 999));
}

} // namespace

// The base is initialised first, so the name and caption are read before lookUp is moved from.
LookUpForm::LookUpForm(Runtime& runtime, LookUp lookUp)
    : StdForms{runtime, lookUp.name, lookUp.caption}, lookUp_(std::move(lookUp)) {
    if (!lookUp_.view.isEmpty())
        tables = {{lookUp_.view}};
}

Result<> LookUpForm::build() {
    static constexpr struct {
        const char* name;
        const char* picture;
        void (CursorGrid::*move)();
    } pagers[] = {
        {"Image2", "top_2.png", &CursorGrid::first},
        {"Image6", "back_2.png", &CursorGrid::pageUp},
        {"Image5", "next_2.png", &CursorGrid::pageDown},
        {"Image1", "bottom_2.png", &CursorGrid::last},
    };
    grid_ = add<ShowGrid>("Showgrid1");
    for (const auto& pager : pagers) {
        // Each paging picture carries its caption ("最前", "上頁"…) beside it.
        PictureButton* button = picture(pager.name, pager.picture, [this, move = pager.move] {
                                    // The grid gets the focus back before it moves, so the
                                    // keyboard works on the rows after a click on a picture.
                                    focus(grid_->Grid1);
                                    std::invoke(move, grid_->Grid1);
                                })->compact();
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        grid_->addTool(button);
    }
    grid_->clickColumns = lookUp_.clickColumns;
    // Replaces the grid's default handler, which would answer noChoice whatever the look-up asks
    // for.
    grid_->onCancel = [this] {
        pShowmark = false;
        releaseWith(lookUp_.onCancel);
    };
    escapeButton = grid_->Command2;
    setLayout(layout::column({grid_}));
    return {};
}

Result<> LookUpForm::init(const Arguments& arguments) {
    const int row = wholeArgument(arguments, 1);
    const int column = wholeArgument(arguments, 2);
    // A look-up without a view gets no cursor here and falls back on its rows function.
    std::shared_ptr<Cursor> rows = cursor(lookUp_.view);
    if (!rows)
        rows = TRY(lookUp_.rows(runtime(), arguments));
    // The columns come first: the window's size, and so its place, depends on them.
    TRY(grid_->Grid1->setSource(rows, lookUp_.columns));
    if (lookUp_.view.isEmpty())
        placeAtCell(*this, row, column);
    else
        TRY(Showinit(*this, textArgument(arguments, 0), row, column, lookUp_.view));
    if (arguments.size() < 3)
        centre();
    // The requery in Showinit comes after the grid was bound, so the form is refreshed once the
    // final rows are there.
    refresh();
    focus(grid_->Grid1);
    return {};
}

Result<> Showinit(StdForms& form, const Value& lfield, int ltop, int lleft, const QString& view) {
    // The key has to be in place before the requery, which is what makes the view begin at it.
    form.pKeyvalue = lfield;
    placeAtCell(form, ltop, lleft);
    return TRY(form.runtime().cursors().get(view))->requery();
}

Routine lookUpRoutine(const QString& name, std::function<LookUp(const Runtime&)> describe) {
    return {name, Routine::Form, [name, describe = std::move(describe)](Runtime& runtime, const Arguments& arguments) {
                LookUp lookUp = describe(runtime);
                // The routine's name replaces whatever name the description carried, so the form
                // goes by the name it is registered under.
                lookUp.name = name;
                return LookUpForm{runtime, std::move(lookUp)}.run(arguments);
            }};
}

} // namespace qn
