#pragma once

#include "orderpad/table_look.h"
#include "orderpad/table_map.h"

#include <QAbstractButton>
#include <QStaticText>

#include <functional>
#include <map>

namespace qn {
class Settings;
}

namespace qn::orderpad {

/// How the layout mode's mouse and arrow keys act on a table: `pTablemove`, `pTablesize`, or neither.
enum class TableDrag { None, Move, Resize };

/// `Tablebtn` and the table's `pkno`: the figure of one table with its number, seating time, diners, state, time bar
/// and lights. A click is the touch of its area `execbtn`. While the map moves or resizes tables, dragging it or
/// pressing an arrow key moves or resizes it, and its click still comes, for the map to ignore.
class TableButtonWidget : public QAbstractButton {
    Q_OBJECT

public:
    TableButtonWidget(const Row& table, QWidget* parent);

    void draw(const Row& table, const TableLook& look);
    void setMark(TableMark mark);
    const TableButton& table() const { return table_; }
    const TableLook& look() const { return look_; }
    TableMark mark() const { return mark_; }
    QRect figure() const;

    /// Where the last painting put the parts of the figure, and which lines of detail it showed.
    struct Drawn {
        QRect caption, details, bar; ///< what the texts took, and the bar
        std::vector<QRect> lights;
        QStringList lines; ///< of detail
    };
    const Drawn& drawn() const { return drawn_; }

Q_SIGNALS:
    /// The user has moved or resized it to this place.
    void placed(QRect place);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TableDrag drag() const;
    QRect dragged(QPoint by) const;

    TableButton table_;
    QPoint pressedAt_;
    QRect placeAtPress_;
    TableLook look_;
    TableMark mark_ = TableMark::None;
    int rounding_ = 0;
    FontText font_;
    Drawn drawn_;
    /// A text laid out once: a paint only draws its glyphs, inside the place that it was given.
    struct LaidText {
        QStaticText text;
        QRect place, covers;
    };
    /// The fonts, place and lines of detail that the texts were fitted to, and the texts laid out in them, for as long
    /// as what they were fitted from stays: the search measures text in many sizes, laying text out costs more than
    /// drawing it, and a redraw of the map changes few tables.
    struct Fitted {
        QString from;
        QFont caption, detail;
        QRect inner;
        QStringList details;
        LaidText captionText, detailText;
    };
    Fitted fitted_;
    static LaidText layOut(const QString& text, const QFont& font, const QRect& place, int flags);
};

/// The tables of one area at their places, drawn by the map's rules.
class TableMapView : public QWidget {
    Q_OBJECT

public:
    explicit TableMapView(QWidget* parent = nullptr);

    /// Adds, moves and removes buttons as the rows say. A split table stands at the place that its split gave.
    void draw(const std::vector<Row>& tables, const Settings& settings, const QDateTime& now,
              const StateColours& colours);
    /// The same, each table shown as `look` says.
    void draw(const std::vector<Row>& tables, const std::function<TableLook(const Row&)>& look);
    void mark(std::int64_t pkno, TableMark mark);
    void clearMarks();
    /// `prunmode`: 0 service, 1 or more the layout mode, in which a touch selects the table for the editor.
    void setRunMode(int mode) { runMode_ = mode; }
    int runMode() const { return runMode_; }
    void setDrag(TableDrag drag) { drag_ = drag; }
    TableDrag drag() const { return drag_; }
    TableButtonWidget* button(std::int64_t pkno) const;
    std::vector<TableButtonWidget*> buttons() const;

Q_SIGNALS:
    void touched(const qn::orderpad::TableButton& table);
    /// A table moved or resized in the layout mode, to its new place.
    void placed(std::int64_t pkno, QRect place);

private:
    std::map<std::int64_t, TableButtonWidget*> buttons_;
    int runMode_ = 0;
    TableDrag drag_ = TableDrag::None;
};

} // namespace qn::orderpad
