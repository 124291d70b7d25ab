/*
 * Drives the invoice entry form on local tables as a user would, with bar buttons, keys and grid
 * clicks, and checks what comes of it. Settings and extra rows that the form must find go in
 * before open(). Results are compared at two ends: shown() for the form, stored() and
 * storedLines() for the data. Answers to message boxes go into prompts.answers before the press
 * that raises the box, and prompts.messages() gives the texts in the order they appeared.
 */
#include "examples/entry/entry_screen.h"

#include "core/change_log.h"
#include "forms/ui/form/buttons.h"
#include "output/ui/tool_routines.h"
#include "support/processes.h"

#include <QApplication>

namespace qn {
namespace {

using testing::ElementsAre;

// The invoices exist as soon as the fixture is built, so a test can still alter rows or settings
// before open().
class LocalEntry : public EntryScreen {
protected:
    LocalEntry() { makeInvoices(); }
};

/// The stored lines as another program reads them: "AB1 1 1 T001", invoice, line, number and goods.
QString storedLines(const QString& folder) {
    // Records come out in file order, not sorted, so the expected text also shows where a save put
    // its lines. dbfread passes over records marked as deleted, `or 0` spares int() an empty
    // line_no, and repr() keeps an empty invoice number visible as ''.
    return runPython("import dbfread\n"
                     "for r in dbfread.DBF('data/OPITEM.DBF', encoding='cp950'):\n"
                     "    print(repr(r['RECPNO'].strip()), int(r['LINE_NO'] or 0), r['PKNO'], r['GOODNO'].strip())\n",
                     folder)
        .trimmed();
}

TEST_F(LocalEntry, NewSaveAndTheModesOfTheBar) {
    open();
    screenshot(*form, "entry");
    EXPECT_EQ(shown(), "AB2 C001 | T001x1");
    EXPECT_EQ(form->pCondflag(), Mode::Browse);
    EXPECT_EQ(enabledButtons(), "new sea edit del close prn show");

    press("newbtn");
    EXPECT_EQ(form->pCondflag(), Mode::New);
    EXPECT_TRUE(form->pNewflag && form->pUpdmode);
    EXPECT_EQ(enabledButtons(), "save abort");
    EXPECT_EQ(enabledMoves(), "");
    EXPECT_EQ(QApplication::focusWidget(), form->fgetkey1->Text1);

    enterInvoice("AB3", "C001", {{"T001", "2"}, {"W001", "3"}});
    EXPECT_EQ(shown(), "AB3 C001 | T001x2 W001x3");
    screenshot(*form, "entry_new");
    // The box opens inside the press, so its answer has to be waiting. No to the question whether
    // to go on returns the form to Browse.
    prompts.answers = {Answer::No};
    press("savebtn");
    EXPECT_THAT(prompts.messages(), ElementsAre("存檔完畢!是否繼續"));
    EXPECT_EQ(form->pCondflag(), Mode::Browse);
    EXPECT_EQ(enabledButtons(), "new sea edit del close prn show");
    EXPECT_EQ(enabledMoves(), "top back next end brow");
    EXPECT_EQ(stored(), "AB1 0000 | T001x2 W001x1\nAB2 C001 | T001x1\nAB3 C001 | T001x2 W001x3");
    EXPECT_EQ(storedLines(folder.path()),
              "'AB1' 1 1 T001\n'AB1' 2 2 W001\n'AB2' 1 1 T001\n'AB3' 1 1 T001\n'AB3' 2 2 W001");
}

TEST_F(LocalEntry, MovesEditsUndoesAndDeletes) {
    settings.set(setting::changeLog, u'1');
    must(Crtqnlog(runtime));
    open();
    press("topbtn");
    EXPECT_EQ(shown(), "AB1 0000 | T001x2 W001x1");
    EXPECT_EQ(enabledMoves(), "next end brow");
    press("nextbtn");
    EXPECT_EQ(enabledMoves(), "top back next end brow");
    // Reaching AB2 left next and end enabled. It takes this second press, which finds nothing
    // further, to raise the message and switch both off.
    press("nextbtn");
    EXPECT_EQ(shown(), "AB2 C001 | T001x1");
    EXPECT_EQ(enabledMoves(), "top back brow");
    form->fpointer1->onoffbtn(3);
    press("backbtn");
    press("backbtn");
    EXPECT_EQ(shown(), "AB1 0000 | T001x2 W001x1");
    EXPECT_THAT(prompts.messages(), ElementsAre("已最後一筆", "已最上一筆"));

    press("editbtn");
    EXPECT_EQ(form->pCondflag(), Mode::Edit);
    EXPECT_EQ(enabledMoves(), "");
    retype(form->fgetkey2->Text1, "C001");
    press("abortbtn");
    EXPECT_EQ(form->pCondflag(), Mode::Browse);
    EXPECT_EQ(shown(), "AB1 0000 | T001x2 W001x1");
    EXPECT_EQ(enabledMoves(), "top back next end brow");

    press("editbtn");
    retype(form->fgetkey2->Text1, "C001");
    prompts.answers = {Answer::No};
    press("savebtn");
    EXPECT_EQ(stored(), "AB1 C001 | T001x2 W001x1\nAB2 C001 | T001x1");

    press("newbtn");
    user::type("AB9");
    press("abortbtn");
    EXPECT_EQ(shown(), "AB2 C001 | T001x1");
    EXPECT_EQ(stored(), "AB1 C001 | T001x2 W001x1\nAB2 C001 | T001x1");

    press("topbtn");
    // One answer for each of the three delete presses: No leaves AB1 stored though the form is now
    // in Delete mode, the first Yes removes AB1 and moves on to AB2, the second Yes removes AB2 as
    // well.
    prompts.answers = {Answer::No, Answer::Yes, Answer::Yes};
    press("delbtn");
    EXPECT_EQ(form->pCondflag(), Mode::Delete);
    EXPECT_EQ(enabledButtons(), "new sea edit del close prn show");
    press("delbtn");
    EXPECT_EQ(shown(), "AB2 C001 | T001x1");
    EXPECT_EQ(stored(), "AB2 C001 | T001x1");
    EXPECT_EQ(enabledMoves(), "top back next end brow");
    press("delbtn");
    EXPECT_EQ(stored(), "");
    EXPECT_EQ(enabledMoves(), "top back brow");
    EXPECT_EQ(prompts.boxes.back().buttons.front(), Answer::No);

    // The list must match exactly, so it also proves that the save and the two deletes above wrote
    // no row here, while the opening and the two undos did.
    const Cursor log = must(runtime.sql().query("select cmdname, tradeno from sysqnlog"));
    QStringList rows;
    must(log.forEach([&](const Row& row) { rows << row["cmdname"].text() + ' ' + row["tradeno"].text(); }));
    EXPECT_THAT(rows, ElementsAre("Form1 進入處理", "放棄 AB1", "放棄 AB9"));
}

TEST_F(LocalEntry, BlankLinesAreNeverStoredWhereverTheyCameFrom) {
    open();
    // The grid of a new invoice gets a blank line as soon as it is entered, and one is left there.
    press("newbtn");
    user::type("AB3");
    user::press(Qt::Key_Tab);
    retype(form->fgetkey2->Text1, "C001");
    user::press(Qt::Key_F6);
    // A line without goods or quantity prints as x0. Saving drops it, so AB3 is stored as a head
    // with no lines.
    EXPECT_EQ(shown(), "AB3 C001 | x0");
    prompts.answers = {Answer::No};
    press("savebtn");
    EXPECT_THAT(prompts.messages(), ElementsAre("存檔完畢!是否繼續"));

    // An inserted line left blank, in a new invoice and in an edit. The new invoice finds no line without a key.
    press("newbtn");
    EXPECT_EQ(shown(), "  | ");
    enterInvoice("AB4", "0000", {{"T001", "2"}, {"W001", "1"}});
    user::clickCell(form->xbrowse1->Grid1->table(), 0, 0);
    user::click(form->xbrowse1->Scmdbtn1);
    EXPECT_EQ(shown(), "AB4 0000 | T001x2 x0 W001x1");
    prompts.answers = {Answer::No};
    press("savebtn");
    press("topbtn");
    press("editbtn");
    user::clickCell(form->xbrowse1->Grid1->table(), 1, 0);
    user::click(form->xbrowse1->Scmdbtn1);
    EXPECT_EQ(shown(), "AB1 0000 | T001x2 W001x1 x0");
    prompts.answers = {Answer::No};
    press("savebtn");
    EXPECT_THAT(prompts.messages(), ElementsAre("存檔完畢!是否繼續", "存檔完畢!是否繼續", "存檔完畢!是否繼續"));
    EXPECT_EQ(stored(), "AB1 0000 | T001x2 W001x1\nAB2 C001 | T001x1\nAB3 C001 | \nAB4 0000 | T001x2 W001x1");
    // AB4's W001 has line_no 3 but pkno 2: the blank line inserted above it pushed its position
    // from 2 to 3 and was then dropped, while pkno stayed as given on entry. The gap at 2 is not
    // closed.
    EXPECT_EQ(storedLines(folder.path()),
              "'AB2' 1 1 T001\n'AB4' 1 1 T001\n'AB4' 3 2 W001\n'AB1' 1 1 T001\n'AB1' 2 2 W001");
}

TEST_F(LocalEntry, ABlankLineThatAnEarlierSaveLeftBehindIsDroppedByTheNext) {
    must(runtime.sql().execute("insert into opitem (recpno, line_no, pkno) values ('', 1, 0)"));
    open();
    press("newbtn");
    EXPECT_EQ(shown(), "  | x0") << "a new invoice's lines are those without a key";
    user::type("AB3");
    user::press(Qt::Key_Tab);
    prompts.answers = {Answer::No};
    press("savebtn");
    press("newbtn");
    enterInvoice("AB4", "0000", {{"T001", "2"}});
    user::press(Qt::Key_Down);
    prompts.answers = {Answer::No};
    press("savebtn");
    EXPECT_THAT(prompts.messages(), ElementsAre("存檔完畢!是否繼續", "存檔完畢!是否繼續"));
    // This lists records whatever their key, so a line left under '' or under AB3 would show up.
    // Neither is there: the AB3 entry had just the blank line.
    EXPECT_EQ(storedLines(folder.path()), "'AB1' 1 1 T001\n'AB1' 2 2 W001\n'AB2' 1 1 T001\n'AB4' 1 1 T001");
}

TEST_F(LocalEntry, ACopiedLineGetsANumberOfItsOwn) {
    open();
    press("newbtn");
    enterInvoice("AB3", "0000", {{"T001", "2"}});
    user::click(form->xbrowse1->Scmdbtn3);
    EXPECT_EQ(shown(), "AB3 0000 | T001x2 T001x2");
    prompts.answers = {Answer::No};
    press("savebtn");
    // And in an edit of a stored invoice, whose numbers the head hands out from where it stands.
    press("topbtn");
    press("editbtn");
    user::clickCell(form->xbrowse1->Grid1->table(), 1, 0);
    user::click(form->xbrowse1->Scmdbtn3);
    prompts.answers = {Answer::No};
    press("savebtn");
    EXPECT_THAT(prompts.messages(), ElementsAre("存檔完畢!是否繼續", "存檔完畢!是否繼續"));
    EXPECT_EQ(stored(), "AB1 0000 | T001x2 W001x1 W001x1\nAB2 C001 | T001x1\nAB3 0000 | T001x2 T001x2");
    EXPECT_EQ(storedLines(folder.path()),
              "'AB1' 1 1 T001\n'AB1' 2 2 W001\n'AB2' 1 1 T001\n'AB3' 1 1 T001\n'AB3' 2 2 T001\n'AB1' 3 3 W001");
    EXPECT_EQ(must(runtime.sql().query("select imaxno from outp where recpno = 'AB1'"))["imaxno"], 3);
}

TEST_F(LocalEntry, ASaveRefusedByAKeyNamesItAndStoresNothing) {
    // A line that another program left behind, under the number that the new invoice's first line takes.
    must(runtime.sql().execute(
        "insert into opitem (recpno, line_no, pkno, goodno, tradeqty) values ('AB3', 1, 1, 'W001', 9)"));
    open();
    press("newbtn");
    enterInvoice("AB3", "0000", {{"T001", "2"}});
    press("savebtn");
    // ASSERT rather than EXPECT, because front() on an empty list is undefined. The message goes
    // on after "in ", so just its beginning is compared.
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().front().startsWith(
        "存檔不成功!請檢查及重新輸入!(10111111111)\n"
        "The table opitem has another row with invoice number 'AB3' and line serial 1 (its key opitempk, in "))
        << prompts.messages().front().toStdString();
    EXPECT_EQ(stored(), "AB1 0000 | T001x2 W001x1\nAB2 C001 | T001x1");
    // The refusal undoes the whole save: stored() has no AB3 head, and the one line under AB3 is
    // the W001 that was there before.
    EXPECT_EQ(storedLines(folder.path()), "'AB1' 1 1 T001\n'AB1' 2 2 W001\n'AB2' 1 1 T001\n'AB3' 1 1 W001");
    EXPECT_EQ(shown(), "AB2 C001 | T001x1");
    EXPECT_EQ(form->pCondflag(), Mode::Browse);
    EXPECT_EQ(enabledMoves(), "top back next end brow");
}

TEST_F(LocalEntry, ABuyerOfLaterPricesTheLinesAnew) {
    open();
    press("newbtn");
    enterInvoice("AB3", "0000", {{"T001", "2"}});
    // Reads the cursors afresh at each call, so it serves before and after the change of buyer.
    // Buyer 0000 gets a price with tax inside: 2 x 630 = 1260, tax 0. For C001 the price is 630 /
    // 1.05 = 600, so 1200 plus 5% tax of 60 comes to the same 1260.
    const auto totals = [&] {
        const auto head = form->cursor("outp_v");
        return QStringList{form->cursor("opitem_v")->value("saleprice").toString(), head->value("amount").toString(),
                           head->value("tax").toString(), head->value("tamount").toString()}
            .join(' ');
    };
    EXPECT_EQ(totals(), "630 1260 0 1260");
    retype(form->fgetkey2->Text1, "C001");
    EXPECT_EQ(totals(), "600 1200 60 1260");
}

TEST_F(LocalEntry, AHeadChangedElsewhereRefusesTheSameFieldAndKeepsAnother) {
    open();
    form->cmdmenu1->setup.potom = false;
    // The change comes from a separate process in the same folder while the form holds the invoice
    // in Edit. ASSERT_EQ is allowed since the lambda returns nothing; a failure leaves the lambda,
    // not the test.
    const auto elsewhere = [&](const QString& statement) {
        const ProgramRun run = runProgram(QN_PROGRAMS "/launcher", {"sql", statement}, folder.path());
        ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    };
    press("topbtn");
    press("editbtn");
    retype(form->fgetkey2->Text1, "C001");
    // Both sides changed ctmno from 0000, the form to C001 and the other to C009, so the save is
    // refused and C009 stays. Further down the other side changes tradetime instead, and both
    // changes survive: the clash is judged by field, not by row.
    elsewhere("update outp set ctmno = 'C009' where recpno = 'AB1'");
    press("savebtn");
    EXPECT_THAT(prompts.messages(), ElementsAre("存檔不成功!請檢查及重新輸入!(01111111111)"));
    EXPECT_EQ(form->pCondflag(), Mode::Browse);
    EXPECT_EQ(stored(), "AB1 C009 | T001x2 W001x1\nAB2 C001 | T001x1");

    press("topbtn");
    press("editbtn");
    retype(form->fgetkey2->Text1, "C001");
    elsewhere("update outp set tradetime = '12:00:00' where recpno = 'AB1'");
    prompts.answers = {Answer::No};
    press("savebtn");
    EXPECT_EQ(stored(), "AB1 C001 | T001x2 W001x1\nAB2 C001 | T001x1");
    EXPECT_EQ(must(runtime.sql().query("select tradetime from outp where recpno = 'AB1'"))["tradetime"], "12:00:00");
}

TEST_F(LocalEntry, ADeleteOverLinesChangedElsewhereLeavesTheInvoiceWholeAndSaysWhy) {
    open();
    press("topbtn");
    // Another station adds a line to the invoice on the screen: deleting the lines shown would leave it behind.
    const ProgramRun run = runProgram(
        QN_PROGRAMS "/launcher",
        {"sql", "insert into opitem (recpno, line_no, pkno, goodno, tradeqty) values ('AB1', 3, 3, 'W001', 4)"},
        folder.path());
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    prompts.answers = {Answer::Yes};
    press("delbtn");
    EXPECT_THAT(prompts.messages(),
                ElementsAre("是否確定刪除?",
                            "存檔不成功!請重存!\nAnother station has changed this document since it was "
                            "read here, so it was not deleted; it is shown as it is stored now."));
    // The refused delete reads the invoice again, so the foreign line is now on the screen. That
    // is why the same press succeeds below: the lines shown match those stored, and all three go.
    EXPECT_EQ(shown(), "AB1 0000 | T001x2 W001x1 W001x4");
    EXPECT_EQ(stored(), "AB1 0000 | T001x2 W001x1 W001x4\nAB2 C001 | T001x1");
    EXPECT_EQ(form->pCondflag(), Mode::Delete);
    EXPECT_EQ(enabledButtons(), "new sea edit del close prn show");

    prompts.answers = {Answer::Yes};
    press("delbtn");
    EXPECT_EQ(stored(), "AB2 C001 | T001x1");
    EXPECT_EQ(storedLines(folder.path()), "'AB2' 1 1 T001");
}

TEST_F(LocalEntry, HooksFunctionKeysEditCheckAndAdjustment) {
    QStringList called;
    open();
    // Each hook notes which buttons are enabled while it runs. Nothing after the word means that
    // the bar is switched off during the hook; it is back in full afterwards.
    form->cmdmenu1->seekprg = [&] { called << "search " + enabledButtons(); };
    form->cmdmenu1->printprg = [&] { called << "print " + enabledButtons(); };
    press("seabtn");
    press("prnbtn");
    EXPECT_THAT(called, ElementsAre("search ", "print "));
    EXPECT_EQ(enabledButtons(), "new sea edit del close prn show");

    // With goods named in peoffile, editing is refused once that table is empty, though the
    // invoices are still there. With "@" the edit goes ahead over the same empty table.
    form->peoffile = "goods";
    press("editbtn");
    form->focus(form->getkey1->Text1);
    user::press(Qt::Key_F4);
    EXPECT_EQ(form->pCondflag(), Mode::Browse);
    must(runtime.sql().execute("delete from goods"));
    press("editbtn");
    EXPECT_EQ(form->pCondflag(), Mode::Browse);
    EXPECT_THAT(prompts.messages(), ElementsAre("無資料可修改，請點選新增功能"));

    form->peoffile = "@";
    press("editbtn");
    retype(form->fgetkey2->Text1, "0000");
    // Yes after the F3 save keeps the form in Edit. The undo that follows drops nothing already
    // saved, so AB2 keeps buyer 0000.
    prompts.answers = {Answer::Yes};
    user::press(Qt::Key_F3);
    EXPECT_EQ(form->pCondflag(), Mode::Edit);
    EXPECT_EQ(enabledButtons(), "save abort");
    press("abortbtn");
    EXPECT_EQ(stored(), "AB1 0000 | T001x2 W001x1\nAB2 0000 | T001x1");
}

TEST_F(LocalEntry, AdjustmentOpensTheStandardFormOnTheFormsOwnProgram) {
    addOutputTools(registry);
    open();
    // A program written there runs whenever the form opens; a `pscrprg` that names no form changes nothing.
    for (const QString& named : {QString{}, QString{"Scr_none"}}) {
        form->pscrprg = named;
        // Registered before the press because it works the window that showbtn opens. Ctrl+A
        // selects the old program so that typing replaces it; otherwise the second round would add
        // to the text of the first.
        whenOpen("scr_stdadj", [named](StdForms& editor) {
            screenshot(editor, "entry_adjustment");
            user::press(Qt::Key_A, Qt::ControlModifier);
            user::type("ooKey.caption = '發票" + QString{named.isEmpty() ? "一" : "二"} + "';");
            user::press(Qt::Key_S, Qt::ControlModifier);
            user::press(Qt::Key_Escape);
        });
        press("showbtn");
        EXPECT_EQ(enabledButtons(), "new sea edit del close prn show");
    }
    EXPECT_EQ(folder.read("prg/Scr_entry.js"), "ooKey.caption = '發票二';");
    EXPECT_FALSE(folder.exists("prg/Scr_none.js"));
    open();
    EXPECT_EQ(form->windowTitle(), "發票二");
}

TEST_F(LocalEntry, SpeaksEnglishWhenTheSettingsSaySo) {
    settings.set(setting::english, u'!');
    open();
    screenshot(*form, "entry_english");
    const auto caption = [&](const char* button) {
        // A button sits in one of two rows, so the menu row is asked first. The casts give both
        // branches of ?: one common type.
        const ButtonRow* row = form->cmdmenu1->button(button) ? static_cast<ButtonRow*>(form->cmdmenu1)
                                                              : static_cast<ButtonRow*>(form->fpointer1);
        return row->button(button)->caption() + '|' + row->button(button)->toolTip();
    };
    EXPECT_EQ(caption("newbtn"), " New\\<A|new data");
    EXPECT_EQ(caption("abortbtn"), "Undo\\<U|abort data");
    EXPECT_EQ(caption("endbtn"), " End\\<L| End data");
    prompts.answers = {Answer::No};
    press("delbtn");
    EXPECT_EQ(prompts.boxes.back().title, "Message window");
    EXPECT_EQ(prompts.boxes.back().text, "Are you sure you deleted?");
}

} // namespace
} // namespace qn
