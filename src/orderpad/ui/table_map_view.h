#pragma once

#include "orderpad/table_look.h"
#include "orderpad/table_map.h"

#include <QAbstractButton>

#include <map>

namespace qn {
class Settings;
}

namespace qn::orderpad {

/// `Tablebtn` and the table's `pkno`: the figure of one table with its number, seating time, diners, state, time bar
/// and lights. A click is the touch of its area `execbtn`.
class TableButtonWidget : public QAbstractButton {
    Q_OBJECT

public:
    TableButtonWidget(const Row& table, QWidget* parent);

    void draw(const Row& table, const TableLook& look);
    void setMark(TableMark mark);
    const TableButton& table() const { return table_; }
    const TableLook& look() const { return look_; }
    QRect figure() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TableButton table_;
    TableLook look_;
    TableMark mark_ = TableMark::None;
    int rounding_ = 0;
    FontText font_;
};

/// The tables of one area at their places, drawn by the map's rules.
class TableMapView : public QWidget {
    Q_OBJECT

public:
    explicit TableMapView(QWidget* parent = nullptr);

    /// Adds, moves and removes buttons as the rows say. A split table stands at the place that its split gave.
    void draw(const std::vector<Row>& tables, const Settings& settings, const QDateTime& now,
              const StateColours& colours);
    void mark(std::int64_t pkno, TableMark mark);
    void clearMarks();
    TableButtonWidget* button(std::int64_t pkno) const;
    std::vector<TableButtonWidget*> buttons() const;

Q_SIGNALS:
    void touched(const qn::orderpad::TableButton& table);

private:
    std::map<std::int64_t, TableButtonWidget*> buttons_;
};

} // namespace qn::orderpad
