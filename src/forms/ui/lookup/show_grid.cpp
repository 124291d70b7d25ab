/*
 * Joins a grid with choose and cancel buttons and turns clicks and keys into one choice. The
 * buttons, the mouse and Enter all lead to choose, which hands the key to onChoose; by default
 * that releases the form.
 */
#include "forms/ui/lookup/show_grid.h"

#include "forms/ui/form/std_forms.h"
#include "forms/ui/look/layouts.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QTableView>

namespace qn {

ShowGrid::ShowGrid(StdForms& form)
    : QWidget{&form}, Grid1(form.add<CursorGrid>("Grid1")),
      Command1(form.button("Command1", "", [this] { choose(); })->setPicture("qnsure.bmp")),
      Command2(form.button("Command2", "", [this] { onCancel(); })->setPicture("qnquit.bmp")), tools_(layout::row({})) {
    using namespace layout;
    setLayout(column({Grid1, row({tools_, stretch, Command1, Command2})}));

    onChoose = [&form](const Value& key) {
        form.pShowmark = true;
        form.releaseWith(key);
    };
    onCancel = [&form] {
        form.pShowmark = false;
        form.releaseWith(noChoice);
    };

    QTableView& table = Grid1->table();
    // Both need the filter: key presses reach the table itself, while mouse events go to its
    // viewport.
    table.installEventFilter(this);
    table.viewport()->installEventFilter(this);
    connect(&table, &QTableView::clicked, this, [this](const QModelIndex& cell) {
        if (cell.column() < clickColumns)
            choose();
    });
}

void ShowGrid::choose() {
    const CursorModel& model = Grid1->model();
    // Before a source is set there are no columns, and so no key field to read.
    if (model.columnCount() > 0)
        onChoose(model.cursor()[model.columns().front().field]);
}

void ShowGrid::addTool(QWidget* tool) {
    tools_->addWidget(tool);
}

bool ShowGrid::eventFilter(QObject* /*watched*/, QEvent* event) {
    const QTableView& table = Grid1->table();
    if (event->type() == QEvent::MouseButtonDblClick) {
        const auto* click = static_cast<QMouseEvent*>(event);
        const QModelIndex cell = table.indexAt(click->position().toPoint());
        // Where a single click chooses, the first of the two has done so.
        const bool chooses = cell.isValid() ? cell.column() >= clickColumns : Grid1->model().rowCount() == 0;
        if (chooses && click->button() == Qt::LeftButton)
            choose();
        return true;
    }
    const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // The column is -1 when no cell is current, which counts as the first column here.
    if (enterChooses && table.currentIndex().column() <= 0)
        choose();
    // Enter is consumed in every column, even where it chooses nothing, so the table never acts on
    // it.
    return true;
}

} // namespace qn
