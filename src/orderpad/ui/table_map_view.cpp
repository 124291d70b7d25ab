/*
 * Draws the tables of an area as shaped buttons that can be touched, moved or resized.
 * TableMapView::draw() matches rows to widgets by `pkno` and hands each widget its row and look,
 * which the widget stores and paints from. Fitting the texts is costly, so its result stays in
 * fitted_ until the key made from its inputs changes. Mouse and key events ask the map for the
 * drag mode, change the geometry at once and emit `placed`, which the map passes on with the
 * `pkno`. The next draw() takes the geometry from the row again, so a new place lasts only if the
 * row holds it by then.
 */
#include "orderpad/ui/table_map_view.h"

#include "sales/document.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace qn::orderpad {
namespace {

// The lowest byte is red, so 65280 is pure green.
QColor rgb(int value) {
    return {value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF};
}

constexpr int smallestSide = 60, keyStep = 10;

// A split table stands by its `act` columns only if `actwidth` is above 0; otherwise the designed
// place holds. Values are rounded to whole pixels, one that gives no integer counts as 0, and the
// sides are raised to the smallest: 40 by 75 becomes 60 by 75.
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

// The mark is left alone, so a picked table stays picked through a redraw of the map.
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
    setToolTip(look.caption + (look.shownState.isEmpty() ? QString{} : u' ' + look.shownState));
    update();
}

void TableButtonWidget::setMark(TableMark mark) {
    mark_ = mark;
    update();
}

// The 3 pixels left free on each side keep the mark's border, up to 3 wide and centred on the
// outline, inside the widget.
QRect TableButtonWidget::figure() const {
    return rect().adjusted(3, 3, -3, -3);
}

// Outside a TableMapView, or in run mode 0, the answer is None and the event handlers act as those
// of a plain button. Any other answer implies a parent, which dragged() relies on.
TableDrag TableButtonWidget::drag() const {
    const auto* view = qobject_cast<const TableMapView*>(parentWidget());
    return view && view->runMode() >= 1 ? view->drag() : TableDrag::None;
}

// A table stays whole inside the map and no smaller than a finger.
QRect TableButtonWidget::dragged(QPoint by) const {
    // `by` is the whole way since the press, not since the last move, so a pointer that overshoots
    // the edge and comes back finds the table under it again.
    const QRect bounds = parentWidget()->rect();
    QRect place = placeAtPress_;
    if (drag() == TableDrag::Move) {
        place.moveTopLeft(place.topLeft() + by);
        // On a map 800 wide, a table 100 wide that was pressed at left 650 and dragged by 120
        // stops at 700, not 770. The inner max is for a table wider than the map: std::clamp needs
        // an upper bound that is not below the lower one.
        place.moveLeft(std::clamp(place.left(), 0, std::max(bounds.width() - place.width(), 0)));
        place.moveTop(std::clamp(place.top(), 0, std::max(bounds.height() - place.height(), 0)));
    } else {
        // The top left corner stays fixed. With left 700 on a map 800 wide, a width of 90 dragged
        // by 50 ends at 100, not 140.
        place.setWidth(
            std::clamp(place.width() + by.x(), smallestSide, std::max(bounds.width() - place.left(), smallestSide)));
        place.setHeight(
            std::clamp(place.height() + by.y(), smallestSide, std::max(bounds.height() - place.top(), smallestSide)));
    }
    return place;
}

void TableButtonWidget::mousePressEvent(QMouseEvent* event) {
    // Global coordinates, because the widget moves under the pointer during a drag and its local
    // coordinates would shift with it.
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
    // The new place is told once, at the release, and not at all when the table is back where it
    // was pressed. It goes out before the click, which the base class emits below.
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
    // dragged() counts from placeAtPress_, so a key step must start it at the present place. When
    // resizing, Right and Down enlarge the table by 10 and Left and Up shrink it.
    placeAtPress_ = geometry();
    // A step that the map's edge or the smallest side stops altogether emits nothing.
    if (const QRect place = dragged(step->second); place != geometry()) {
        setGeometry(place);
        Q_EMIT placed(place);
    }
}

// As QPainter::drawText would place the text in the rectangle by the flags, clipped to it.
TableButtonWidget::LaidText TableButtonWidget::layOut(const QString& text, const QFont& font, const QRect& place,
                                                      int flags) {
    // Plain static text breaks its lines at the line separator, not at a newline. The font metrics
    // take the text with its newlines and give the rectangle it covers, whose top later serves as
    // the vertical alignment.
    LaidText laid{QStaticText{QString{text}.replace(u'\n', QChar::LineSeparator)}, place,
                  QFontMetrics{font}.boundingRect(place, flags, text)};
    // Without this a name that looks like markup could be read as rich text.
    laid.text.setTextFormat(Qt::PlainText);
    QTextOption option{Qt::Alignment{flags & Qt::AlignHorizontal_Mask}};
    option.setWrapMode((flags & Qt::TextWordWrap) != 0 ? QTextOption::WordWrap : QTextOption::ManualWrap);
    laid.text.setTextOption(option);
    // Centring and word wrap need a width to work in.
    laid.text.setTextWidth(place.width());
    laid.text.prepare(QTransform{}, font);
    return laid;
}

void TableButtonWidget::paintEvent(QPaintEvent*) {
    QPainter painter{this};
    painter.setRenderHint(QPainter::Antialiasing);
    // A part that is not painted this time, such as the bar, must not keep its old rectangle.
    drawn_ = {};
    const QRect area = figure();
    // A rounding of 99 or more gives half the shorter side. A figure of 120 by 80 then has a
    // radius of 40, which makes `corner` 12 + 1 = 13 and `curve` 10; with a rounding of 0 they are
    // 1 and 0.
    const qreal radius = std::min(area.width(), area.height()) / 2.0 * std::clamp(rounding_, 0, 99) / 99.0;
    QPainterPath shape;
    shape.addRoundedRect(area, radius, radius);
    painter.fillPath(shape, rgb(look_.colour));
    painter.setPen(QPen{Qt::darkGray, 1});
    painter.drawPath(shape);

    // Inside the shape: where a corner curves in, the bar and the lights stand in from it as far as the curve at its
    // middle, and the texts by a quarter of the radius.
    const int corner = static_cast<int>(std::ceil(radius * (1 - std::sqrt(0.5)))) + 1;
    if (look_.barRatio > 0) {
        const QRect track = area.adjusted(corner, 0, -corner, -corner);
        const int width = static_cast<int>(track.width() * look_.barRatio);
        // The ratio may pass 1, so the bar is cut at the full track. It is 6 pixels high and ends
        // on the track's last line.
        drawn_.bar = QRect{track.left(), track.bottom() - 5, std::min(width, track.width()), 6};
        painter.save();
        painter.setClipPath(shape);
        painter.fillRect(drawn_.bar, look_.firstLight ? QColor{220, 40, 40} : QColor{40, 120, 220});
        painter.restore();
    }
    // A small figure has small lights, so that its texts keep their room.
    constexpr int smallFigure = 90;
    const int lightSize = std::min(area.width(), area.height()) < smallFigure ? 6 : 10, lightStep = lightSize + 3;
    // On a round figure the lights stand at its sides, halfway down, where it is widest; else in its top corners.
    constexpr int roundFigure = 50;
    // Slots run downwards on a round figure and inwards from the right corner on others. With
    // lights of 10 the step is 13, so slot 0 begins 11 above the middle and slot 1 begins 2 below
    // it. The second light keeps slot 1 even when the first is off.
    const auto lightAt = [&](int slot, bool fromRight) {
        if (rounding_ >= roundFigure) {
            const int x = fromRight ? area.right() - 3 - lightSize : area.left() + 4;
            return QRect{x, area.center().y() - lightSize - 1 + slot * lightStep, lightSize, lightSize};
        }
        const int x = fromRight ? area.right() - corner - 3 - lightSize - slot * lightStep : area.left() + corner + 3;
        return QRect{x, area.top() + corner + 3, lightSize, lightSize};
    };
    std::vector<std::pair<QRect, QColor>> lights;
    if (look_.firstLight)
        lights.emplace_back(lightAt(0, true), QColor{240, 160, 0});
    if (look_.secondLight)
        lights.emplace_back(lightAt(1, true), QColor{230, 30, 30});
    if (look_.printLight)
        lights.emplace_back(lightAt(0, false), QColor{30, 160, 60});

    QFont captionFont = painter.font();
    if (!font_.name.isEmpty())
        captionFont.setFamily(font_.name);
    // A table without a size of its own gets 13 points.
    const int captionSize = font_.size > 0 ? font_.size : 13;
    captionFont.setBold(true);
    painter.setPen(Qt::black);
    const int curve = static_cast<int>(radius / 4);
    // The texts end above the bar.
    const int aboveBar = 6 + corner;
    const QRect frame = look_.compact ? area.adjusted(5 + curve, 3 + curve, -4 - curve, -aboveBar)
                                      : area.adjusted(4 + curve, 6 + curve, -4 - curve, -aboveBar);
    const int flags = look_.compact ? Qt::AlignTop | Qt::AlignLeft : Qt::AlignTop | Qt::AlignHCenter | Qt::TextWordWrap;
    // The caption goes under the lights where it would meet them, as on a narrow table.
    const auto captionPlace = [&](const QFont& font, QRect& inner) {
        // `inner` is set for the caller as the room for all the texts, while the result is only
        // what the caption covers in it. The caption is measured twice because moving the top down
        // also moves the caption.
        inner = frame;
        const QRect wanted = QFontMetrics{font}.boundingRect(inner, flags, look_.caption);
        if (std::ranges::any_of(lights, [&](const auto& light) { return light.first.intersects(wanted); }))
            inner.setTop(area.top() + corner + 3 + lightSize + 1);
        return QFontMetrics{font}.boundingRect(inner, flags, look_.caption);
    };
    QStringList lightPlaces;
    for (const auto& light : lights)
        lightPlaces << QString{"%1,%2,%3,%4"}
                           .arg(light.first.x())
                           .arg(light.first.y())
                           .arg(light.first.width())
                           .arg(light.first.height());
    // The key must name everything that the fitting below depends on; an input left out would keep
    // an outdated layout on the screen. Colours and marks are absent because they do not move the
    // texts. The separator keeps neighbouring fields from running together, as "1" and "23" would
    // with "12" and "3".
    const QString from =
        QStringList{captionFont.key(),
                    QString::number(captionSize),
                    QString{"%1,%2,%3,%4"}.arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height()),
                    QString::number(corner),
                    look_.compact ? "1" : "0",
                    look_.caption,
                    look_.seated,
                    look_.diners,
                    look_.shownState,
                    lightPlaces.join(u';')}
            .join(u'\x1f');
    if (fitted_.from != from) {
        // A free table shows its diners too, "0人", as every table does. Where the figure has no room for a line each,
        // the state goes first (the colour shows it), the seating time and the diners share a line, and the texts take
        // a smaller font; only a figure too small even for that drops the seating time, rather than write over the
        // number.
        const auto without = [](QStringList lines) {
            lines.removeAll(QString{});
            return lines;
        };
        const QString together = look_.seated.isEmpty() ? look_.diners : look_.seated + u' ' + look_.diners;
        // The order is the order of preference, from a line for each detail down to the diners
        // alone. Only the last choice gives up the seating time, and the tests on `at + 1` below
        // rely on its being last. Empty texts are removed so that they take no line.
        const std::vector<QStringList> choices{
            without({look_.seated, look_.diners, look_.shownState}), without({together, look_.shownState}),
            without({look_.seated, look_.diners}), without({together}), without({look_.diners})};
        constexpr int smallest = 7, smallestCaption = 8;
        QRect inner = frame;
        QFont detailFont = captionFont;
        detailFont.setBold(false);
        QStringList details;
        bool whole = look_.compact; // a compact figure shows only its number and seating time
        // From 13 points the caption is tried down to 8, and for each size the details from 3
        // points less down to 7: 10, 9, 8, 7 under a caption of 13. A table font already below 8
        // is tried at its own size only.
        for (int size = captionSize; !whole && size >= std::min(smallestCaption, captionSize); --size) {
            QFont tried = captionFont;
            tried.setPointSize(size);
            QRect place;
            const int bottom = captionPlace(tried, place).bottom();
            for (int detail = std::max(size - 3, smallest); !whole && detail >= smallest; --detail) {
                QFont small = detailFont;
                small.setPointSize(detail);
                const QFontMetrics metrics{small};
                for (std::size_t at = 0; at < choices.size(); ++at) {
                    const QStringList& lines = choices[at];
                    // With a line spacing of 14, three lines need 42 pixels between the foot of
                    // the caption and the foot of the place. If 30 are left, a choice of two
                    // lines, 28 high, fits, provided that each line is also narrow enough.
                    const bool fits = std::ssize(lines) * metrics.lineSpacing() <= place.bottom() - bottom &&
                                      std::ranges::all_of(lines, [&](const QString& line) {
                                          return metrics.horizontalAdvance(line) <= place.width();
                                      });
                    if (!fits)
                        continue;
                    // The first choice that fits at the largest caption is kept, and the search goes on only for one
                    // that keeps both the seating time and the diners.
                    if (details.isEmpty() || at + 1 < choices.size()) {
                        // These four belong together: the lines fit only with these fonts and in
                        // this place.
                        details = lines;
                        captionFont = tried;
                        detailFont = small;
                        inner = place;
                    }
                    // Any choice but the last ends all the loops. The last one leaves `whole`
                    // false, so smaller fonts are still tried for a fuller choice.
                    whole = at + 1 < choices.size();
                    break;
                }
            }
        }
        // Reached when no choice fitted, and by a compact figure, which skips the search. The
        // caption then takes its full size, and captionPlace() is called for the `inner` that it
        // sets.
        if (details.isEmpty()) {
            captionFont.setPointSize(captionSize);
            detailFont.setPointSize(std::max(captionSize - 3, smallest));
            captionPlace(captionFont, inner);
        }
        // The two texts are laid out after this, as the seating time of a compact figure starts
        // below the height that the caption covers.
        fitted_ = {from, captionFont, detailFont, inner, details, {}, {}};
        fitted_.captionText = layOut(look_.caption, captionFont, inner, flags);
        // The number 3 from the top and 5 from the left, the seating time right under it; else the details at the
        // foot, a line each.
        fitted_.detailText =
            look_.compact
                ? layOut(look_.seated, detailFont, inner.adjusted(0, fitted_.captionText.covers.height(), 0, 0),
                         Qt::AlignTop | Qt::AlignLeft)
                : layOut(details.join(u'\n'), detailFont, inner, Qt::AlignBottom | Qt::AlignHCenter);
    }
    // The static text is as wide as its place and aligns itself across it, so x is the left of the
    // place and only y comes from the measured rectangle. Drawing static text does not cut it at
    // the place, hence the clip.
    const auto drawLaid = [&](const LaidText& laid, const QFont& font) {
        painter.setFont(font);
        painter.setClipRect(laid.place);
        painter.drawStaticText(QPoint{laid.place.left(), laid.covers.top()}, laid.text);
        painter.setClipping(false);
    };
    drawLaid(fitted_.captionText, fitted_.caption);
    drawLaid(fitted_.detailText, fitted_.detail);
    drawn_.caption = fitted_.captionText.covers;
    drawn_.details = fitted_.detailText.covers;
    drawn_.lines = look_.compact ? QStringList{look_.seated} : fitted_.details;
    // Painted after the texts, so a light stays visible where a text reaches it.
    for (const auto& [place, colour] : lights) {
        painter.setBrush(colour);
        painter.drawEllipse(place);
        drawn_.lights.push_back(place);
    }

    // TableMark::None is not in the map, so an unmarked table gets no border.
    const std::map<TableMark, std::pair<QColor, int>> borders{
        {TableMark::Layout, {Qt::red, 2}}, {TableMark::Picked, {Qt::blue, 3}}, {TableMark::Member, {Qt::green, 3}}};
    if (const auto border = borders.find(mark_); border != borders.end()) {
        // The lights leave their colour in the brush, and drawPath() would fill the whole figure
        // with it.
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
    // The lambda holds references to the arguments, which is enough because the other draw() calls
    // it only before returning.
    draw(tables, [&](const Row& table) { return lookOf(table, settings, now, colours); });
}

void TableMapView::draw(const std::vector<Row>& tables, const std::function<TableLook(const Row&)>& look) {
    // With buttons for 1, 2 and 3 and rows for 2, 3 and 4, the widgets 2 and 3 are used again, 4
    // is made and 1 goes. A widget used again keeps its focus, its mark and its fitted texts.
    std::map<std::int64_t, TableButtonWidget*> kept;
    for (const Row& table : tables) {
        const std::int64_t pkno = table["pkno"].integer();
        TableButtonWidget* button = buttons_.contains(pkno) ? buttons_.at(pkno) : nullptr;
        if (!button) {
            button = new TableButtonWidget{table, this};
            connect(button, &QAbstractButton::clicked, this, [this, button] {
                // A copy, so that the layout mode at the moment of the click goes out with the
                // signal and the widget's own record stays as drawn.
                TableButton touchedTable = button->table();
                touchedTable.layoutMode = runMode_ >= 1;
                Q_EMIT touched(touchedTable);
            });
            connect(button, &TableButtonWidget::placed, this,
                    [this, pkno](QRect place) { Q_EMIT placed(pkno, place); });
        }
        // What is left in buttons_ after the loop are the tables without a row.
        buttons_.erase(pkno);
        button->draw(table, look(table));
        button->show();
        kept[pkno] = button;
    }
    // deleteLater() rather than delete, since a redraw may come from a slot of the very button
    // that goes.
    for (const auto& [pkno, gone] : buttons_)
        gone->deleteLater();
    buttons_ = std::move(kept);
}

// A `pkno` that is not on the map is ignored, and marks on other tables stay until clearMarks().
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

// The order is by rising `pkno`, that of the std::map, not that of the rows.
std::vector<TableButtonWidget*> TableMapView::buttons() const {
    std::vector<TableButtonWidget*> all;
    all.reserve(buttons_.size());
    for (const auto& [pkno, button] : buttons_)
        all.push_back(button);
    return all;
}

} // namespace qn::orderpad
