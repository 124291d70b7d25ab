/*
 * Turns keys, wheel, scroll bar and a newly chosen cell into moves of the model's row window, and
 * shows where the window then stands. Moves go through apply, which runs them on the model and
 * passes the result on for reporting; the model's moved signal leads to showPosition, which sets
 * the current cell and the bar. Both hold moving_ raised meanwhile, so a change of the current
 * cell that they cause is not mistaken for the user's and starts no further move. The height of
 * the window follows the space in the table's viewport.
 */
#include "forms/ui/lookup/cursor_grid.h"

#include "core/messages.h"
#include "forms/ui/form/std_forms.h"
#include "forms/ui/look/layouts.h"
#include "forms/ui/look/look.h"
#include "platform/base/text.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTableView>

namespace qn {
namespace {

constexpr int rowHeight = 36;
constexpr int markWidth = 26;
// The bar's length stands for no count of rows: 0 is the top, 50 somewhere between and 100 the
// bottom.
constexpr int barLength = 100;

} // namespace

CursorGrid::CursorGrid(StdForms& form, CursorModel* model)
    : QFrame{&form}, form_(form), model_(model ? model : new CursorModel{form.runtime()}), table_(new QTableView),
      bar_(new QScrollBar) {
    // As a child of the grid, the model is deleted with it, whether it was passed in or made here.
    model_->setParent(this);
    setFrameShape(StyledPanel);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setUpTable();
    bar_->setPageStep(barLength / 3);
    bar_->setContextMenuPolicy(Qt::NoContextMenu);
    setLayout(layout::row({table_, bar_}));
    layout()->setSpacing(0);

    connect(model_, &CursorModel::moved, this, &CursorGrid::showPosition);
    // Qt emits this before the bar takes on its new value, so barUsed can still compare the old
    // value with the new slider position.
    connect(bar_, &QScrollBar::actionTriggered, this, &CursorGrid::barUsed);
    connect(bar_, &QScrollBar::sliderReleased, this, &CursorGrid::showPosition);
    // The selection model comes into being with setModel, so setUpTable must have run before this.
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& cell) {
        if (!moving_ && cell.isValid() && cell.row() != model_->window().current())
            apply([&](RowWindow& rows) { return rows.select(cell.row()); });
    });
}

void CursorGrid::setUpTable() {
    table_->setModel(model_);
    table_->setFrameShape(NoFrame);
    // Cells cannot be selected, but the table still has a current one, which marks the cursor's
    // row.
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setTabKeyNavigation(false);
    table_->setWordWrap(false);
    table_->setCornerButtonEnabled(false);
    // The table knows only the rows in sight, so a bar of its own could not show the place among
    // all rows.
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    for (QHeaderView* header : {table_->horizontalHeader(), table_->verticalHeader()})
        header->setSectionResizeMode(QHeaderView::Fixed);
    table_->horizontalHeader()->setSectionsClickable(false);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->horizontalHeader()->setFixedHeight(rowHeight);
    table_->verticalHeader()->setDefaultSectionSize(rowHeight);
    table_->verticalHeader()->setFixedWidth(markWidth);
    // Keys arrive at the table, resizing and wheel turns at its viewport, so both are watched.
    table_->installEventFilter(this);
    table_->viewport()->installEventFilter(this);
}

Result<> CursorGrid::setSource(std::shared_ptr<Cursor> cursor, std::vector<GridColumn> columns) {
    TRY(model_->setSource(std::move(cursor), std::move(columns)));
    for (int column = 0; column < model_->columnCount(); ++column)
        table_->setColumnWidth(column, columnWidth(column));
    updateGeometry();
    return {};
}

int CursorGrid::columnWidth(int column) const {
    const GridColumn& declared = model_->columns().at(column);
    const EntryFormat& format = model_->format(column);
    // A number is never cut: its column is as wide as the largest that its picture shows.
    const int least = format.type == Value::Type::Number ? std::min(format.width(), 40) : 0;
    // A declared width wins over the format's, which is cut at 40 characters. A number declared 8
    // wide with a format of 12 still gets 12; a text declared 8 gets 8. The caption can widen
    // either, and 16 pixels are added as padding.
    const int characters = std::max(declared.width > 0 ? declared.width : std::min(format.width(), 40), least);
    return fontMetrics().horizontalAdvance('0') * std::max(characters, cp950::width(declared.caption)) + 2 * look::gap;
}

void CursorGrid::setPreferredRows(int rows) {
    preferredRows_ = rows;
    updateGeometry();
}

QSize CursorGrid::sizeHint() const {
    // One more row than preferred leaves room for the header: 10 rows ask for 11 * 36 = 396
    // pixels.
    QSize size{markWidth + bar_->sizeHint().width(), (preferredRows_ + 1) * rowHeight};
    for (int column = 0; column < model_->columnCount(); ++column)
        size.rwidth() += table_->isColumnHidden(column) ? 0 : columnWidth(column);
    return size.grownBy(contentsMargins());
}

void CursorGrid::refresh() {
    apply(&RowWindow::follow);
}

void CursorGrid::first() {
    apply(&RowWindow::first);
}

void CursorGrid::last() {
    apply(&RowWindow::last);
}

void CursorGrid::pageUp() {
    scrollRows(-model_->window().height());
}

void CursorGrid::pageDown() {
    scrollRows(model_->window().height());
}

void CursorGrid::activateCell(int row, int column) {
    // A place past the last row or column falls back to the last. The change of the current row
    // then moves the cursor through the connection made in the constructor.
    table_->setCurrentIndex(
        model_->index(std::min(row, model_->rowCount() - 1), std::min(column, model_->columnCount() - 1)));
}

void CursorGrid::scrollRows(int lines) {
    apply([lines](RowWindow& rows) { return rows.scroll(lines); });
}

void CursorGrid::apply(const CursorModel::Move& move) {
    if (moving_)
        return;
    // The inner function ends, and moving_ falls back, before the result is reported. The grid can
    // therefore accept moves again while a failure is being handled.
    const Result<> moved = [&] {
        const QScopedValueRollback moving{moving_, true};
        return model_->apply(move);
    }();
    succeeded(form_.runtime(), moved);
}

bool CursorGrid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress)
        return navigate(*static_cast<QKeyEvent*>(event));
    if (watched != table_->viewport())
        return false;
    if (event->type() == QEvent::Resize) {
        // The division drops a row that is only partly visible: 370 pixels hold 10 rows of 36.
        const int fitting = table_->viewport()->height() / table_->verticalHeader()->defaultSectionSize();
        if (fitting != model_->window().height())
            apply([fitting](RowWindow& rows) { return rows.setHeight(fitting); });
    } else if (event->type() == QEvent::Wheel) {
        // A notch of 120 scrolls three lines, 40 for each. Finer devices send less at a time, so
        // the remainder is kept: a turn of 50 scrolls one line up and leaves 10 for the next. A
        // purely sideways turn has y of 0 and goes on to the table.
        const int turned = static_cast<QWheelEvent*>(event)->angleDelta().y();
        constexpr int perLine = QWheelEvent::DefaultDeltasPerStep / 3;
        wheelRest_ += turned;
        if (const int lines = wheelRest_ / perLine; lines != 0)
            scrollRows(-lines);
        wheelRest_ %= perLine;
        return turned != 0;
    }
    return false;
}

// True keeps the key from the table, which would otherwise move its current cell as well. Home and
// End without Control are left to the table.
bool CursorGrid::navigate(const QKeyEvent& key) {
    const bool control = key.modifiers().testFlag(Qt::ControlModifier);
    if (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down)
        apply([&](RowWindow& rows) { return rows.step(key.key() == Qt::Key_Up ? -1 : 1); });
    else if (key.key() == Qt::Key_PageUp)
        pageUp();
    else if (key.key() == Qt::Key_PageDown)
        pageDown();
    else if (key.key() == Qt::Key_Home && control)
        first();
    else if (key.key() == Qt::Key_End && control)
        last();
    else
        return false;
    return true;
}

void CursorGrid::barUsed(int action) {
    switch (action) {
    case QScrollBar::SliderSingleStepAdd:
        return scrollRows(1);
    case QScrollBar::SliderSingleStepSub:
        return scrollRows(-1);
    case QScrollBar::SliderPageStepAdd:
        return pageDown();
    case QScrollBar::SliderPageStepSub:
        return pageUp();
    default:
        // Dragging and jumps to an end arrive here. At either end the cursor goes to the very
        // first or last row; in between, the distance moved counts as rows, so from 50 to 53
        // scrolls three down.
        if (bar_->sliderPosition() == 0)
            return first();
        if (bar_->sliderPosition() == barLength)
            return last();
        return scrollRows(bar_->sliderPosition() - bar_->value());
    }
}

void CursorGrid::showPosition() {
    const RowWindow& rows = model_->window();
    // Called during apply, this puts back true and not false, so the guard holds until apply is
    // done.
    const QScopedValueRollback moving{moving_, true};
    table_->setCurrentIndex(model_->index(rows.current(), std::max(table_->currentIndex().column(), 0)));
    // A handle that is being held is not pulled away; its release calls this method again.
    if (bar_->isSliderDown())
        return;
    // With all rows in sight the range shrinks to nothing. The maximum is set before the value,
    // because a bar cuts its value to its range.
    bar_->setMaximum(rows.hasRowsAbove() || rows.hasRowsBelow() ? barLength : 0);
    bar_->setValue(!rows.hasRowsAbove() ? 0 : rows.hasRowsBelow() ? barLength / 2 : barLength);
}

} // namespace qn
