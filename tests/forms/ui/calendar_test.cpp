/*
 * Checks the calendar form by running it and working its controls by name, then comparing the date
 * it answers. The run blocks until the form closes, so the user's actions are registered
 * beforehand and carried out once it opens. Day cells are Container1 onwards, counted from the
 * Sunday of the month's first week. Image4 accepts the selection, while Image3 gives back the date
 * handed in.
 */
#include "forms/ui/entry/entry_box.h"
#include "forms/ui/lookup/cursor_grid.h"
#include "support/forms/test_forms.h"

#include <QTableView>

namespace qn {
namespace {

class Calendar : public FormTest {
protected:
    // Runs the calendar on `given` and performs `act` while it is open. `form` points to the
    // opened form and is meant for use inside `act`, which has to close the form or the run does
    // not return.
    Value pick(QDate given, const std::function<void()>& act) {
        whenOpen("calendar", [&](StdForms& opened) {
            form = &opened;
            act();
        });
        return must(runtime.run("qncalendar", {given}));
    }

    void click(const QString& names) const {
        for (const QString& name : names.split(' '))
            user::click(form->control(name));
    }

    QString shown() const {
        return form->control<EntryBox>("getkey3.text1")->text() + '/' +
               form->control<EntryBox>("getkey4.text1")->text();
    }

    // A pixel near the cell's corner shows its background.
    QColor colorOf(const QString& cell) const { return form->control(cell)->grab().toImage().pixelColor(8, 8); }

    StdForms* form = nullptr;
};

TEST_F(Calendar, AnswersTheSelection) {
    // An empty date starts at today, 17 May 2024 by the test's clock. Changing month or year keeps
    // the day where it exists and otherwise takes the month's last: 29 February 2024 a year back
    // is the 28th. March 2025 begins on a Saturday, cell 7, so the 31st is cell 37 and a click on
    // cell 38 changes nothing. At years 1 and 9999 the steps beyond the range have no effect.
    const struct {
        QDate given;
        const char* clicks;
        QDate answer;
    } cases[] = {
        {{}, "Image4", {2024, 5, 17}},
        {{}, "Container10 Image3", {}},
        {{2024, 3, 15}, "Image2 Scmdbtn5", {2024, 3, 15}},
        {{2024, 3, 15}, "Image2 Image6 Image4", {2025, 4, 15}},
        {{2024, 1, 15}, "Scmdbtn6 Container6 Container5 Image4", {2023, 12, 1}},
        {{2024, 9, 15}, "Container1 Image4", {2024, 9, 1}},
        {{2025, 3, 15}, "Container37 Container38 Image4", {2025, 3, 31}},
        {{2024, 2, 29}, "Image5 Image4", {2023, 2, 28}},
        {{2024, 3, 31}, "Scmdbtn7 Image6 Image4", {2025, 4, 30}},
        {{1, 1, 9}, "Image5 Image1 Container2 Image4", {1, 1, 1}},
        {{9999, 12, 9}, "Image6 Image2 Container4 Image4", {9999, 12, 1}},
    };
    for (const auto& row : cases)
        EXPECT_EQ(pick(row.given, [&] { click(row.clicks); }), row.answer) << row.clicks;
}

TEST_F(Calendar, CountsTaiwanYearsAndClosesOnlyByItsButtons) {
    // Under '0' years count from 1911, so 2024 shows as 113.
    for (const auto& row : {std::pair{u'0', "113/1"}, {u'4', "2024/1"}}) {
        settings.set(setting::dateForm, row.first);
        const Value answer = pick({2024, 1, 15}, [&] {
            EXPECT_EQ(shown(), row.second);
            user::press(Qt::Key_Escape);
            form->close();
            EXPECT_TRUE(form->isVisible());
            // Container20 changes the selection first, so the answer proves that Image3 drops it.
            click("Container20 Image3");
        });
        EXPECT_EQ(answer, QDate(2024, 1, 15));
    }
}

TEST_F(Calendar, MarksTodayAndFollowsTheArrowKeys) {
    // Today is now the 18th, which is cell 21 as May 2024 begins on a Wednesday. Its colour
    // differs once the selection moves away: Up goes to the 11th, Left to the 10th, and Space
    // changes nothing.
    clock.time = clock.time.addDays(1);
    const Value answer = pick({}, [&] {
        EXPECT_EQ(colorOf("Container21"), QColor(235, 200, 255));
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Left, Qt::Key_Space})
            user::press(key);
        EXPECT_EQ(colorOf("Container21"), QColor(185, 233, 255));
        screenshot(*form, "calendar");
        click("Image4");
    });
    EXPECT_EQ(answer, QDate(2024, 5, 10));
}

TEST_F(Calendar, TakesAYearFromTheList) {
    const struct {
        QDate given;
        QStringList clicks;
        QDate answer;
    } cases[] = {
        {{2024, 3, 15}, {"Image4"}, {2024, 4, 15}},
        {{2024, 3, 15}, {"Image5", "Image3"}, {2024, 3, 15}},
        {{2024, 3, 15}, {"Image1", "Command1"}, {2124, 4, 15}},
        {{2024, 3, 15}, {"Image2"}, {1902, 4, 15}},
        {{1850, 3, 15}, {"Image4"}, {1850, 3, 15}},
    };
    for (const auto& row : cases) {
        const Value answer = pick(row.given, [&] {
            whenOpen("lookyear", [&](StdForms& list) {
                screenshot(list, "lookyear");
                for (const QString& name : row.clicks)
                    user::click(list.control(name));
                // Where the listed clicks leave the year list open, its third row is picked; after
                // Image2 that is 1902.
                if (!list.isReleased())
                    user::clickCell(list.control<CursorGrid>("grid1")->table(), 2, 0);
            });
            click("Image2 getkey3.text1 Image4");
        });
        EXPECT_EQ(answer, row.answer) << row.clicks.join(' ').toStdString();
    }
}

} // namespace
} // namespace qn
