#pragma once

#include "orderpad/button_style.h"
#include "orderpad/paged_grid.h"
#include "platform/base/result.h"

#include <QWidget>

#include <functional>

class QGridLayout;
class QPushButton;

namespace qn::orderpad {

/// One grid of touch buttons for every list of the pad: menus, kinds, goods, sizes, groups, items, categories and
/// tastes. Its buttons are named by a prefix and their number; with more than one page the last place holds the
/// pager `point1` with `backbtn` and `nextbtn`. Each fill and page reads its list afresh.
class PadGrid : public QWidget {
    Q_OBJECT

public:
    using Loader = std::function<Result<std::vector<Row>>()>;

    /// `size` buttons, at least 2, in rows of `columns`.
    PadGrid(const QString& prefix, int size, int columns, QWidget* parent = nullptr);

    /// The text of a row's button; a line break parts the name from a price.
    void setCaption(std::function<QString(const Row&)> caption) { caption_ = std::move(caption); }
    /// The row's colours and font; without one, the grid's own look.
    void setStyle(std::function<ButtonStyle(const Row&)> style) { style_ = std::move(style); }
    /// Whether the row's button shows itself chosen.
    void setChosen(std::function<bool(const Row&)> chosen) { chosen_ = std::move(chosen); }

    /// The first page of the list that `loader` reads, from now on.
    Result<> fill(Loader loader);
    /// Back or on within the page count of the last fill.
    Result<> turn(Turn direction);
    /// The two-level pad's pagers read "PgUp" and "PgDn" under the English switch.
    void setPagerCaptions(const QString& back, const QString& next);
    /// Empties the grid until the next fill.
    void clear();
    /// Draws the chosen marks again.
    void remark();
    /// Reads the list again and shows the page that shows now, with its captions and marks anew.
    Result<> refresh();

    const GridPage& page() const { return page_; }
    QPushButton* button(int number) const;
    QPushButton* backButton() const { return back_; }
    QPushButton* nextButton() const { return next_; }

Q_SIGNALS:
    void touched(const qn::Row& row);
    /// A load that failed, for the screen to show.
    void failed(const QString& message);

private:
    void show(GridPage page);

    int size_;
    std::vector<QPushButton*> buttons_;
    QWidget* pager_;
    QPushButton *back_, *next_;
    Loader loader_;
    GridPage page_;
    std::function<QString(const Row&)> caption_;
    std::function<bool(const Row&)> chosen_;
    std::function<ButtonStyle(const Row&)> style_;
};

} // namespace qn::orderpad
