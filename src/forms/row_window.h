#pragma once

#include "platform/table/cursor.h"

#include <deque>

namespace qn {

/// The few rows of a cursor that are in sight, around its current row. Nothing counts the rows or reads more than a
/// page of them, so a table of any length costs the same.
class RowWindow {
public:
    /// Holds no row until it is first moved.
    explicit RowWindow(std::shared_ptr<Cursor> cursor) : cursor_(std::move(cursor)) {}

    const std::shared_ptr<Cursor>& cursor() const { return cursor_; }
    const std::deque<Row>& rows() const { return rows_; }
    /// The current row's place among `rows`; -1 when the cursor has none.
    int current() const { return current_; }
    int height() const { return height_; }
    bool hasRowsAbove() const { return above_; }
    bool hasRowsBelow() const { return below_; }

    Result<> setHeight(int rows);
    /// Reads the rows again, after the cursor has been moved or changed from outside.
    Result<> follow();

    // These move the cursor, and stop at its first and last row.
    Result<> select(int place);
    /// Scrolls only as far as it must.
    Result<> step(int lines);
    /// The current row keeps its place in the window.
    Result<> scroll(int lines);
    Result<> first();
    Result<> last();

private:
    Result<int> walk(int lines);
    Result<> readAround(int place);

    std::shared_ptr<Cursor> cursor_;
    std::deque<Row> rows_;
    int height_ = 1;
    int current_ = -1;
    bool above_ = false;
    bool below_ = false;
};

} // namespace qn
