/*
 * Prints small cursors with eprint and has a separate Python process read the workbook with
 * openpyxl, so the result is judged by a reader that shares no code with the writer. A test
 * changes the spec, prints, and takes the workbook's path from the first call that the desktop
 * recorded; the script gets that path on its standard input. The hooks in the spec receive the
 * ListWriter itself, so they can look at its counters, replace items of a row and write the end of
 * the list.
 */
#include "output/lists/list_writer.h"
#include "support/checks.h"
#include "support/processes.h"
#include "support/runtime/test_runtime.h"

#include <gmock/gmock.h>

namespace qn {
namespace {

using testing::ElementsAre;

/// Each cell that holds something, as "A5=text|font,size,b,lines" with the lines as t, b, l and r (capitals when
/// medium), and w when it wraps.
constexpr const char* readSheet = R"(
import openpyxl, sys
sheet = openpyxl.load_workbook(sys.stdin.readline().strip()).active
def lines(cell):
    marks = ""
    for side, mark in (("top", "t"), ("bottom", "b"), ("left", "l"), ("right", "r")):
        style = getattr(cell.border, side).style
        marks += "" if style is None else (mark.upper() if style == "medium" else mark)
    return marks + ("w" if cell.alignment.wrap_text and cell.alignment.vertical in (None, "top") else "")
for row in sheet.iter_rows():
    for cell in row:
        if cell.value is not None or lines(cell):
            value = cell.value
            if isinstance(value, float) and value.is_integer():
                value = int(value)
            print("%s=%s|%s,%s,%s,%s" % (cell.coordinate, value, cell.font.name, int(cell.font.sz),
                                          "b" if cell.font.b else "", lines(cell)))
# As stored: the sheet's program adds its margin to each.
print("widths", *[("hidden" if sheet.column_dimensions[c].hidden else sheet.column_dimensions[c].width) for c in "ABC"])
)";

class ListWriterTest : public testing::Test, public TestRuntime {
protected:
    ListWriterTest() {
        settings.setVariable("_xtitle", "許功蓋商行");
        settings.setVariable("_xaddress", "");
        must(rows.first());
    }

    /// The cells, and that the workbook went to its program.
    QStringList written() {
        // value(0) gives an empty string when nothing was opened, so the check below fails instead
        // of the access. The call reads "open " and the path, and mid(5) cuts off those five
        // characters.
        const QString opened = desktop.calls.value(0);
        EXPECT_TRUE(opened.startsWith("open ") && opened.endsWith(".xlsx")) << opened.toStdString();
        return runProgram("/usr/bin/python3", {"-c", readSheet}, folder.path(), opened.mid(5).toUtf8())
            .output.split('\n', Qt::SkipEmptyParts);
    }

    // The names begin with characters that could be taken for a formula or a mark, as ! is in a
    // head line. The amounts have fractions so that rounding before and after adding differ.
    Cursor rows = Cursor::inMemory(*Structure::parse({"code C(4)", "name C(20)", "amount N(8,2)"}),
                                   {{"A", "=1+1", 1.5_d}, {"A", "@甲#乙", 2.5_d}, {"B", "!丙", 0.4_d}});
    // A column's items include its width (third), its font size (fifth), its heading (seventh) and
    // the expression for its value (eighth). The S column is the one that is summed. The X
    // column's cells are written, but the column itself is hidden.
    ListSpec spec{
        .cFldtype = {"X,0,   4,11,10,00,代號,code", "C,0,  20,12,12,00,名稱,name", "S,0,12.5,21,10,00,金額,amount"},
        .nlinetype = 1,
        .nmidcol = 2,
        .cfunction = "銷貨清單",
        .cHead = {"!期間: 2024/05", "全部"},
        .cSubmark = "1",
        .cSubtotprg = ListWriter::subtotalRow,
        .cEndprg = ListWriter::totalRow};
};

TEST_F(ListWriterTest, GroupsAreSummedRoundedAndTotalled) {
    // Amounts are rounded one by one before they are added: 1.5 and 2.5 count as 2 and 3, so group
    // A sums to 5 and not 4, and the 0.4 of group B to 0. The cells of the rows keep their
    // fractions.
    must(eprint(runtime, rows, spec));
    EXPECT_THAT(written(),
                ElementsAre("B1=許功蓋商行|標楷體,18,b,", "A2=列印日期:2024.05.17/頁次:0|標楷體,10,,",
                            "B3=銷貨清單|標楷體,14,b,", "A4=期間: 2024/05|標楷體,11,,w", "A5=全部|標楷體,11,,",
                            "A6=代號|標楷體,10,,TBlr", "B6=名稱|標楷體,12,b,TBlr", "C6=金額|新細明體,10,,TBlr",
                            // Values go in as they are: none of these is a formula or an item of a row.
                            "A7=A|標楷體,10,,lr", "B7==1+1|標楷體,12,b,lr", "C7=1.5|新細明體,10,,lr",
                            "D7= |Calibri,11,,", "A8=None|標楷體,10,,lr", "B8=@甲#乙|標楷體,12,b,lr",
                            "C8=2.5|新細明體,10,,lr", "D8= |Calibri,11,,", "A9=None|標楷體,10,,tbl",
                            "B9=小計:共   2 筆|標楷體,12,b,tb", "C9=5|新細明體,10,,tbr", "D9= |Calibri,11,,",
                            "A10=B|標楷體,10,,lr", "B10=!丙|標楷體,12,b,lr", "C10=0.4|新細明體,10,,lr",
                            "D10= |Calibri,11,,", "A11=None|標楷體,10,,tbl", "B11=小計:共   1 筆|標楷體,12,b,tb",
                            "C11=0|新細明體,10,,tbr", "D11= |Calibri,11,,", "A12=總計:共   3 筆|標楷體,10,,tbl",
                            "B12=None|標楷體,12,b,tb", "C12=5|新細明體,10,,tbr", "D12= |Calibri,11,,",
                            "widths hidden 20.7109375 13.28515625"));
}

TEST_F(ListWriterTest, AMomentOfAnotherProgramsTableIsADateAndTimeCell) {
    // The second row has no moment; it must come out as an empty cell and not as some earliest
    // date.
    runPython(R"(
import datetime, dbf
with dbf.Table('visits', 'no C(2); stamp T', dbf_type='vfp', codepage='cp950') as table:
    table.append(('a', datetime.datetime(2024, 5, 17, 9, 30, 15)))
    table.append(('b', None))
)",
              folder.path());
    Cursor visits = must(runtime.tables().cursor("visits"));
    must(visits.first());
    spec.cFldtype = {"X,0,4,11,10,00,代號,no", "X,0,20,12,12,00,時間,stamp"};
    spec.cSubmark = "";
    // The date form only chooses the cell's number format; the value stays a real date and time.
    // The backslashes in the expected format keep the slashes literal in every locale.
    runtime.environment().dateForm = DateForm::YearMonthDay;
    must(eprint(runtime, visits, spec));
    const QString opened = desktop.calls.value(0);
    // Only the rows of a and b are printed, which leaves out heads, headings and totals.
    EXPECT_EQ(runProgram("/usr/bin/python3", {"-c", R"(
import openpyxl, sys
sheet = openpyxl.load_workbook(sys.stdin.readline().strip()).active
for no, stamp in sheet.iter_rows(max_col=2):
    if no.value in ("a", "b"): print(no.value, stamp.value, stamp.number_format if stamp.value else "")
)"},
                         folder.path(), opened.mid(5).toUtf8())
                  .output,
              "a 2024-05-17 09:30:15 yyyy\\/mm\\/dd hh:mm:ss\nb None \n");
}

TEST_F(ListWriterTest, HooksSeeAndSteerTheWork) {
    // Holds back two columns after a group's first row. The name differs between the two rows of
    // A, yet no new group starts and the second name is left blank.
    spec.cSubmark = "2";
    // The minus sign makes the cells of the list wrap, and 3 draws a box around each.
    spec.nlinetype = -3;
    spec.cHead = {};
    // Evaluated on the cursor's rows: the list stops at the first one that fits, so B is neither
    // printed nor counted in the total.
    spec.cEndstatus = "code == 'B'";
    // Without this hook no subtotal row is written, but the groups are still counted.
    spec.cSubtotprg = {};
    QStringList seen;
    // With no head lines the column headings move up to row 4, and the first row of data is row 5.
    spec.cHeadprg = [&](ListWriter& writer) {
        seen << QString{"head at %1"}.arg(writer.nrow);
        return Result<>{};
    };
    // Runs before the row is written, so the item put at index 2 lands in column C. The total is
    // still 5: it is summed from the cursor's amounts and not from the replaced items.
    spec.cPlistprg = [&](ListWriter& writer) {
        writer.csavedata.at(2) = ListItem::text(writer.columns.at(2), "改");
        return Result<>{};
    };
    // nsubno counts finished groups, so it is 0 throughout the first group and 1 at the end.
    // csubprint is 1 on a group's first row alone.
    spec.cListprg = [&](ListWriter& writer) {
        seen << QString{"row %1 of group %2, first %3"}.arg(writer.ncounter).arg(writer.nsubno).arg(writer.csubprint);
        return Result<>{};
    };
    // Stands in for totalRow, so the list has a total here because the hook itself calls eprint_e.
    spec.cEndprg = [&](ListWriter& writer) {
        seen << QString{"end with %1 groups"}.arg(writer.nsubno);
        return writer.eprint_e();
    };
    must(eprint(runtime, rows, spec));
    EXPECT_THAT(
        seen, ElementsAre("head at 4", "row 1 of group 0, first 1", "row 2 of group 0, first 0", "end with 1 groups"));
    // The first six cells, which are the title, the print date, the list's name and three column
    // headings, are skipped below.
    const QStringList cells = written();
    // The first two columns show on a group's first row only; every cell is boxed, and the list ends before B.
    EXPECT_THAT(cells.mid(6),
                ElementsAre("A5=A|標楷體,10,,tblrw", "B5==1+1|標楷體,12,b,tblrw", "C5=改|新細明體,10,,tblrw",
                            "D5= |Calibri,11,,", "A6=None|標楷體,10,,tblrw", "B6=None|標楷體,12,b,tblrw",
                            "C6=改|新細明體,10,,tblrw", "D6= |Calibri,11,,", "A7=總計:共   2 筆|標楷體,10,,tbl",
                            "B7=None|標楷體,12,b,tb", "C7=5|新細明體,10,,tbr", "D7= |Calibri,11,,",
                            "widths hidden 20.7109375 13.28515625"));
}

TEST_F(ListWriterTest, AWrappedTextMakesItsRowHighEnough) {
    // C in place of X keeps this column visible, and its width of 10 is the room that the head
    // lines in column A have to wrap in.
    spec.cFldtype.front() = "C,0,  10,11,10,00,代號,code";
    spec.nlinetype = -1;
    // The ! asks for wrapping and is not printed. The third head line has none, so the script
    // passes over its row.
    spec.cHead = {"!期間: 2024/05/01 至 2024/05/31,門市:台北一店、台北二店、新竹店", "!全部",
                  "不折行的頭行比它的欄寬得多,寫在一列裡"};
    rows = Cursor::inMemory(*Structure::parse({"code C(4)", "name C(60)", "amount N(8,2)"}),
                            {{"A", "許功蓋商行 股份有限公司 台北市信義區松仁路一段一百號", 1.5_d}, {"B", "短", 2.5_d}});
    must(eprint(runtime, rows, spec));
    // For each row with a wrapped text, the most lines that one of them takes, and whether the row holds them: the
    // room of a column is its width in digits of 7 pixels, and a Chinese character is as wide as its size.
    const QString found = runProgram("/usr/bin/python3", {"-c", R"(
import math, openpyxl, sys
sheet = openpyxl.load_workbook(sys.stdin.readline().strip()).active
for row in sheet.iter_rows():
    needed = []
    for cell in row:
        if isinstance(cell.value, str) and cell.alignment.wrap_text:
            room = sheet.column_dimensions[cell.column_letter].width * 7 + 5
            wide = sum(2 if ord(c) > 0x2E7F else 1 for c in cell.value)
            lines = math.ceil(wide * cell.font.sz * 2 / 3 / room)
            needed.append((lines, lines * cell.font.sz * 1.2))
    if needed:
        height = sheet.row_dimensions[row[0].row].height
        lines, points = max(needed)
        holds = (height or 15) >= points and (height is None or lines > 1)
        print(row[0].row, lines, "holds" if holds else f"does not hold: {height}")
)"},
                                     folder.path(), desktop.calls.value(0).mid(5).toUtf8())
                              .output;
    // Rows 4 and 5 are the wrapped heads, 8 and 10 the data of A and B. The first head is 62 half
    // characters of about 7.3 pixels in a room of about 80, which makes 6 lines. A row of a single
    // line holds only if no height was set for it.
    EXPECT_EQ(found, "4 6 holds\n5 1 holds\n8 3 holds\n10 1 holds\n");
}

TEST_F(ListWriterTest, AWrappedRowIsNoHigherThanAWorkbookRowMayBe) {
    spec.cFldtype.front() = "C,0,  4,11,10,00,代號,code";
    spec.nlinetype = -1;
    // 126 characters in a column of width 4 take some 45 lines by the reckoning of the test
    // before, about 540 points at size 10, and a workbook row may have 409 at most.
    rows = Cursor::inMemory(*Structure::parse({"code C(254)", "name C(60)", "amount N(8,2)"}),
                            {{QString{"許功蓋"}.repeated(42), "短", 1.5_d}, {"A B", "短", 2.5_d}});
    must(eprint(runtime, rows, spec));
    const QString found = runProgram("/usr/bin/python3", {"-c", R"(
import openpyxl, sys
sheet = openpyxl.load_workbook(sys.stdin.readline().strip()).active
print(max(h.height or 0 for h in sheet.row_dimensions.values()))
)"},
                                     folder.path(), desktop.calls.value(0).mid(5).toUtf8())
                              .output.trimmed();
    EXPECT_EQ(found, "409.0");
}

TEST_F(ListWriterTest, AMalformedColumnWritesNothing) {
    // The expression, the eighth item, is left out. One such column refuses the whole list before
    // a workbook is opened or a wait is shown.
    spec.cFldtype.back() = "S,0,12.5,21,10,00,金額";
    const Result<> written = eprint(runtime, rows, spec);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().message, "欄位設定格式錯誤!S,0,12.5,21,10,00,金額");
    EXPECT_TRUE(desktop.calls.isEmpty());
    EXPECT_TRUE(prompts.waits.isEmpty());
    // The language is looked up when the message is made, so the same spec now fails in English,
    // with the column's text unchanged behind it.
    settings.set(setting::english, '!');
    EXPECT_EQ(eprint(runtime, rows, spec).error().message, "Field is set to the malformed!S,0,12.5,21,10,00,金額");
}

} // namespace
} // namespace qn
