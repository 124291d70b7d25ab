#pragma once

#include "orderpad/area_table_map.h"
#include "orderpad/pad_store.h"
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

/// The older table map, whose `tstable` holds one row an area with its 25 tables in columns (`ts_tstable` on the
/// server): ordering opens the ordering screen, which seats the table in its area's row; a table change may go to
/// the other floor; clearing picks tables that "執行" clears.
class AreaScreen : public QWidget, public orderpad::TableMapHost {
    Q_OBJECT

public:
    AreaScreen(Runtime& runtime, bool onServer, QWidget* parent = nullptr);

    orderpad::TableMapView* map() const { return view_; }
    QPushButton* command(orderpad::TableCommand command) const;
    QPushButton* area(const QString& code) const;
    QPushButton* carryOutButton() const { return carryOut_; }
    const orderpad::TableMapState& state() const { return map_.state; }
    bool isTimerOn() const { return timer_.isActive(); }

    void redraw();

    // The map's host.
    Operator checkOperator(bool) override { return {}; }
    void takeOrder(const orderpad::OrderRequest& request) override;
    std::optional<std::vector<orderpad::SplitTable>> splitTable(const QString&, const QString&, std::int64_t) override {
        return std::nullopt;
    }
    void setTimer(bool on) override;
    void mark(std::int64_t pkno, orderpad::TableMark mark) override;
    void tablesChanged() override { redraw(); }
    QString computerName() const override;

private:
    void choose(orderpad::TableCommand command);
    void showArea(const QString& code);
    void carryOut();
    void hint();
    Result<std::int64_t> groupOf(const QString& area, const QString& tableno);

    Runtime& runtime_;
    orderpad::PadStore store_;
    orderpad::AreaTableMap map_;
    sales::TouchGuard guard_;
    QTimer timer_;
    orderpad::TableMapView* view_;
    QButtonGroup *commands_, *areas_;
    QLabel* hint_;
    QPushButton* carryOut_;
};

} // namespace qn::restaurant
