/*
 * An editing grid that lays one entry box for each column over the table and shows at most one, on
 * the current cell. Changes of cell, scrolling and changes of the form's mode lead to placeBox,
 * which decides whether a box is wanted, moves it and loads it. Keys and mouse events come through
 * eventFilter first, so that an entry is checked before the row can change. inside_ tells whether
 * the focus is in the grid, and placing_ keeps placeBox from running inside itself.
 */
#include "forms/ui/items/item_grid.h"

#include "core/messages.h"
#include "forms/ui/entry/entry_box.h"
#include "forms/ui/form/focus_guard.h"
#include "forms/ui/form/std_forms.h"
#include "forms/ui/items/item_model.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTableView>

namespace qn {
namespace {

bool changesRow(const QKeyEvent& key) {
    static const QList<int> plain{Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown};
    // Home and End count only with Ctrl, as without it they move within the row.
    const bool toEnd = key.key() == Qt::Key_Home || key.key() == Qt::Key_End;
    return plain.contains(key.key()) || (toEnd && key.modifiers().testFlag(Qt::ControlModifier));
}

} // namespace

ItemGrid::ItemGrid(StdForms& form) : CursorGrid{form, new ItemModel{form.runtime()}}, form_(form) {
    new EntryBehaviour{form, table(), EntryBehaviour::FunctionKeys};
    rowBar().installEventFilter(this);
    // Both the table's cell and the model's cursor report to noteCell, as either may change first;
    // it acts once their rows agree.
    connect(table().selectionModel(), &QItemSelectionModel::currentChanged, this, &ItemGrid::noteCell);
    connect(&model(), &CursorModel::moved, this, &ItemGrid::noteCell);
    connect(&table(), &QTableView::clicked, this, &ItemGrid::toggleTick);
    connect(table().horizontalScrollBar(), &QScrollBar::valueChanged, this, &ItemGrid::placeBox);
    connect(&form, &StdForms::modeChanged, this, &ItemGrid::placeBox);
    connect(qApp, &QApplication::focusChanged, this, &ItemGrid::focusMoved);
}

Result<> ItemGrid::bind(const std::shared_ptr<Cursor>& lines, const std::vector<GridColumn>& columns) {
    // The focus goes to the table first, so that no box is deleted while it holds it.
    if (inside_)
        table().setFocus();
    // The list is emptied before the deletions, so nothing they set off can find a dead box in it.
    // Each holder takes its box with it.
    for (const EntryBox* box : std::exchange(boxes_, {}))
        delete box->parentWidget();
    // The ticks were those of the former columns.
    items().tickColumns.clear();
    TRY(setSource(lines, columns));
    for (int column = 1; column <= std::ssize(columns); ++column) {
        auto* holder = new QWidget{&table()};
        holder->setObjectName("Column" + QString::number(column));
        holder->hide();
        auto* box = new EntryBox{form_, EntryBehaviour::All};
        box->setParent(holder);
        boxes_.push_back(box);
        TRY(setBox(column, box));
    }
    return {};
}

Result<> ItemGrid::setBox(int column, EntryBox* box) {
    // bind passes the box that is in the list already, and then only the binding below is done; a
    // different box takes over the former one's holder.
    if (EntryBox* former = std::exchange(boxes_.at(column - 1), box); former != box) {
        box->setParent(former->parentWidget());
        delete former;
    }
    // Forgetting what was loaded makes placeBox fill the new box even if the cell is the same.
    filled_ = {};
    const GridColumn& declared = model().columns().at(column - 1);
    box->setObjectName("Text1");
    box->setMask(declared.mask);
    // setParent hides a widget. The box itself stays shown from here on, and placeBox shows or
    // hides its holder.
    box->show();
    return box->bind(model().window().cursor(), declared.field);
}

void ItemGrid::setTick(int column) {
    items().tickColumns.insert(column - 1);
}

bool ItemGrid::focusColumn(int column) {
    return form_.focusGuard().leave([&] {
        // Set before the focus arrives, so the FocusIn branch of eventFilter does not take this
        // for an entry from outside and emit entered.
        inside_ = true;
        table().setFocus();
        refresh();
        activateCell(std::max(model().window().current(), 0), column - 1);
        placeBox();
    });
}

ItemModel& ItemGrid::items() const {
    return static_cast<ItemModel&>(model());
}

int ItemGrid::currentColumn() const {
    return table().currentIndex().column() + 1;
}

bool ItemGrid::isOpen(int column) const {
    return column >= 1 && column <= std::ssize(boxes_) && form_.acceptsInput() && model().cursor().hasRow() &&
           isWritable(column);
}

void ItemGrid::noteCell() {
    // A click changes the cell first, and the cursor follows.
    const QModelIndex cell = table().currentIndex();
    // After a click on row 5 with the cursor on row 2 the rows differ and nothing is done; the
    // model's moved signal calls again when the cursor has followed.
    if (cell.row() != model().window().current())
        return;
    placeBox();
    if (cell.isValid())
        Q_EMIT cellChanged(cell.row() + 1, cell.column() + 1);
}

void ItemGrid::focusMoved() {
    if (!inside_ || placing_ || form_.isReleased() || !form_.isVisible())
        return;
    // The form's own focusWidget is asked, not the application's: it stays the same while another
    // window, such as a message box, is active, so that does not count as leaving the grid.
    inside_ = isAncestorOf(form_.focusWidget());
    // The box that was left has stored its value by now.
    if (!inside_)
        refresh();
}

void ItemGrid::placeBox() {
    if (placing_)
        return;
    const QScopedValueRollback placing{placing_, true};
    const int column = currentColumn();
    // A tick column gets no box, since a click or Space changes its value directly.
    EntryBox* wanted = inside_ && isOpen(column) && !items().isTick(column - 1) ? &box(column) : nullptr;
    if (wanted) {
        const QRect cell = table().visualRect(table().currentIndex());
        // visualRect counts from the viewport, but the holder is a child of the table. With the
        // viewport at 30, 24, a cell at 100, 0 puts the holder at 130, 24.
        wanted->parentWidget()->setGeometry(cell.translated(table().viewport()->pos()));
        wanted->setGeometry({{}, cell.size()});
        wanted->parentWidget()->show();
        wanted->parentWidget()->raise();
    }
    // A box that stores its value as the focus leaves for another control moves the cursor: the focus goes on.
    if (inside_ && isAncestorOf(QApplication::focusWidget()))
        (wanted ? static_cast<QWidget*>(wanted) : &table())->setFocus();
    // The other holders are hidden only after the focus has moved, as hiding a focused box would
    // make Qt pass the focus on by itself.
    for (const EntryBox* box : boxes_)
        box->parentWidget()->setVisible(box == wanted);

    // While the box stays on its cell, what has been typed into it stays too.
    const Cursor& lines = model().cursor();
    // The box is loaded again only when the box, the row number or the stored value differs from
    // last time. A mere scroll changes none of them.
    const std::tuple cell{wanted, lines.rowNumber(), wanted ? lines[model().columns()[column - 1].field] : Value{}};
    if (std::exchange(filled_, cell) != cell && wanted) {
        wanted->refresh();
        wanted->selectAll();
    }
}

bool ItemGrid::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == &rowBar())
        return (type == QEvent::MouseButtonPress || type == QEvent::Wheel) && !form_.commitEntry();
    if (type == QEvent::Wheel && !form_.commitEntry())
        return true;
    if (type == QEvent::KeyPress && pressed(*static_cast<QKeyEvent*>(event)))
        return true;
    if (type == QEvent::MouseButtonRelease)
        refresh();
    // A click into a grid without lines starts the first, also when the focus was in the grid already.
    if (type == QEvent::MouseButtonPress && watched == table().viewport() && inside_ && model().rowCount() == 0 &&
        form_.acceptsInput())
        Q_EMIT entered(true);
    // exchange both tests and sets inside_, so entered comes once for each arrival. After a click
    // the cell is not settled yet, and placing the box is left to noteCell.
    if (type == QEvent::FocusIn && watched == &table() && !std::exchange(inside_, true)) {
        const bool byClick = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
        Q_EMIT entered(byClick);
        if (!byClick)
            placeBox();
    }
    return CursorGrid::eventFilter(watched, event);
}

// True means the key is used up and does not reach the table.
bool ItemGrid::pressed(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        return focusNextPrevChild(true);
    if (key.key() == Qt::Key_Space) {
        toggleTick();
        return true;
    }
    // Left to the table, a letter would search the rows in sight and move the cursor.
    if (!changesRow(key))
        return !key.text().isEmpty() && key.text().front().isPrint();
    // After a refusal the key is dropped, so the cursor stays on the row of the refused entry.
    if (!form_.commitEntry())
        return true;
    const RowWindow& rows = model().window();
    // The model may hold only a part of the rows, so its last row is the true last only if none
    // follow below the window.
    const bool onLast = !rows.hasRowsBelow() && rows.current() == model().rowCount() - 1;
    if (key.key() != Qt::Key_Down || !onLast || !allowAddNew || !form_.acceptsInput())
        return false;
    succeeded(form_.runtime(), model().cursor().append());
    last();
    return true;
}

bool ItemGrid::focusNextPrevChild(bool next) {
    form_.focusGuard().leave([&] {
        if (stepCell(next ? 1 : -1))
            return;
        // The focus is put on the table first, so the move out of the grid starts there and not
        // from a box.
        table().setFocus();
        CursorGrid::focusNextPrevChild(next);
    });
    return true;
}

/// To the nearest cell that can be typed in; false when the grid ends first.
bool ItemGrid::stepCell(int step) {
    const auto openFrom = [&](int column) {
        // From column 2 of 4, with 2 hidden and 3 not writable, this gives 4. Running off either
        // end gives a column that isOpen refuses, and so 0.
        while (column >= 1 && column <= std::ssize(boxes_) && (!isOpen(column) || table().isColumnHidden(column - 1)))
            column += step;
        return isOpen(column) ? column : 0;
    };
    refresh();
    int column = openFrom(currentColumn() + step);
    if (column == 0) {
        const RowWindow& rows = model().window();
        const bool more = step > 0 ? rows.hasRowsBelow() || rows.current() < model().rowCount() - 1
                                   : rows.hasRowsAbove() || rows.current() > 0;
        // Forwards the search starts again at the first column, backwards at the last. The column
        // is found before the row is changed, so the cursor stays put when none is open.
        column = more ? openFrom(step > 0 ? 1 : model().columnCount()) : 0;
        if (column == 0)
            return false;
        apply([step](RowWindow& window) { return window.step(step); });
    }
    activateCell(model().window().current(), column - 1);
    return true;
}

void ItemGrid::toggleTick() {
    const int column = currentColumn();
    // Every click in the table comes here as well as Space, so cells that are not open tick cells
    // are passed over.
    if (!isOpen(column) || !items().isTick(column - 1))
        return;
    succeeded(form_.runtime(), items().toggle(column - 1));
    refresh();
}

} // namespace qn
