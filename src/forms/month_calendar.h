#pragma once

#include "platform/table/cursor.h"

namespace qn {

/// A month on show and a selected day, which may lie in another. A move that would leave the years 1 to 9999 does
/// nothing.
class MonthCalendar {
public:
    /// Six weeks, each from Sunday.
    static constexpr int cells = 42;

    explicit MonthCalendar(QDate selection);

    QDate selection() const { return selection_; }
    int year() const { return first_.year(); }
    int month() const { return first_.month(); }
    /// Cells count from 1. The empty date for one outside the month.
    QDate dayAt(int cell) const;

    void select(int cell);
    /// The selection stays.
    void moveMonths(int months);
    /// The selection comes along into the month on show, on its day or else the month's last.
    void moveToYear(int year);

private:
    QDate selection_;
    QDate first_;
};

/// The field `yearno` from 1900 to a hundred years after `thisYear`, standing on `current`; on no row if it lacks that.
Result<Cursor> yearList(int thisYear, int current);

} // namespace qn
