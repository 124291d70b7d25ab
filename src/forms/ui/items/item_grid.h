#pragma once

#include "forms/ui/lookup/cursor_grid.h"

namespace qn {

class EntryBox;
class ItemModel;

/// A grid that can be typed in while the form's mode allows it. Each column has an entry box, "Column<n>.Text1",
/// which is bound to its field and lies over the current cell; so a cell is checked and stored like any other box.
/// Rows and columns count from 1 here.
class ItemGrid : public CursorGrid {
    Q_OBJECT

public:
    explicit ItemGrid(StdForms& form);

    /// Makes the columns' boxes anew; none is a tick until `setTick`.
    Result<> bind(const std::shared_ptr<Cursor>& lines, const std::vector<GridColumn>& columns);
    /// For a column's `check` or `onAccept`.
    EntryBox& box(int column) const { return *boxes_.at(column - 1); }
    /// Puts another kind of box, such as a key box, in the place of a column's.
    Result<> setBox(int column, EntryBox* box);
    /// Shows a numeric column as a tick, which a click or the space bar turns between 1 and 0.
    void setTick(int column);

    /// Enters the grid there, on the cursor's current row. False when the entry that would be left is refused.
    bool focusColumn(int column);

    /// Whether a column may be typed in, the mode aside.
    std::function<bool(int column)> isWritable = [](int) { return true; };
    /// The Down key on the last row adds one.
    bool allowAddNew = true;

Q_SIGNALS:
    /// The focus has come from elsewhere in the form. After a click, the cell that was hit becomes current next.
    void entered(bool byClick);
    /// The row is counted among those in sight.
    void cellChanged(int row, int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    ItemModel& items() const;
    int currentColumn() const;
    bool isOpen(int column) const;
    void noteCell();
    void focusMoved();
    void placeBox();
    bool pressed(const QKeyEvent& key);
    bool stepCell(int step);
    void toggleTick();

    StdForms& form_;
    std::vector<EntryBox*> boxes_;
    /// The cell that the visible box was filled from.
    std::tuple<EntryBox*, RowNumber, Value> filled_;
    bool inside_ = false;
    bool placing_ = false;
};

} // namespace qn
