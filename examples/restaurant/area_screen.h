#pragma once

#include "orderpad/area_table_map.h"
#include "restaurant/map_screen.h"

namespace qn::restaurant {

/// The older table map, whose `tstable` holds one row an area with its 25 tables in columns (`ts_tstable` on the
/// server): ordering opens the ordering screen, which seats the table in its area's row; a table change may go to
/// the other floor; clearing picks tables that "執行" clears.
class AreaScreen : public MapScreen {
    Q_OBJECT

public:
    AreaScreen(Runtime& runtime, bool onServer, QWidget* parent = nullptr);

    const orderpad::TableMapState& state() const { return map_.state; }

    // The map's host.
    Operator checkOperator(bool) override { return {}; }
    void takeOrder(const orderpad::OrderRequest& request) override;
    std::optional<std::vector<orderpad::SplitTable>> splitTable(const QString&, const QString&, std::int64_t) override {
        return std::nullopt;
    }

private:
    orderpad::TableMapState& mapState() override { return map_.state; }
    Result<> touch(const orderpad::TableButton& table) override { return map_.touch(table); }
    Result<std::vector<Row>> tables() override;
    orderpad::TableLook look(const Row& table, const QDateTime& now) const override;
    void showArea(const QString& code) override;
    void carryOut() override;
    Result<std::int64_t> groupOf(const QString& area, const QString& tableno);

    orderpad::AreaTableMap map_;
};

} // namespace qn::restaurant
