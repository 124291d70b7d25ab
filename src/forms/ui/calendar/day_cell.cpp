/*
 * Paints a day as its number on a rounded box, filled by its look and outlined while it has the
 * focus.
 */
#include "forms/ui/calendar/day_cell.h"

#include "forms/ui/look/look.h"

#include <QPainter>

namespace qn {
namespace {

constexpr QColor todayColor{185, 233, 255};
constexpr QColor selectionColor{235, 200, 255};

} // namespace

DayCell::DayCell() {
    // QAbstractButton moves the focus by arrow keys among auto-exclusive buttons of one parent.
    setAutoExclusive(true);
    setFontSize(*this, 20);
}

void DayCell::setDay(int day, Look look) {
    look_ = look;
    setText(day > 0 ? QString::number(day) : QString{});
    setEnabled(day > 0);
    // The look can change while the text stays the same.
    update();
}

void DayCell::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter{this};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(hasFocus() ? QPen{look::accent, 2} : QPen{Qt::NoPen});
    if (look_ != Look::Plain)
        painter.setBrush(look_ == Look::Today ? todayColor : selectionColor);
    painter.drawRoundedRect(rect().adjusted(2, 2, -2, -2), 6, 6);
    painter.setPen(look::ink);
    painter.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace qn
