#pragma once

#include "forms/month_calendar.h"
#include "forms/ui/form/std_forms.h"

namespace qn {

class DayCell;
class GetKey;

/// The date picker, `calendar`. It is given a date, opens on today when that is empty, and answers the selected day;
/// on cancel, the date that it was given.
class CalendarForm : public StdForms {
public:
    explicit CalendarForm(Runtime& runtime);

private:
    Result<> load() override;
    Result<> build() override;
    Result<> initForm1() override { return {}; }
    Result<> init(const Arguments& arguments) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QLayout* buildMoves();
    QWidget* buildDays();
    /// A change of the calendar, followed by its display.
    Action changing(const Action& change);
    void showMonth();
    Result<> pickYear();

    QDate polddate_;
    MonthCalendar calendar_;
    GetKey* year_ = nullptr;
    GetKey* month_ = nullptr;
    std::array<DayCell*, MonthCalendar::cells> cells_{};
};

} // namespace qn
