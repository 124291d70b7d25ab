#include "orderpad/ui/table_map_view.h"

#include "sales/document.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace qn::orderpad {
namespace {

QColor rgb(int value) {
    return {value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF};
}

constexpr int smallestSide = 60, keyStep = 10;

QRect placeOf(const Row& table) {
    const bool split = table["qnmark"].integer() == 1 && table["actwidth"].number() > Decimal{};
    const auto at = [&](const char* designed, const char* given) {
        return static_cast<int>((split ? table[given] : table[designed]).number().rounded(0).toInteger().value_or(0));
    };
    return {at("tbleft", "actleft"), at("tbtop", "acttop"), std::max(at("tbwidth", "actwidth"), smallestSide),
            std::max(at("tbheight", "actheight"), smallestSide)};
}

} // namespace

TableButtonWidget::TableButtonWidget(const Row& table, QWidget* parent) : QAbstractButton(parent) {
    setObjectName("Tablebtn" + QString::number(table["pkno"].integer()));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void TableButtonWidget::draw(const Row& table, const TableLook& look) {
    table_ = {table["pkno"].integer(),
              sales::textOf(table, "tableno"),
              look.state,
              static_cast<int>(table["tablebind"].integer()),
              false,
              sales::textOf(table, "btableno")};
    look_ = look;
    rounding_ = static_cast<int>(table["tbtype"].integer());
    font_ = fontOf(table["tbfont"].text());
    setGeometry(placeOf(table));
    setToolTip(look.caption + (look.state.isEmpty() ? QString{} : u' ' + look.state));
    update();
}

void TableButtonWidget::setMark(TableMark mark) {
    mark_ = mark;
    update();
}

QRect TableButtonWidget::figure() const {
    return rect().adjusted(3, 3, -3, -3);
}

TableDrag TableButtonWidget::drag() const {
    const auto* view = qobject_cast<const TableMapView*>(parentWidget());
    return view && view->runMode() >= 1 ? view->drag() : TableDrag::None;
}

// A table stays whole inside the map and no smaller than a finger.
QRect TableButtonWidget::dragged(QPoint by) const {
    const QRect bounds = parentWidget()->rect();
    QRect place = placeAtPress_;
    if (drag() == TableDrag::Move) {
        place.moveTopLeft(place.topLeft() + by);
        place.moveLeft(std::clamp(place.left(), 0, std::max(bounds.width() - place.width(), 0)));
        place.moveTop(std::clamp(place.top(), 0, std::max(bounds.height() - place.height(), 0)));
    } else {
        place.setWidth(
            std::clamp(place.width() + by.x(), smallestSide, std::max(bounds.width() - place.left(), smallestSide)));
        place.setHeight(
            std::clamp(place.height() + by.y(), smallestSide, std::max(bounds.height() - place.top(), smallestSide)));
    }
    return place;
}

void TableButtonWidget::mousePressEvent(QMouseEvent* event) {
    pressedAt_ = event->globalPosition().toPoint();
    placeAtPress_ = geometry();
    QAbstractButton::mousePressEvent(event);
}

void TableButtonWidget::mouseMoveEvent(QMouseEvent* event) {
    if (drag() == TableDrag::None || !(event->buttons() & Qt::LeftButton)) {
        QAbstractButton::mouseMoveEvent(event);
        return;
    }
    setGeometry(dragged(event->globalPosition().toPoint() - pressedAt_));
}

void TableButtonWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (drag() != TableDrag::None && geometry() != placeAtPress_)
        Q_EMIT placed(geometry());
    // The click still comes: the map's rules ignore a touch while tables are moved or resized.
    QAbstractButton::mouseReleaseEvent(event);
}

void TableButtonWidget::keyPressEvent(QKeyEvent* event) {
    const std::map<int, QPoint> steps{{Qt::Key_Left, {-keyStep, 0}},
                                      {Qt::Key_Right, {keyStep, 0}},
                                      {Qt::Key_Up, {0, -keyStep}},
                                      {Qt::Key_Down, {0, keyStep}}};
    const auto step = steps.find(event->key());
    if (drag() == TableDrag::None || step == steps.end()) {
        QAbstractButton::keyPressEvent(event);
        return;
    }
    placeAtPress_ = geometry();
    if (const QRect place = dragged(step->second); place != geometry()) {
        setGeometry(place);
        Q_EMIT placed(place);
    }
}

void TableButtonWidget::paintEvent(QPaintEvent*) {
    QPainter painter{this};
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect area = figure();
    const qreal radius = std::min(area.width(), area.height()) / 2.0 * std::clamp(rounding_, 0, 99) / 99.0;
    QPainterPath shape;
    shape.addRoundedRect(area, radius, radius);
    painter.fillPath(shape, rgb(look_.colour));
    painter.setPen(QPen{Qt::darkGray, 1});
    painter.drawPath(shape);

    if (look_.barRatio > 0) {
        const int width = static_cast<int>(area.width() * look_.barRatio);
        painter.fillRect(QRect{area.left(), area.bottom() - 6, std::min(width, area.width()), 6},
                         look_.firstLight ? QColor{220, 40, 40} : QColor{40, 120, 220});
    }
    QFont font = painter.font();
    if (!font_.name.isEmpty())
        font.setFamily(font_.name);
    font.setPointSize(font_.size > 0 ? font_.size : 13);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Clear of the border, also where a round table's edge curves in.
    const int curve = static_cast<int>(radius / 4);
    if (look_.compact) {
        // The number 3 from the top and 5 from the left, the seating time right under it.
        const QRect corner = area.adjusted(5 + curve, 3 + curve, -4 - curve, -8);
        const int line = painter.fontMetrics().height();
        painter.drawText(corner, Qt::AlignTop | Qt::AlignLeft, look_.caption);
        font.setBold(false);
        font.setPointSize(std::max(font.pointSize() - 3, 9));
        painter.setFont(font);
        painter.drawText(corner.adjusted(0, line, 0, 0), Qt::AlignTop | Qt::AlignLeft, look_.seated);
    } else {
        const QRect inner = area.adjusted(4 + curve, 6 + curve, -4 - curve, -8);
        QRect caption;
        painter.drawText(inner, Qt::AlignTop | Qt::AlignHCenter | Qt::TextWordWrap, look_.caption, &caption);
        font.setBold(false);
        font.setPointSize(std::max(font.pointSize() - 3, 9));
        painter.setFont(font);
        // A free table shows its diners too, "0人", as every table does. A figure too low for all the lines drops
        // the seating time first, then the diners, rather than write over the number.
        QStringList details{look_.seated, look_.diners, look_.state};
        details.removeAll(QString{});
        const int lineHeight = painter.fontMetrics().height();
        while (!details.isEmpty() && caption.height() + details.size() * lineHeight > inner.height())
            details.removeFirst();
        painter.drawText(inner, Qt::AlignBottom | Qt::AlignHCenter, details.join(u'\n'));
    }
    const auto light = [&](bool on, int x, QColor colour) {
        if (on) {
            painter.setBrush(colour);
            painter.drawEllipse(QPoint{x, area.top() + 9}, 5, 5);
        }
    };
    light(look_.firstLight, area.right() - 9, QColor{240, 160, 0});
    light(look_.secondLight, area.right() - 22, QColor{230, 30, 30});
    light(look_.printLight, area.left() + 9, QColor{30, 160, 60});

    const std::map<TableMark, std::pair<QColor, int>> borders{
        {TableMark::Layout, {Qt::red, 2}}, {TableMark::Picked, {Qt::blue, 3}}, {TableMark::Member, {Qt::green, 3}}};
    if (const auto border = borders.find(mark_); border != borders.end()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen{border->second.first, static_cast<qreal>(border->second.second)});
        painter.drawPath(shape);
    }
    if (hasFocus()) {
        painter.setPen(QPen{Qt::black, 1, Qt::DotLine});
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

TableMapView::TableMapView(QWidget* parent) : QWidget(parent) {
    setObjectName("tablectn");
    setAutoFillBackground(true);
}

void TableMapView::draw(const std::vector<Row>& tables, const Settings& settings, const QDateTime& now,
                        const StateColours& colours) {
    draw(tables, [&](const Row& table) { return lookOf(table, settings, now, colours); });
}

void TableMapView::draw(const std::vector<Row>& tables, const std::function<TableLook(const Row&)>& look) {
    std::map<std::int64_t, TableButtonWidget*> kept;
    for (const Row& table : tables) {
        const std::int64_t pkno = table["pkno"].integer();
        TableButtonWidget* button = buttons_.contains(pkno) ? buttons_.at(pkno) : nullptr;
        if (!button) {
            button = new TableButtonWidget{table, this};
            connect(button, &QAbstractButton::clicked, this, [this, button] {
                TableButton touchedTable = button->table();
                touchedTable.layoutMode = runMode_ >= 1;
                Q_EMIT touched(touchedTable);
            });
            connect(button, &TableButtonWidget::placed, this,
                    [this, pkno](QRect place) { Q_EMIT placed(pkno, place); });
        }
        buttons_.erase(pkno);
        button->draw(table, look(table));
        button->show();
        kept[pkno] = button;
    }
    for (const auto& [pkno, gone] : buttons_)
        gone->deleteLater();
    buttons_ = std::move(kept);
}

void TableMapView::mark(std::int64_t pkno, TableMark mark) {
    if (TableButtonWidget* found = button(pkno))
        found->setMark(mark);
}

void TableMapView::clearMarks() {
    for (const auto& [pkno, button] : buttons_)
        button->setMark(TableMark::None);
}

TableButtonWidget* TableMapView::button(std::int64_t pkno) const {
    const auto found = buttons_.find(pkno);
    return found == buttons_.end() ? nullptr : found->second;
}

std::vector<TableButtonWidget*> TableMapView::buttons() const {
    std::vector<TableButtonWidget*> all;
    all.reserve(buttons_.size());
    for (const auto& [pkno, button] : buttons_)
        all.push_back(button);
    return all;
}

} // namespace qn::orderpad
