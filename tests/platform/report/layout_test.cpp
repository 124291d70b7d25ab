/*
 * Lays out small forms over sample rows and compares the pages with texts and places worked out by
 * hand. Most tests go through the fixture, from form text to document; the date-time test calls
 * the layout itself, because it also sets the date form. The last test goes the other way and
 * takes a form to its table and back.
 */
#include "fixture.h"
#include "platform/report/form_table.h"
#include "platform/table/workspace.h"
#include "support/processes.h"

namespace qn::report {
namespace {

using testing::ElementsAre;

using Layout = ReportTest;

// The page is 40 high, so title, head, one detail and foot fill the first; the second holds two
// details and the summary moves to a third. A sum in the head covers the rows of earlier pages
// (0.000, then 1000.005), one in the foot those of its own page (1, 2, 0). The summary adds the
// unrounded amounts: 1000.005 + 2000.010 + 3000.015 = 6000.030.
TEST_F(Layout, BandsFollowEachOtherAndSumsAreExact) {
    const QString form = R"(paper PAPERSIZE=256 PAPERWIDTH=1000 PAPERLENGTH=400 MARGIN=0
title 10
    label 0 0 50 5 | title
head 10
    field 0 0 50 5 | pageno + "/" + pagecount + " from " + recno
    field 50 0 50 5 picture=9.999 sum | amount
detail 10
    field 0 0 50 5 picture=9,999.99 | amount
summary 10
    field 0 0 50 5 picture=9.999 sum | amount
foot 10
    field 0 0 50 5 sum | 1)";
    const Document document = must(laidOut(form, sampleRows(3)));
    ASSERT_EQ(document.pageCount(), 3);
    EXPECT_THAT(textsOf(document.pages[0]), ElementsAre("title", "1/3 from 1", "0.000", "1,000.01", "1"));
    EXPECT_THAT(textsOf(document.pages[1]), ElementsAre("2/3 from 2", "1000.005", "2,000.01", "3,000.02", "2"));
    EXPECT_EQ(textsOf(document.pages[2]).mid(2), (QStringList{"6000.030", "0"}));
    // The foot keeps to the bottom, 40 - 10 = 30, although head and summary end at 20.
    EXPECT_EQ(document.pages[2].back().place.top(), 30);
    EXPECT_EQ(must(laidOut(form, sampleRows(0))).pageCount(), 1);
}

// A picture sets decimals and separators but never cuts digits: 1234.25 under 999.9 gives 1234.3.
// A value that rounds to zero loses its minus. After "picture=", a second "=" makes the picture an
// expression, and a bar after the first belongs to the expression.
TEST_F(Layout, ValuesAreShownWhole) {
    script.setVariable("cPicture", "999.9");
    const std::pair<const char*, const char*> cases[] = {
        {"picture=9,999 | -123456789.5", "-123,456,790"},
        {"picture=9,999.99 | -0.001", "0.00"},
        {"picture=9,999 | -100", "-100"},
        {"picture==cPicture | 1234.25", "1234.3"},
        {"| recpdate", "2024.05.02"},
        {"| new Date(NaN)", ""},
        {R"(| "a|b\r\nc\u0001")", "a|b\nc "},
    };
    for (const auto& [field, shown] : cases)
        EXPECT_THAT(textsOf(must(laidOut(QString{"detail 6\nfield 0 0 9 6 "} + field, sampleRows(1))).pages[0]),
                    ElementsAre(shown));
}

// Other programs add date-time fields to shared tables; expressions see them as dates with a time of day.
TEST_F(Layout, MomentsOfAnotherProgramsTableShowTheirDateAndTime) {
    runPython(R"(
import datetime, dbf
with dbf.Table('visits', 'no C(2); day D; stamp T', dbf_type='vfp', codepage='cp950') as table:
    table.append(('a', datetime.date(2024, 5, 17), datetime.datetime(2024, 5, 17, 9, 30, 15)))
    table.append(('b', None, None))
)",
              folder.path());
    Workspace tables{paths};
    const Cursor visits = must(tables.cursor("visits"));
    // 61000 ms are a minute and a second, so 09:30:15 becomes 09:31:16. The last field builds a
    // date at midnight and has to show no time.
    const QString form = "detail 6\n"
                         "field 0 0 9 6 | stamp\n"
                         "field 10 0 9 6 | new Date(stamp.getTime() + 61000)\n"
                         "field 20 0 9 6 | stamp.getHours() + ':' + stamp.getMinutes()\n"
                         "field 30 0 9 6 | stamp > day && stamp.toDateString() == day.toDateString()\n"
                         "field 40 0 9 6 | new Date(stamp.getFullYear(), stamp.getMonth(), stamp.getDate())";
    const std::pair<DateForm, std::vector<QString>> cases[] = {
        {DateForm::Dotted, {"2024.05.17 09:30:15", "2024.05.17 09:31:16", "9:30", "T", "2024.05.17"}},
        {DateForm::MonthDayYear, {"05/17/2024 09:30:15", "05/17/2024 09:31:16", "9:30", "T", "05/17/2024"}},
    };
    for (const auto& [dates, shown] : cases) {
        const Document document = must(layOut(must(parseForm(form)), must(visits.rows()), Row{visits.structure()},
                                              {.script = script, .paths = paths, .dateForm = dates}));
        ASSERT_EQ(document.pageCount(), 1);
        const QStringList texts = textsOf(document.pages[0]);
        EXPECT_EQ(texts.mid(0, 5), QStringList(shown.begin(), shown.end()));
        // Five texts belong to the first row, so index 5 starts the second, whose stamp is empty.
        // Adding milliseconds to it must not turn it into a date.
        EXPECT_EQ(texts.mid(5, 2), QStringList({"", ""})) << "an empty moment shows nothing, as an empty date";
    }
}

TEST_F(Layout, LabelsStandSideBySide) {
    const Document sheet = must(laidOut("paper COLUMNS=2 MARGIN=5\ndetail 140\nfield 1 0 9 6 | recno", sampleRows(5)));
    ASSERT_EQ(sheet.pageCount(), 2);
    // Fourth label: the margins leave 200 of the width for two columns, so x is 5 + 100 + 1 and y
    // is 5 + 140. Four labels fill a sheet and the fifth opens the next.
    EXPECT_EQ(sheet.pages[0][3].place.topLeft(), QPointF(106, 145));
    EXPECT_THAT(textsOf(sheet.pages[1]), ElementsAre("5"));
}

// The message has to contain the second text of each pair. Blank lines count towards the line
// number, and a misspelt name shows up when a row is laid out, hence the one sample row.
TEST_F(Layout, AFaultOfTheFormIsNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"label 0 0 1 1", "no band"},
        {"detail 6\n\nfield 0 0 x 1", "line 3"},
        {"detail 6\nfield 0 0 nan 1", "out of range"},
        {"detail 6\nfield 0 0 1 1 blod", "blod"},
        {"head 6\nhead 7", "second band"},
        {"detail 0", "height"},
        {"head 200\ndetail 100", "too high"},
        {"paper MARGIN=120", "margins"},
        {"detail 6\nfield 0 0 9 6 | amuont", "amuont"},
        {"summary 6\nfield 0 0 9 6 sum | name", "only numbers"},
    };
    for (const auto& [form, naming] : cases)
        EXPECT_TRUE(failed(laidOut(form, sampleRows(1)), Error::Invalid, naming)) << form;
}

TEST_F(Layout, AFormComesBackFromItsTable) {
    const auto lines = [](const Form& form) {
        QStringList all;
        for (const auto& [kind, lengths, options, text] : linesOf(form))
            all << QStringList{kind, lengths[0], lengths[1], lengths[2], lengths[3], options, text}.join(u' ');
        return all;
    };
    Workspace tables{paths};
    const Form form = must(parseForm(sampleForm() + "picture 0.25 1.5 20 10 | 'logo.png'"));
    must(saveForm(tables, "rpt\\list", form));
    EXPECT_EQ(lines(must(loadForm(tables, "rpt\\list"))), lines(form));

    // The code page of the table has no such character, so saving fails, and the form saved before
    // has to remain whole.
    EXPECT_FALSE(saveForm(tables, "rpt\\list", must(parseForm("head 5\nlabel 0 0 9 5 | 😀"))));
    EXPECT_EQ(lines(must(loadForm(tables, "rpt\\list"))), lines(form));
    must(tables.create("other", {"other", must(Structure::parse({"expr M"}))}));
    EXPECT_TRUE(failed(loadForm(tables, "other"), Error::Damaged, "not a report form. Move the form's table aside"));
}

} // namespace
} // namespace qn::report
