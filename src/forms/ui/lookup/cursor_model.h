#pragma once

#include "forms/entry_format.h"
#include "forms/row_window.h"

#include <QAbstractTableModel>

namespace qn {

class Runtime;

struct GridColumn {
    QString field;
    QString caption = "Header1";
    int width = 0; ///< in Latin characters; 0 to go by the field
    QString mask;  ///< see `EntryFormat::mask`
};

/// The rows of a cursor that are in sight, as a model: its row 0 is the top one on the screen. It only shows;
/// a grid that edits derives from it.
class CursorModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using Move = std::function<Result<>(RowWindow&)>;

    explicit CursorModel(const Runtime& runtime);

    Result<> setSource(std::shared_ptr<Cursor> cursor, std::vector<GridColumn> columns);
    const std::vector<GridColumn>& columns() const { return columns_; }
    const EntryFormat& format(int column) const { return formats_.at(column); }
    const RowWindow& window() const { return window_; }
    Cursor& cursor() const { return *window_.cursor(); }

    /// Every change of the window goes through here, so that the views hear of it.
    Result<> apply(const Move& move);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

Q_SIGNALS:
    /// The rows in sight or the current row may have changed.
    void moved();

protected:
    Value valueAt(const QModelIndex& index) const;

private:
    void adopt(RowWindow window);

    const Runtime& runtime_;
    RowWindow window_;
    std::vector<GridColumn> columns_;
    std::vector<EntryFormat> formats_;
};

} // namespace qn
