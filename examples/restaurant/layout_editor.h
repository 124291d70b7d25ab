#pragma once

#include "platform/table/row.h"

#include <QWidget>

#include <optional>
#include <vector>

class QLineEdit;
class QPushButton;

namespace qn {
class Runtime;
}

namespace qn::orderpad {
class PadStore;
class TableMapView;
struct TableMapState;
} // namespace qn::orderpad

namespace qn::restaurant {

/// The table map's layout mode: the editor's rows of the area (`tstable_v`), the fields of the table last touched
/// (`getkey2` to `getkey11`), moving and resizing (`pTablemove`, `pTablesize`), and saving the area's layout to
/// `tstable` all or nothing. Only the layout columns are written, so that the stations serving meanwhile lose
/// nothing.
class LayoutEditor : public QWidget {
    Q_OBJECT

public:
    LayoutEditor(Runtime& runtime, orderpad::PadStore& store, orderpad::TableMapView& view,
                 orderpad::TableMapState& state, QWidget* parent);

    /// Reads the area's rows afresh.
    Result<> load(const QString& area);
    const std::vector<Row>& rows() const { return rows_; }
    std::optional<Row> row(std::int64_t pkno) const;
    /// Fills the fields from the editor's row of a table.
    void fill(const Row& table);
    bool isChanged() const;
    /// Asks whether changes not saved may go; true when there are none.
    bool mayLeave();

    /// `getkey2` to `getkey11`: each an entry control whose text box is `text1`.
    QLineEdit* field(int getkey) const;
    QPushButton* moveButton() const { return move_; }
    QPushButton* sizeButton() const { return size_; }
    QPushButton* applyButton() const { return apply_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* backButton() const { return back_; }

Q_SIGNALS:
    /// The rows changed and the map should draw them again.
    void changed();
    void finished();

private:
    Result<> apply();
    Result<> save();
    Result<> place(std::int64_t pkno, QRect where);
    void drag(QPushButton* pressed);
    Row* editable(std::int64_t pkno);

    Runtime& runtime_;
    orderpad::PadStore& store_;
    orderpad::TableMapView& view_;
    orderpad::TableMapState& state_;
    QString area_;
    std::vector<Row> rows_, saved_;
    std::vector<QLineEdit*> fields_;
    QPushButton *move_, *size_, *apply_, *save_, *back_;
};

} // namespace qn::restaurant
