#pragma once

#include "forms/ui/form/refreshable.h"
#include "forms/ui/lookup/cursor_model.h"

#include <QFrame>

class QKeyEvent;
class QScrollBar;
class QTableView;

namespace qn {

class StdForms;

/// A grid whose current row is its cursor's. The table inside holds just the rows in sight; keys, wheel and the
/// scroll bar beside it move the cursor. As the rows are never counted, the bar shows only top, between and bottom.
/// A move that fails is shown to the user.
class CursorGrid : public QFrame, public Refreshable {
    Q_OBJECT

public:
    /// It takes over the model; without one, it only shows.
    explicit CursorGrid(StdForms& form, CursorModel* model = nullptr);

    Result<> setSource(std::shared_ptr<Cursor> cursor, std::vector<GridColumn> columns);
    CursorModel& model() const { return *model_; }
    QTableView& table() const { return *table_; }
    /// How many rows it would like to show.
    void setPreferredRows(int rows);

    void refresh() override;
    void first();
    void last();
    void pageUp();
    void pageDown();
    /// Makes a cell current, by its place in sight from 0.
    void activateCell(int row, int column);

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void apply(const CursorModel::Move& move);
    QScrollBar& rowBar() const { return *bar_; }

private:
    void setUpTable();
    void scrollRows(int lines);
    bool navigate(const QKeyEvent& key);
    void barUsed(int action);
    void showPosition();
    int columnWidth(int column) const;

    StdForms& form_;
    CursorModel* model_;
    QTableView* table_;
    QScrollBar* bar_;
    int preferredRows_ = 10;
    int wheelRest_ = 0;
    bool moving_ = false;
};

} // namespace qn
