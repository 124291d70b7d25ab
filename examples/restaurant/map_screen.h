#pragma once

#include "orderpad/pad_store.h"
#include "orderpad/table_look.h"
#include "orderpad/table_map.h"
#include "sales/touch_guard.h"

#include <QTimer>
#include <QWidget>

class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;

namespace qn::orderpad {
class TableMapView;
}

namespace qn::restaurant {

/// What both table maps of the restaurant show: the two floors, the commands, a hint, the tables at their places, a
/// legend of the states, and the screen's timer `timer1`, which draws the tables again from their rows.
class MapScreen : public QWidget, public orderpad::TableMapHost {
    Q_OBJECT

public:
    /// A command of the map, with its hint; `again` is the hint once a table change has its first table, and `picks`
    /// says that its touches pick tables for "執行".
    struct CommandButton {
        orderpad::TableCommand command;
        const char *text, *name, *hint;
        const char* again = nullptr;
        bool picks = false;
    };

    orderpad::TableMapView* map() const { return view_; }
    /// The room that holds the map and scrolls it.
    QScrollArea* room() const { return room_; }
    QPushButton* command(orderpad::TableCommand command) const;
    QPushButton* area(const QString& code) const;
    QPushButton* carryOutButton() const { return carryOut_; }
    bool isTimerOn() const { return timer_.isActive(); }

    /// Draws the area's tables from their rows. Also while a touch runs: its commands redraw the map when they have
    /// changed rows.
    void redraw();

    // The map's host.
    void setTimer(bool on) override;
    void mark(std::int64_t pkno, orderpad::TableMark mark) override;
    void tablesChanged() override { redraw(); }
    QString computerName() const override;

protected:
    MapScreen(Runtime& runtime, bool onServer, const std::vector<CommandButton>& commands,
              const QList<std::pair<QString, int>>& legend, QWidget* parent);
    /// Shows the first floor and starts the timer, once the map of the screen stands.
    void start();

    virtual orderpad::TableMapState& mapState() = 0;
    virtual Result<> touch(const orderpad::TableButton& table) = 0;
    /// The rows of the area, and how each is shown.
    virtual Result<std::vector<Row>> tables() = 0;
    virtual orderpad::TableLook look(const Row& table, const QDateTime& now) const = 0;
    virtual void showArea(const QString& code);
    virtual void hint();
    /// "執行": the screen's own work over the picks.
    virtual void carryOut() = 0;
    void choose(orderpad::TableCommand command);

    Runtime& runtime_;
    orderpad::PadStore store_;
    sales::TouchGuard guard_;
    QWidget *commandBar_, *legend_;
    QHBoxLayout *commandLayout_, *middle_;
    QLabel* hint_;
    QScrollArea* room_;
    orderpad::TableMapView* view_;
    QPushButton* carryOut_;

private:
    std::vector<CommandButton> commands_;
    QTimer timer_;
    QButtonGroup *commandGroup_, *areas_;
};

} // namespace qn::restaurant
