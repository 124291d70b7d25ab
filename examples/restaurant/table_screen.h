#pragma once

#include "core/registry.h"

#include "orderpad/pad_store.h"
#include "orderpad/table_map.h"
#include "sales/touch_guard.h"

#include <QTimer>
#include <QWidget>

class QButtonGroup;
class QLabel;
class QPushButton;

namespace qn::orderpad {
class TableMapView;
}

namespace qn::restaurant {

class LayoutEditor;

/// The table map of the restaurant: its two floors, the commands, and the tables at their places. Ordering opens
/// the ordering screen for the table; clearing, reserving and merging pick tables that "執行" then carries out.
/// "排桌" switches into the layout mode, in which a touch selects a table for the layout editor.
class TableScreen : public QWidget, public orderpad::TableMapHost {
    Q_OBJECT

public:
    TableScreen(Runtime& runtime, bool onServer, QWidget* parent = nullptr);

    orderpad::TableMapView* map() const { return view_; }
    QPushButton* command(orderpad::TableCommand command) const;
    QPushButton* area(const QString& code) const;
    QPushButton* layoutButton() const { return layout_; }
    LayoutEditor* editor() const { return editor_; }
    const orderpad::TableMapState& state() const { return map_.state; }
    bool isTimerOn() const { return timer_.isActive(); }

    /// Draws the area's tables from their rows.
    void redraw();

    // The map's host.
    Operator checkOperator(bool second) override;
    void takeOrder(const orderpad::OrderRequest& request) override;
    std::optional<std::vector<orderpad::SplitTable>> splitTable(const QString& tableno, const QString& area,
                                                                std::int64_t pkno) override;
    void setTimer(bool on) override;
    void mark(std::int64_t pkno, orderpad::TableMark mark) override;
    void tablesChanged() override { redraw(); }
    std::optional<Row> layoutRow(std::int64_t pkno) override;
    void showLayout(const Row& table) override;
    QString computerName() const override;

private:
    void choose(orderpad::TableCommand command);
    void carryOut();
    void showArea(const QString& code);
    void hint();
    void enterLayout();
    void leaveLayout();

    Runtime& runtime_;
    orderpad::PadStore store_;
    orderpad::TableMap map_;
    sales::TouchGuard guard_;
    QTimer timer_;
    orderpad::TableMapView* view_;
    QButtonGroup *commands_, *areas_;
    QLabel* hint_;
    QPushButton *carryOut_, *layout_;
    QWidget *commandBar_, *legend_;
    LayoutEditor* editor_;
};

} // namespace qn::restaurant

namespace qn {

/// `restaurant`, the table map with its ordering screens, as a form that can be opened by name; `restaurant area`
/// opens the older map of one row an area instead. Over the server when `_xconnectionid` names a link; otherwise on
/// the tables of the working folder, which holds the one layout or the other.
Routine restaurantRoutine();

} // namespace qn
