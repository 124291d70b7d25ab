/*
 * Shows a month as a grid of days and releases itself with a date. The year, month and selection
 * live in calendar_; the arrows and day cells change it through actions that end in showMonth,
 * which writes it out to the boxes and cells again. Those widgets come from build, so they have to
 * exist before init calls showMonth. A click or Space on the year box runs the year list as a form
 * of its own, over a temporary cursor.
 */
#include "forms/ui/calendar/calendar_form.h"

#include "core/init.h"
#include "core/messages.h"
#include "core/runtime.h"
#include "core/table_access.h"
#include "forms/ui/calendar/day_cell.h"
#include "forms/ui/entry/get_key.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/look/layouts.h"
#include "forms/ui/look/look.h"

#include <QGridLayout>
#include <QKeyEvent>

namespace qn {
namespace {

// Taken off the Western year when the dateForm setting is '0': 2024 is then shown as 113.
constexpr int taiwanEra = 1911;
// Sunday first. Its length also sets how many cells buildDays puts in a row.
constexpr QStringView weekdays = u"日一二三四五六";

bool opensList(const QEvent& event) {
    if (event.type() == QEvent::MouseButtonRelease)
        return static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
    return event.type() == QEvent::KeyPress && static_cast<const QKeyEvent&>(event).key() == Qt::Key_Space;
}

} // namespace

CalendarForm::CalendarForm(Runtime& runtime) : StdForms{runtime, "calendar", "萬年曆"}, calendar_(runtime.today()) {
    // A gated entry control takes input just in mode New or Edit.
    setCondflag(Mode::Edit);
    hideTitleBar();
}

Result<> CalendarForm::load() {
    Init(runtime(), LoadType::Refresh);
    return {};
}

Result<> CalendarForm::build() {
    using namespace layout;
    // Both actions read their date when they run, not when they are built, so they answer what
    // init and later clicks have left.
    const Action accept = [this] { releaseWith(calendar_.selection()); };
    const Action cancel = [this] { releaseWith(polddate_); };
    setLayout(column({
        row({label("Slabel3", windowTitle())->asHeading(), stretch,
             picture("Image4", "check.png", accept)->setCaption("確定")->compact(),
             picture("Image3", "刪除_2.png", cancel)->setCaption("取消")->compact()}),
        buildMoves(),
        buildDays(),
        row({button("Scmdbtn6", "上月", changing([this] { calendar_.moveMonths(-1); }))->setPicture("qnarrow_l2.bmp"),
             button("Scmdbtn7", "下月", changing([this] { calendar_.moveMonths(1); }))->setPicture("qnarrow_r2.bmp"),
             stretch, button("Scmdbtn5", "確定", accept)->setPicture("check.png")}),
    }));
    return {};
}

QLayout* CalendarForm::buildMoves() {
    year_ = add<GetKey>("Getkey3", "年度", 0);
    year_->Text1->setColumns(4);
    year_->Text1->setReadOnly(true);
    year_->Text1->setCursor(Qt::PointingHandCursor);
    // Qt asks the filter installed last first, so the form sees the click before any filter that
    // the box already has.
    year_->Text1->installEventFilter(this);
    month_ = add<GetKey>("Getkey4", "月份", 0);
    month_->Text1->setColumns(2);
    month_->Text1->setEnabled(false);

    const auto arrow = [this](const QString& name, const QString& file, const QString& caption, const Action& move) {
        return picture(name, file, changing(move))->setCaption(caption)->compact();
    };
    return layout::row({arrow("Image5", "left.png", "上年", [this] { calendar_.moveToYear(calendar_.year() - 1); }),
                        year_,
                        arrow("Image6", "right.png", "下年", [this] { calendar_.moveToYear(calendar_.year() + 1); }),
                        layout::stretch, arrow("Image1", "left.png", "上月", [this] { calendar_.moveMonths(-1); }),
                        month_, arrow("Image2", "right.png", "下月", [this] { calendar_.moveMonths(1); })});
}

QWidget* CalendarForm::buildDays() {
    // The first row holds the headings. Cells 0, 7, 14 and so on each open a new row below it.
    std::vector<layout::Items> weeks(1);
    for (const QChar weekday : weekdays) {
        SLabel* heading = label({}, weekday);
        heading->setAlignment(Qt::AlignCenter);
        setForeColor(*heading, look::faintInk);
        weeks.back().emplace_back(heading);
    }
    for (int i = 0; i < MonthCalendar::cells; ++i) {
        if (i % weekdays.size() == 0)
            weeks.emplace_back();
        cells_[i] = new DayCell;
        cells_[i]->setObjectName("Container" + QString::number(i + 1));
        // The calendar counts its cells from 1, the array from 0.
        connect(cells_[i], &DayCell::clicked, this, changing([this, i] { calendar_.select(i + 1); }));
        weeks.back().emplace_back(cells_[i]);
    }
    QGridLayout* days = layout::grid(weeks);
    days->setSpacing(0);
    days->setContentsMargins(look::gap, look::gap, look::gap, look::gap);
    QWidget* sheet = layout::panel("days", days);
    setBackColor(*sheet, Qt::white);
    return sheet;
}

Result<> CalendarForm::init(const Arguments& arguments) {
    // Kept even when it is empty, since cancel answers it as it was given; only the calendar falls
    // back on today.
    polddate_ = arguments.empty() ? QDate{} : arguments.front().date();
    calendar_ = MonthCalendar{polddate_.isValid() ? polddate_ : runtime().today()};
    showMonth();
    for (DayCell* cell : cells_) {
        // Has to follow showMonth, which picks the tab stop. Blank cells carry the same focus
        // policy, so the test for an enabled cell is what leaves the one real day.
        if (cell->isEnabled() && cell->focusPolicy() == Qt::StrongFocus)
            cell->setFocus();
    }
    centre();
    return {};
}

bool CalendarForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched != year_->Text1 || !opensList(*event))
        return StdForms::eventFilter(watched, event);
    succeeded(runtime(), pickYear());
    return true;
}

// The change is copied into the action, which outlives the reference that was passed in.
StdForms::Action CalendarForm::changing(const Action& change) {
    return [this, change] {
        change();
        showMonth();
    };
}

void CalendarForm::showMonth() {
    year_->Text1->setValue(calendar_.year() - (runtime().settings().is(setting::dateForm, '0') ? taiwanEra : 0));
    month_->Text1->setValue(calendar_.month());
    for (int i = 0; i < MonthCalendar::cells; ++i) {
        using enum DayCell::Look;
        // An invalid date has day 0, which setDay turns into a blank, disabled cell. A selected
        // today gets the look of the selection, as that is tested first.
        const QDate day = calendar_.dayAt(i + 1);
        cells_[i]->setDay(day.day(), day == calendar_.selection() ? Selected
                                     : day == runtime().today()   ? Today
                                                                  : Plain);
        // Tab stops once in the month.
        const bool stop = day.day() == std::min(calendar_.selection().day(), day.daysInMonth());
        // With the 31st selected, a month of 30 days has its stop on the 30th. A blank cell
        // compares 0 with 0 and passes too, but gets no focus while it is disabled.
        cells_[i]->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

Result<> CalendarForm::pickYear() {
    const QString alias = tempfile(runtime(), TempKind::Cursor);
    runtime().cursors().add(alias, TRY(yearList(runtime().clock().today().year(), calendar_.year())));
    const Result<Value> lnYearno = runtime().run("lookyear", {alias});
    // Closed before the result is looked at, so that a failed run does not leave the cursor
    // behind.
    runtime().cursors().close(alias);
    // A cancel gives no year, and so no move.
    calendar_.moveToYear(static_cast<int>(TRY(lnYearno).integer()));
    showMonth();
    return {};
}

} // namespace qn
