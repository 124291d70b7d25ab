#pragma once

#include "forms/ui/form/buttons.h"
#include "forms/ui/items/item_grid.h"

namespace qn {

/// The grid of a document's lines, with the buttons that insert, delete and copy one.
class XBrowse : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString pbrowmark MEMBER pbrowmark)
    Q_PROPERTY(int pactiverow MEMBER pactiverow)
    Q_PROPERTY(int pactivecol MEMBER pactivecol)

public:
    explicit XBrowse(StdForms& form);

    /// To the cursor that is open under `pbrowselect`.
    Result<> bind(const std::vector<GridColumn>& columns);
    void hideLineButtons();

    ItemGrid* const Grid1;
    PictureButton* const Scmdbtn1; ///< inserts
    PictureButton* const Scmdbtn2; ///< deletes
    PictureButton* const Scmdbtn3; ///< copies

    /// After a line is inserted, deleted or copied, before the grid is entered again: the host's totals, say.
    std::function<void()> afterChange;

    QString pbrowselect = "opitem_v";
    QString pbrowmark = "1111111"; ///< a '0' makes the column at its place read-only
    // The cell, among those in sight and from 1, that was current last; entering the grid returns to it.
    int pactiverow = 1;
    int pactivecol = 1;
    RowNumber pnowrecno = 0;

private:
    void changeLines(const std::function<Result<>(Cursor&)>& operation);
    void enter(bool byClick);

    StdForms& form_;
};

} // namespace qn
