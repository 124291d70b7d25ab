#pragma once

#include <QAbstractButton>

namespace qn {

/// A day of the calendar. The arrow keys lead from one to its neighbours; one without a day takes no input.
class DayCell final : public QAbstractButton {
public:
    enum class Look { Plain, Today, Selected };

    DayCell();

    /// 0 for no day.
    void setDay(int day, Look look);
    QSize sizeHint() const override { return {60, 48}; }

private:
    void paintEvent(QPaintEvent* event) override;

    Look look_ = Look::Plain;
};

} // namespace qn
