/*
 * Keeps the stretch of a cursor's rows that fits a list of `height_` lines. Moves go to the cursor
 * first; `readAround` then reads the rows afresh around it, with the current row as near as
 * possible to the wanted line. `rows_`, `current_`, `above_` and `below_` are replaced together at
 * its end, so a failed read leaves the former window whole.
 */
#include "forms/row_window.h"

#include <algorithm>

namespace qn {
namespace {

/// Adds neighbours at one end until there are that many rows. Answers whether still more lie beyond.
Result<bool> extend(const Cursor& cursor, std::deque<Row>& rows, Direction direction, int size) {
    const bool forward = direction == Direction::Forward;
    for (;;) {
        const Row* edge = rows.empty() ? nullptr : forward ? &rows.back() : &rows.front();
        std::optional<Row> next = TRY(cursor.neighbour(edge, direction));
        // The neighbour is read before the size is checked, so a full window still learns whether
        // another row lies beyond it.
        if (!next || std::ssize(rows) >= size)
            return next.has_value();
        rows.insert(forward ? rows.end() : rows.begin(), std::move(*next));
    }
}

int placeOf(const std::deque<Row>& rows, RowNumber number) {
    const auto found = std::ranges::find(rows, number, &Row::number);
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

} // namespace

Result<> RowWindow::setHeight(int rows) {
    // At least one line, because `readAround` clamps to the range from 0 to `height_ - 1`.
    height_ = std::max(rows, 1);
    return follow();
}

Result<> RowWindow::follow() {
    const int place = placeOf(rows_, cursor_->rowNumber());
    // A row that is still in the window keeps its line; otherwise it takes the line of the former
    // current row.
    return readAround(place >= 0 ? place : current_);
}

Result<> RowWindow::select(int place) {
    if (place < 0 || place >= std::ssize(rows_))
        return {};
    // Someone else may have deleted the row since it was read.
    const RowNumber former = cursor_->rowNumber();
    if (TRY(cursor_->goTo(rows_[place].number())))
        return readAround(place);
    // The wanted row is gone, so the cursor returns to where it was and the window is read again
    // without that row.
    TRY(cursor_->goTo(former));
    return follow();
}

Result<> RowWindow::step(int lines) {
    const int from = current_;
    return readAround(from + TRY(walk(lines)));
}

Result<> RowWindow::scroll(int lines) {
    TRY(walk(lines));
    // Keeps the mark on its line, so the rows move under it.
    return readAround(current_);
}

Result<> RowWindow::first() {
    TRY(cursor_->first());
    return readAround(0);
}

Result<> RowWindow::last() {
    TRY(cursor_->last());
    return readAround(height_ - 1);
}

Result<int> RowWindow::walk(int lines) {
    const Direction direction = lines > 0 && !cursor_->atEnd() ? Direction::Forward : Direction::Backward;
    std::optional<Row> reached;
    if (!cursor_->atEnd())
        reached = cursor_->row();
    int walked = 0;
    for (; walked < std::abs(lines); ++walked) {
        std::optional<Row> next = TRY(cursor_->neighbour(reached ? &*reached : nullptr, direction));
        if (!next)
            break;
        reached = std::move(next);
    }
    // The cursor moves once, to the last row reached. At the table's edge that is fewer rows than
    // asked: 5 with two left answers 2.
    if (walked > 0)
        TRY(cursor_->goTo(reached->number()));
    return lines > 0 ? walked : -walked;
}

Result<> RowWindow::readAround(int place) {
    std::deque<Row> rows;
    if (cursor_->hasRow()) {
        // When the cursor's row can no longer be shown, the window starts from the one after it.
        rows.push_back(cursor_->row());
    } else if (!cursor_->atEnd()) {
        if (std::optional<Row> next = TRY(cursor_->neighbour(&cursor_->row(), Direction::Forward)))
            rows.push_back(std::move(*next));
    }
    // At height 10 and place 3 this reads up to three rows above the current one, and the next
    // call fills the window downwards. If just two rows follow, six are held, and the last call
    // adds up to four more above.
    bool above = TRY(extend(*cursor_, rows, Direction::Backward, std::clamp(place, 0, height_ - 1) + 1));
    const bool below = TRY(extend(*cursor_, rows, Direction::Forward, height_));
    if (above && !below)
        above = TRY(extend(*cursor_, rows, Direction::Backward, height_));

    rows_ = std::move(rows);
    current_ = cursor_->hasRow() ? placeOf(rows_, cursor_->rowNumber()) : -1;
    above_ = above;
    below_ = below;
    return {};
}

} // namespace qn
