/*
 * Works an invoice entry screen as a user does, by pressing buttons and typing, and compares the
 * results as text. shown() gives the invoice on the screen as number, buyer and goods with
 * quantities, and stored() gives the tables in the same form, one invoice a line. The tests start
 * from AB1 with two lines and AB2 with one, and open() shows AB2. Questions take their answers
 * from prompts.answers in order, so these are set before the button that asks.
 */
#include "cmdbar/entry_screen.h"

#include "core/change_log.h"
#include "forms/ui/form/buttons.h"
#include "support/processes.h"

#include <QApplication>

namespace qn {
namespace {

using testing::ElementsAre;

// Stores the invoices but does not open the form, so that a test can still change settings or make
// the log table before open().
class LocalEntry : public EntryScreen {
protected:
    LocalEntry() { makeInvoices(); }
};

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
    // The message after a save asks whether to go on; No returns the form to Browse, while Yes
    // would keep it in an entry.
    prompts.answers = {Answer::No};
    press("savebtn");
    EXPECT_THAT(prompts.messages(), ElementsAre("存檔完畢!是否繼續"));
    EXPECT_EQ(form->pCondflag(), Mode::Browse);
    EXPECT_EQ(enabledButtons(), "new sea edit del close prn show");
    // All moves are on although AB3 has the largest key: the end is noticed by moving, not by
    // saving.
    EXPECT_EQ(enabledMoves(), "top back next end brow");
    EXPECT_EQ(stored(), "AB1 0000 | T001x2 W001x1\nAB2 C001 | T001x1\nAB3 C001 | T001x2 W001x3");
}

TEST_F(LocalEntry, MovesEditsUndoesAndDeletes) {
    settings.set(setting::changeLog, u'1');
    must(Crtqnlog(runtime));
    open();
    press("topbtn");
    EXPECT_EQ(shown(), "AB1 0000 | T001x2 W001x1");
    EXPECT_EQ(enabledMoves(), "next end brow");
    // The first step reaches AB2, the last invoice, with all moves still on. Only the second step
    // finds nothing more, says so and turns next and end off; the screen stays on AB2.
    press("nextbtn");
    EXPECT_EQ(enabledMoves(), "top back next end brow");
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
    // No field is clicked first: newbtn has put the focus into the first key field. The number
    // typed there is what the log names for this abort.
    user::type("AB9");
    press("abortbtn");
    // Undoing a new record shows the largest stored key, AB2, and not AB1, which was on the screen
    // before newbtn.
    EXPECT_EQ(shown(), "AB2 C001 | T001x1");
    EXPECT_EQ(stored(), "AB1 C001 | T001x2 W001x1\nAB2 C001 | T001x1");

    press("topbtn");
    // One answer for each of the three deletions. No leaves the mode at Delete but removes
    // nothing, the first Yes removes AB1 with its lines, and the second removes AB2.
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

    const Cursor log = must(runtime.sql().query("select cmdname, tradeno from sysqnlog"));
    QStringList rows;
    must(log.forEach([&](const Row& row) { rows << row["cmdname"].text() + ' ' + row["tradeno"].text(); }));
    // The list is exact and in order: opening the form and the two aborts leave a row, the saved
    // edit and the deletions leave none.
    EXPECT_THAT(rows, ElementsAre("Form1 進入處理", "放棄 AB1", "放棄 AB9"));
}

TEST_F(LocalEntry, LinesOfOneKeyFailTheSaveAndStoreNothing) {
    open();
    press("newbtn");
    enterInvoice("AB3", "0000", {{"T001", "2"}});
    // This button repeats the current line, which gives the invoice two lines for T001 and so two
    // of one key.
    user::click(form->xbrowse1->Scmdbtn3);
    EXPECT_EQ(shown(), "AB3 0000 | T001x2 T001x2");
    press("savebtn");
    EXPECT_THAT(prompts.messages(), ElementsAre("存檔不成功!請檢查及重新輸入!(10111111111)"));
    // The head of AB3 is not stored either: a refused line takes the whole invoice with it, and
    // the screen goes back to the largest stored key.
    EXPECT_EQ(stored(), "AB1 0000 | T001x2 W001x1\nAB2 C001 | T001x1");
    EXPECT_EQ(shown(), "AB2 C001 | T001x1");
    EXPECT_EQ(form->pCondflag(), Mode::Browse);
    EXPECT_EQ(enabledMoves(), "top back next end brow");
}

TEST_F(LocalEntry, ABuyerOfLaterPricesTheLinesAnew) {
    open();
    press("newbtn");
    enterInvoice("AB3", "0000", {{"T001", "2"}});
    // Reads the form's cursors and not the tables, because nothing is saved in this test.
    const auto totals = [&] {
        const auto head = form->cursor("outp_v");
        return QStringList{form->cursor("opitem_v")->value("saleprice").toString(), head->value("amount").toString(),
                           head->value("tax").toString(), head->value("tamount").toString()}
            .join(' ');
    };
    EXPECT_EQ(totals(), "630 1260 0 1260");
    // The new buyer changes the price from 630 to 600 and sets the tax apart: 2 x 630 = 1260
    // without tax becomes 2 x 600 = 1200 and 60 of tax. The sum stays 1260.
    retype(form->fgetkey2->Text1, "C001");
    EXPECT_EQ(totals(), "600 1200 60 1260");
}

TEST_F(LocalEntry, AHeadChangedElsewhereRefusesTheSameFieldAndKeepsAnother) {
    open();
    form->cmdmenu1->setup.potom = false;
    // Runs the statement in a process of its own, so that the open form still holds the values it
    // read before.
    const auto elsewhere = [&](const QString& statement) {
        const ProgramRun run = runProgram(QN_PROGRAMS "/launcher", {"sql", statement}, folder.path());
        ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    };
    press("topbtn");
    press("editbtn");
    retype(form->fgetkey2->Text1, "C001");
    // The form read 0000 and now wants to write C001, but C009 has been stored meanwhile. The save
    // must refuse and leave C009.
    elsewhere("update outp set ctmno = 'C009' where recpno = 'AB1'");
    press("savebtn");
    EXPECT_THAT(prompts.messages(), ElementsAre("存檔不成功!請檢查及重新輸入!(01111111111)"));
    EXPECT_EQ(form->pCondflag(), Mode::Browse);
    EXPECT_EQ(stored(), "AB1 C009 | T001x2 W001x1\nAB2 C001 | T001x1");

    press("topbtn");
    press("editbtn");
    retype(form->fgetkey2->Text1, "C001");
    // Another field of the same row is changed this time. The save passes and both changes stay,
    // so it must not write back the old tradetime.
    elsewhere("update outp set tradetime = '12:00:00' where recpno = 'AB1'");
    prompts.answers = {Answer::No};
    press("savebtn");
    EXPECT_EQ(stored(), "AB1 C001 | T001x2 W001x1\nAB2 C001 | T001x1");
    EXPECT_EQ(must(runtime.sql().query("select tradetime from outp where recpno = 'AB1'"))["tradetime"], "12:00:00");
}

TEST_F(LocalEntry, HooksFunctionKeysEditCheckAndAdjustment) {
    QStringList called;
    // Both routines only note their name and what cAdjPrgname holds at the moment of the call.
    for (const char* name : {"Scr_entry", "scr_stdadj"})
        registry.add({name, Routine::Procedure, [&called, name](Runtime& ran, const Arguments&) -> Result<Value> {
                          called << QString{name} + ' ' + ran.settings().variable("cAdjPrgname").text();
                          return Value{};
                      }});
    open();
    // The hooks record the enabled buttons from inside the call. The empty lists expected below
    // show that the whole bar is off while a hook runs, and it must be on again afterwards.
    form->cmdmenu1->seekprg = [&] { called << "search " + enabledButtons(); };
    form->cmdmenu1->printprg = [&] { called << "print " + enabledButtons(); };
    press("seabtn");
    press("prnbtn");
    press("showbtn");
    // No routine of this name is registered, so showbtn turns to scr_stdadj, which finds the name
    // of the form's program, Scr_entry, in cAdjPrgname.
    form->pscrprg = "Scr_none";
    press("showbtn");
    EXPECT_THAT(called, ElementsAre("search ", "print ", "Scr_entry ", "scr_stdadj Scr_entry"));
    EXPECT_EQ(enabledButtons(), "new sea edit del close prn show");

    // peoffile names the table that must have rows before an edit may start. Once goods is
    // emptied, editbtn refuses, although the invoices are still there.
    form->peoffile = "goods";
    press("editbtn");
    form->focus(form->getkey1->Text1);
    user::press(Qt::Key_F4);
    EXPECT_EQ(form->pCondflag(), Mode::Browse);
    must(runtime.sql().execute("delete from goods"));
    press("editbtn");
    EXPECT_EQ(form->pCondflag(), Mode::Browse);
    EXPECT_THAT(prompts.messages(), ElementsAre("無資料可修改，請點選新增功能"));

    // With "@" the edit starts while goods is still empty, so no table is checked.
    form->peoffile = "@";
    press("editbtn");
    retype(form->fgetkey2->Text1, "0000");
    // F3 saves as savebtn does, and Yes to going on keeps the form in Edit. The later abort
    // therefore has nothing to take back, and buyer 0000 stays stored.
    prompts.answers = {Answer::Yes};
    user::press(Qt::Key_F3);
    EXPECT_EQ(form->pCondflag(), Mode::Edit);
    EXPECT_EQ(enabledButtons(), "save abort");
    press("abortbtn");
    EXPECT_EQ(stored(), "AB1 0000 | T001x2 W001x1\nAB2 0000 | T001x1");
}

TEST_F(LocalEntry, SpeaksEnglishWhenTheSettingsSaySo) {
    settings.set(setting::english, u'!');
    open();
    screenshot(*form, "entry_english");
    // A button is in one of two rows of different classes. Both are cast to ButtonRow so that the
    // conditional has one type, and button() yields null in the row that lacks the name.
    const auto caption = [&](const char* button) {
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
