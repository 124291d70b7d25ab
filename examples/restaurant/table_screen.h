#pragma once

#include "core/registry.h"

#include "restaurant/map_screen.h"

#include <QRect>

namespace qn::restaurant {

class LayoutEditor;

/// The table map of the restaurant: its two floors, the commands, and the tables at their places. Ordering opens
/// the ordering screen for the table; clearing, reserving and merging pick tables that "執行" then carries out.
/// "排桌" switches into the layout mode, in which a touch selects a table for the layout editor.
class TableScreen : public MapScreen {
    Q_OBJECT

public:
    TableScreen(Runtime& runtime, bool onServer, QWidget* parent = nullptr);

    const orderpad::TableMapState& state() const { return map_.state; }
    QPushButton* layoutButton() const { return layout_; }
    QPushButton* lockButton() const { return lock_; }
    LayoutEditor* editor() const { return editor_; }

    // The map's host.
    Operator checkOperator(bool second) override;
    void takeOrder(const orderpad::OrderRequest& request) override;
    std::optional<std::vector<orderpad::SplitTable>> splitTable(const QString& tableno, const QString& area,
                                                                std::int64_t pkno) override;
    std::optional<Row> layoutRow(std::int64_t pkno) override;
    void showLayout(const Row& table) override;
    bool isHandlingLocks() const override;
    void endLockHandling() override;

private:
    orderpad::TableMapState& mapState() override { return map_.state; }
    Result<> touch(const orderpad::TableButton& table) override { return map_.touch(table); }
    Result<std::vector<Row>> tables() override;
    orderpad::TableLook look(const Row& table, const QDateTime& now) const override;
    void showArea(const QString& code) override;
    void hint() override;
    void carryOut() override;
    void enterLayout();
    void leaveLayout();

    orderpad::TableMap map_;
    QPushButton* layout_;
    QPushButton* lock_ = nullptr; ///< the checkout lock, kept on the server only
    LayoutEditor* editor_;
};

/// Where the split form puts the `count` tables that a table at `place` becomes, the main table first: inside
/// `bounds`, clear of the `others`. Empty when the map has no such room.
std::vector<QRect> splitPlaces(QRect place, int count, const std::vector<QRect>& others, QRect bounds);

} // namespace qn::restaurant

namespace qn {

/// `restaurant`, the table map with its ordering screens, as a form that can be opened by name; `restaurant area`
/// opens the older map of one row an area instead. Over the server when `_xconnectionid` names a link; otherwise on
/// the tables of the working folder, which holds the one layout or the other.
Routine restaurantRoutine();

} // namespace qn
