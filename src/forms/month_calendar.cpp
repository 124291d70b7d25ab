#include "forms/month_calendar.h"

#include <algorithm>

namespace qn {
namespace {

bool isSupported(int year) {
    return year >= 1 && year <= 9999;
}

} // namespace

MonthCalendar::MonthCalendar(QDate selection) : selection_(selection), first_(selection.year(), selection.month(), 1) {}

QDate MonthCalendar::dayAt(int cell) const {
    return {year(), month(), cell - first_.dayOfWeek() % 7};
}

void MonthCalendar::select(int cell) {
    if (const QDate day = dayAt(cell); day.isValid())
        selection_ = day;
}

void MonthCalendar::moveMonths(int months) {
    if (const QDate moved = first_.addMonths(months); isSupported(moved.year()))
        first_ = moved;
}

void MonthCalendar::moveToYear(int year) {
    if (!isSupported(year))
        return;
    first_ = {year, month(), 1};
    selection_ = {year, month(), std::min(selection_.day(), first_.daysInMonth())};
}

Result<Cursor> yearList(int thisYear, int current) {
    std::vector<std::vector<Value>> rows;
    for (int year = 1900; year <= thisYear + 100; ++year)
        rows.push_back({year});
    Cursor years = Cursor::inMemory(TRY(Structure::parse({"yearno N(5,0)"})), rows);
    TRY(years.locate(Changes{{"yearno", current}}));
    return years;
}

} // namespace qn
