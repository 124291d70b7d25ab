/*
 * Shows the rows of a cursor as finger-high cells without headers and passes the text of a tapped
 * cell to the callback. Four picture buttons page through the rows or jump to either end. Neither
 * the table nor the buttons take the focus, so it stays in the box being typed in.
 */
#include "forms/ui/keyboard/word_list.h"

#include "forms/ui/form/buttons.h"
#include "forms/ui/form/std_forms.h"
#include "forms/ui/look/layouts.h"
#include "forms/ui/look/look.h"
#include "forms/ui/lookup/cursor_grid.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QTableView>

namespace qn {
namespace {

constexpr int rowsInSight = 4;

} // namespace

WordList::WordList(StdForms& form, std::function<void(const QString& word)> choose)
    : QWidget{&form}, grid_(form.add<CursorGrid>("Grid1")) {
    QTableView& table = grid_->table();
    table.setFocusPolicy(Qt::NoFocus);
    table.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table.horizontalHeader()->hide();
    table.horizontalHeader()->setStretchLastSection(false);
    table.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table.verticalHeader()->hide();
    table.verticalHeader()->setDefaultSectionSize(look::finger);
    setFontSize(table, 22);
    // Four whole rows fit, with the frame's width added above and below.
    grid_->setFixedHeight(rowsInSight * look::finger + 2 * grid_->frameWidth());
    grid_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // A cell without text passes on an empty string, which the callback has to allow for.
    connect(&table, &QTableView::clicked, this,
            [choose = std::move(choose)](const QModelIndex& cell) { choose(cell.data().toString()); });

    const auto pager = [&](const QString& file, void (CursorGrid::*move)()) {
        // The button is named after its file without the extension, so "cpageup.jpg" gives
        // "cpageup".
        PictureButton* button = form.picture(file.section('.', 0, 0), file, [this, move] { (grid_->*move)(); });
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    using namespace layout;
    QBoxLayout* line = row(
        {grid_, grid({{pager("cpageback.jpg", &CursorGrid::pageUp), pager("cpageup.jpg", &CursorGrid::first)},
                      {pager("cpagenext.jpg", &CursorGrid::pageDown), pager("cpagedown.jpg", &CursorGrid::last)}})});
    line->setStretch(0, 1);
    setLayout(line);
}

Result<> WordList::setWords(Cursor rows) {
    std::vector<GridColumn> columns;
    // The field names must be read before the cursor is moved from below.
    for (const QString& field : rows.structure().names())
        columns.push_back({field});
    return grid_->setSource(std::make_shared<Cursor>(std::move(rows)), columns);
}

} // namespace qn
