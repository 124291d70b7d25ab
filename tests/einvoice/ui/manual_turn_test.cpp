/*
 * Works the manual turn form as a user would, with clicks and keys, from choosing a kind and a
 * span of days to loading, ticking, turning and printing. What the form lists is read from its
 * cursor, and what it did from the message files, the marks in the tables, the wait texts and a
 * PDF. Turning writes the marks to the tables but leaves the loaded list as it was, so a test that
 * wants to see them loads again. Tests must open the form before they touch its grid, which is
 * null until then.
 */
#include "einvoice/ui/manual_turn_form.h"

#include "einvoice/ui/fixture.h"
#include "forms/ui/entry/entry_box.h"
#include "forms/ui/items/xbrowse.h"
#include "output/ui/print_bar.h"
#include "support/processes.h"

#include "core/ui/wait_window.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTableView>

namespace qn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ManualTurn : public InvoiceFormTest {
public:
    // Printing goes to a file that pdfText can read back.
    ManualTurn() { desktop.paperFile = folder.path("paper.pdf"); }

    void open() {
        show(form);
        grid = form.control<XBrowse>("Xbrowse1")->Grid1;
    }
    void choose(int kind) { user::click(form.control(QString{"Opkey1.Option%1"}.arg(kind))); }
    void typeDates(const QString& from, const QString& to) {
        // Clears the box first, so an empty text leaves it blank. The tab leaves the box, as a
        // user would before pressing a button.
        for (const auto& [box, date] : {std::pair{"Pchoice_x1.xbeginno", from}, {"Pchoice_x1.xendno", to}}) {
            user::click(form.control(box));
            user::press(Qt::Key_A, Qt::ControlModifier);
            user::press(Qt::Key_Backspace);
            user::type(date + '\t');
        }
    }
    void tap(const char* control) { user::click(form.control(control)); }

    /// Each row of the list as "tick number mark printed", with the allowance number before the invoice's.
    QStringList listed() {
        QStringList rows;
        // Reads the rows of the cursor, not the cells of the grid, so columns that the grid does
        // not show are seen too. Trimming drops the blank that an invoice without an allowance
        // number would begin with.
        for (const Row& row : must(must(runtime.cursors().get(form.pgridalias()))->rows())) {
            const QString number = (row["tradeno"].text() + ' ' + row["recpno"].text()).trimmed();
            rows << QString{"%1 %2 %3%4"}.arg(row["chkmk"].toString(), number, row["uptmark"].toString(),
                                              row["prtmark"].toString());
        }
        return rows;
    }
    QString pdfText() const { return runProgram("pdftotext", {"-layout", folder.path("paper.pdf"), "-"}).output; }

    ManualTurnForm form{runtime};
    ItemGrid* grid = nullptr;
};

TEST_F(ManualTurn, AllowancesAreListedTickedTurnedAndPrinted) {
    // The form's own script shows the print bar, which the test presses later.
    folder.write("prg/Scr_erecpup1.js", "ooKey.prtseter1.visible = true");
    settings.set(setting::amountDecimals, u'2');
    addAllowance("D1", {{"recpno", "AB00000001"},
                        {"recpdate", today.addDays(-1)},
                        {"datadate", today.addDays(-9)},
                        {"amount", 100},
                        {"tax", 5},
                        {"tamount", 105}});
    addAllowance("D2", {{"recpno", "AB00000002"}, {"transmark", 1}, {"amount", 200}, {"tax", 10}, {"tamount", 210}});
    addAllowance("D3", {{"outmark", 1}});
    // D4 has today's datadate but a recpdate of 14 May, before the span typed below, so it must
    // stay out of the list. D3 stays out because it is voided.
    addAllowance("D4", {{"recpdate", today.addDays(-3)}, {"datadate", today}});
    open();
    screenshot(form, "erecpup1");
    EXPECT_EQ(grid->model().columnCount(), 9) << "no allowance numbers for invoices";

    choose(3);
    typeDates("20240516", "20240517");
    tap("Container5.Image9");
    // The extra column is the allowance number.
    EXPECT_EQ(grid->model().columnCount(), 10);
    EXPECT_THAT(prompts.messages(), IsEmpty());
    EXPECT_THAT(listed(), ElementsAre("0 D1 AB00000001 00", "0 D2 AB00000002 10"));
    EXPECT_FALSE(grid->model().index(0, 7).data(Qt::CheckStateRole).isValid()) << "the buyer's number is no tick";
    screenshot(form, "erecpup1-allowances");

    tap("Container5.Image4");
    EXPECT_THAT(listed(), ElementsAre("1 D1 AB00000001 00", "1 D2 AB00000002 10"));
    tap("Container5.Image6");
    // D2 was marked before the test began and is turned all the same: by hand, a tick decides and
    // not the mark.
    EXPECT_THAT(messages(), ElementsAre("D0401 D1", "D0401 D2"));
    // The number is followed by transmark and btransmark, so D110 is D1 with its message sent and
    // no void message.
    EXPECT_THAT(column("select tradeno || transmark || btransmark from obrecp"),
                ElementsAre("D110", "D210", "D300", "D400"));
    EXPECT_THAT(prompts.waits,
                ElementsAre("折讓發票(D1        )轉檔D0401中....", "折讓發票(D2        )轉檔D0401中...."));
    EXPECT_THAT(listed(), ElementsAre("1 D1 AB00000001 00", "1 D2 AB00000002 10")) << "the marks of the last load";

    tap("prtseter1.prtbtn");
    // The total 315.00 is 105 for D1 and 210 for D2, with the two decimals set above.
    const QString printed = pdfText();
    for (const char* shown : {"發票上傳明細表", "折讓發票", "2024.05.16", "2024.05.17", "D1", "AB00000002", "105.00",
                              "315.00", "2筆", "第 1 頁,共 1 頁"})
        EXPECT_TRUE(printed.contains(shown)) << shown << '\n' << printed.toStdString();

    tap("Container5.Image9");
    // Loading again fetches the new mark of D1 and takes the ticks away.
    EXPECT_THAT(listed(), ElementsAre("0 D1 AB00000001 10", "0 D2 AB00000002 10"));
    EXPECT_THAT(prompts.messages(), IsEmpty());
    EXPECT_THAT(errors(), IsEmpty());

    const QFileInfo work{runtime.paths().real(form.pgridtfile())};
    // The work files must be there first, or their absence after closing would show nothing.
    EXPECT_FALSE(QDir{work.path()}.entryList({work.fileName() + ".*"}, QDir::Files).isEmpty());
    tap("Container4.iclosebtn");
    EXPECT_TRUE(form.isReleased());
    EXPECT_THAT(QDir{work.path()}.entryList({work.fileName() + ".*"}, QDir::Files), IsEmpty());
}

TEST_F(ManualTurn, ListsByKindAndDaysAndTurnsOnlyTickedNumbers) {
    addInvoice("AB1", {{"recpdate", today.addDays(-40)}, {"prtmark", 2}});
    addInvoice("AB2", {{"transmark", 1}});
    addInvoice("AB3", {{"outmark", 1}});
    addInvoice("AB4", {{"recpdate", today.addDays(1)}});
    open();
    // Gives the rows and the messages in one text. The boxes are cleared before, so a message of
    // an earlier load cannot appear in it.
    const auto load = [&](const QString& from, const QString& to) {
        prompts.boxes.clear();
        typeDates(from, to);
        tap("Container5.Image9");
        return listed().join(u'|') + prompts.messages().join(u'|');
    };
    // An empty first date sets no lower limit, so AB1 from 40 days ago is listed. Its prtmark of 2
    // shows as 1, and AB4 of tomorrow lies past the end.
    EXPECT_EQ(load("", "20240517"), "0 AB1 01|0 AB2 10");
    EXPECT_EQ(load("20240518", "20240517"), "查無資料！");
    choose(2);
    EXPECT_EQ(load("20240501", "20240517"), "0 AB3 00");
    choose(1);
    EXPECT_THAT(listed(), IsEmpty()) << "another kind empties the list";
    tap("Container5.Image6");
    EXPECT_THAT(messages(), IsEmpty());

    // A row that the grid adds holds no number, and is never turned.
    EXPECT_EQ(load("", "20240601"), "0 AB1 01|0 AB2 10|0 AB4 00");
    grid->focusColumn(1);
    // Three steps down from the first of three rows go one past the last, which makes the grid add
    // a fourth.
    for (int row = 0; row < 3; ++row)
        user::press(Qt::Key_Down);
    EXPECT_EQ(listed().size(), 4);
    // Space ticks the added row, and the click then ticks AB2, so the turn meets one ticked row
    // with a number and one without.
    user::press(Qt::Key_Space);
    user::clickCell(grid->table(), 1, 0);
    EXPECT_THAT(listed(), ElementsAre("0 AB1 01", "1 AB2 10", "0 AB4 00", "1  00"));
    // An earlier message of the same number has to be replaced, not kept.
    folder.write("xml/C0401/C0401_v31_AB2.xml", "old");
    tap("Container5.Image6");
    EXPECT_THAT(messages(), ElementsAre("C0401 AB2"));
    EXPECT_NE(folder.read("xml/C0401/C0401_v31_AB2.xml"), "old");
    // AB2 had its mark from the start; AB1 and AB4, listed without a tick, must not gain one.
    EXPECT_THAT(markedInvoices(), ElementsAre("AB2"));
    EXPECT_THAT(prompts.waits, ElementsAre("交易發票(AB2       )轉檔C0401中...."));
    // Under the English switch the wait text is English too.
    settings.set(setting::english, u'!');
    prompts.waits.clear();
    // The tick outlasts the first turn, so AB2 is turned again without a new load.
    tap("Container5.Image6");
    EXPECT_THAT(prompts.waits, ElementsAre("Invoice (AB2       ) into C0401...."));
    settings.set(setting::english, u' ');

    tap("Container5.Scmdbtn5");
    EXPECT_THAT(listed(), ElementsAre("0 AB1 01", "0 AB2 10", "0 AB4 00", "0  00"));
    tap("Container5.Image10");
    EXPECT_THAT(listed(), IsEmpty());
}

TEST_F(ManualTurn, ItsWaitTextLeavesTheButtonsAndTheGridInSight) {
    addInvoice("AB1");
    open();
    typeDates("", "20240601");
    tap("Container5.Image9");
    tap("Container5.Image4");
    // The callback set below holds the window and the rectangle by reference, so both must live
    // until the turn is over.
    WaitWindow wait;
    QRect text;
    placeWaitTexts(wait, text, form, "erecpup1_turn");
    tap("Container5.Image6");
    ASSERT_THAT(messages(), ElementsAre("C0401 AB1"));
    // A rectangle that was never set is not valid and would overlap nothing, so the checks below
    // would pass without a text on screen.
    ASSERT_TRUE(text.isValid());
    QTableView& table = grid->table();
    const std::pair<QWidget*, const char*> controls[] = {
        {form.control("Container5"), "buttons"}, {form.control("Container4"), "pictures"},
        {form.control("Pchoice_x1"), "dates"},   {table.horizontalHeader(), "grid head"},
        {table.viewport(), "grid rows"},
    };
    // The place of the text is in screen coordinates, so the corner of each control is mapped to
    // the screen before the two are compared.
    for (const auto& [control, name] : controls)
        EXPECT_FALSE(text.intersects({control->mapToGlobal(QPoint{}), control->size()})) << name;
    EXPECT_TRUE(form.frameGeometry().contains(text));
}

TEST_F(ManualTurn, ShowsTheLargestAmountsWhole) {
    settings.set(setting::amountDecimals, u'2');
    addInvoice("AB1", {{"tax", 9999999999_d}, {"amount", 999999999.9999_d}, {"tamount", -99999999.9999_d}});
    open();
    typeDates("", "20240601");
    tap("Container5.Image9");
    QTableView& table = grid->table();
    // Qt's item views keep the focus frame margin plus one pixel free on both sides of a text, so
    // the column must hold this much more than the text itself.
    const int margin = 2 * (table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1);
    for (int column = 0; column < table.model()->columnCount(); ++column) {
        const QString shown = table.model()->index(0, column).data().toString();
        EXPECT_LE(table.fontMetrics().horizontalAdvance(shown) + margin, table.columnWidth(column))
            << qPrintable(shown);
    }
    screenshot(form, "erecpup1_large_amounts");
    EXPECT_LE(form.frameGeometry().width(), 1366);
}

TEST_F(ManualTurn, TheTopPicturesTeachHelpAndAdjust) {
    QStringList opened;
    for (const char* name : {"ebook", "scr_stdadj"}) {
        // Stands in for the real routine and notes its name with the first argument, so the test
        // sees what a picture would have opened.
        registry.add({name, Routine::Form, [&opened, name](Runtime&, const Arguments& given) {
                          opened << name + (' ' + textArgument(given, 0));
                          return Value{};
                      }});
    }
    open();
    // Must be set before the picture is pressed, because the date is expected in the box as soon
    // as the tap returns.
    whenOpen("calendar", [](StdForms& calendar) { calendar.releaseWith(QDate{2024, 5, 1}); });
    tap("Pchoice_x1.Image3");
    EXPECT_EQ(form.control<EntryBox>("Pchoice_x1.xendno")->value(), QDate(2024, 5, 1));
    form.control("prtseter1")->show();
    EXPECT_THAT(listed(), IsEmpty());
    tap("prtseter1.prtbtn");
    EXPECT_THAT(prompts.messages(), ElementsAre("明細無資料"));
    for (const char* picture : {"teachbtn", "helpbtn", "ishowbtn"})
        tap(QString{"Container4.%1"}.arg(picture).toUtf8().constData());
    // Of the three pictures two run routines. The help picture opens a page on the desktop
    // instead, which the next check finds.
    EXPECT_THAT(opened, ElementsAre("ebook 發票上傳作業", "scr_stdadj Scr_erecpup1"));
    EXPECT_THAT(desktop.calls, ElementsAre("open " + folder.path("swf/erecpup1.htm")));
    EXPECT_TRUE(folder.read("swf/erecpup1.htm").contains("發票上傳作業"));
    EXPECT_TRUE(folder.read("prg/Scr_erecpup1.js").startsWith("//"));

    settings.set(setting::hideAdjustment, u'1');
    // A second form is needed to see the setting take effect, as the first was shown before it
    // changed.
    ManualTurnForm withheld{runtime};
    show(withheld);
    EXPECT_FALSE(withheld.control("Container4.ishowbtn")->isVisible());
    withheld.control<PrtSeter>("prtseter1")->adjust();
    // Still the two entries from before: with the setting on, a direct call to adjust() opens
    // nothing either.
    EXPECT_EQ(opened.size(), 2);
}

} // namespace
} // namespace qn
