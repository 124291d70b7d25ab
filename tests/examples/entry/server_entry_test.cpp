/*
 * Runs the same form over a SQL server of the test's own and compares what it shows with the
 * server's tables. The fixture creates the tables, connects, and leaves the connection number in
 * the settings for open(). Several tests interfere between the entry and the save: they stop the
 * server, or store a rival row through server.sql(), which does not pass through the form. They
 * then check the message, the mode the form falls back to, and that no part of a refused invoice
 * was stored.
 */
#include "cmdbar/buttons.h"
#include "cmdbar/positions.h"
#include "examples/entry/entry_screen.h"
#include "platform/sql/connection_string.h"
#include "support/test_server.h"

#include <QTableView>

namespace qn {
namespace {

using testing::ElementsAre;

// The primary key of outp and the unique pair in opitem are what the refused saves below run into.
// B1 has titleno B02 and sorts after AB2: if the form did not keep to A01, B1 would be the last
// invoice in place of AB2. Each imaxno is the highest pkno of its invoice, with 0 for B1, which
// has no lines.
const char* const schema =
    "create table outp (recpno varchar(10) primary key, recpdate date, tradetime varchar(8), titleno varchar(10),"
    " ctmno varchar(10), ctmname varchar(80), idno varchar(9), recptype numeric(1), taxmark numeric(1),"
    " taxrate numeric(10,4), amount numeric(14,4), saleamo numeric(14,4), tax numeric(10), tax3 numeric(14,4),"
    " tamount numeric(14,4), imaxno int, chkcode varchar(4));"
    "create table opitem (recpno varchar(10), line_no numeric(5,1), pkno int, goodno varchar(20),"
    " tradeqty numeric(13,3), saleprice numeric(14,4), tax2price numeric(14,4), amount numeric(14,4),"
    " unique (recpno, pkno));"
    "create table sysqnlog (datadate char(8), sysname text, tradeno text, starttime text, cmdname text,"
    " hostid text, osuser text, dbuser text, okmark text, transnote text);"
    "insert into outp (recpno, ctmno, titleno, imaxno) values ('AB1', '0000', 'A01', 2), ('AB2', 'C001', 'A01', 1),"
    " ('B1', 'C001', 'B02', 0);"
    "insert into opitem (recpno, line_no, pkno, goodno, tradeqty) values ('AB1', 1, 1, 'T001', 2),"
    " ('AB1', 2, 2, 'W001', 1), ('AB2', 1, 1, 'T001', 1)";

class ServerEntry : public EntryScreen {
protected:
    // The tables come before the connection, and both before open(), which finds the connection
    // through _xconnectionid.
    ServerEntry() {
        server.sql(schema);
        settings.setVariable("_xconnectionid", must(runtime.links().connect(connectionString(server.login()))));
        settings.setVariable("_xcpymk", 1);
        settings.setVariable("_xStitleno", "A01");
        settings.set(setting::changeLog, u'1');
    }

    // Asks the server itself rather than the form. Columns are split at '|' and rows at line ends:
    // AB1|0000 with lines T001|2.000 and W001|1.000 gives "AB1 0000 | T001x2.000 W001x1.000". The
    // three decimals come from numeric(13,3). SkipEmptyParts keeps an empty result from counting
    // as an invoice.
    QString stored() override {
        QStringList invoices;
        for (const QString& head : server.sql("select recpno, ctmno from outp where titleno = 'A01' order by recpno")
                                       .split('\n', Qt::SkipEmptyParts)) {
            const QString number = head.section('|', 0, 0);
            QStringList lines;
            for (const QString& line :
                 server.sql("select goodno, tradeqty from opitem where recpno = '" + number + "' order by line_no")
                     .split('\n', Qt::SkipEmptyParts))
                lines << line.section('|', 0, 0) + 'x' + line.section('|', 1, 1);
            invoices << number + ' ' + head.section('|', 1, 1) + " | " + lines.join(' ');
        }
        return invoices.join('\n');
    }

    TestServer server;
};

TEST_F(ServerEntry, AServerThatIsDownWhenTheFormOpensGetsTheConnectionMessage) {
    // The constructor has connected already, so the loss is first met while the form opens.
    server.stop();
    open();
    EXPECT_THAT(prompts.messages(), ElementsAre("通道無法建立,請重新進入"));
    EXPECT_TRUE(form->isReleased());
}

// The server counts the length of varchar(10) in characters, which the view takes for 20 bytes: the form keeps the
// local form's widths, on the screen and in what may be typed.
TEST_F(ServerEntry, TheCodeBoxesAndTheGoodsColumnKeepTheWidthsOfTheLocalForm) {
    const auto widths = [this] {
        return std::tuple{form->fgetkey1->Text1->sizeHint().width(), form->fgetkey2->Text1->sizeHint().width(),
                          form->xbrowse1->Grid1->table().columnWidth(0)};
    };
    // A connection number of 0 makes open() build the local form, which gives the widths to
    // compare with. The old number is kept aside and put back once that form is gone.
    const auto link = settings.variable("_xconnectionid").integer();
    settings.setVariable("_xconnectionid", 0);
    makeCompany();
    makeInvoices();
    open();
    ASSERT_FALSE(form->overServer());
    const auto local = widths();
    form.reset();
    settings.setVariable("_xconnectionid", link);
    open();
    ASSERT_TRUE(form->overServer());
    EXPECT_EQ(widths(), local);
    press("newbtn");
    retype(form->fgetkey1->Text1, "AB123456789012");
    EXPECT_EQ(form->fgetkey1->Text1->text(), "AB12345678");
}

TEST_F(ServerEntry, KeepsTheCycleOnTheServersKeys) {
    open();
    ASSERT_TRUE(form->overServer());
    EXPECT_EQ(shown(), "AB2 C001 | T001x1");
    press("topbtn");
    EXPECT_EQ(shown(), "AB1 0000 | T001x2 W001x1");
    EXPECT_EQ(enabledMoves(), "next end brow");
    // Back is off after a move to the top. This switches it on, so that the press can run into the
    // start of the file.
    form->fpointer1->onoffbtn(3);
    press("backbtn");
    EXPECT_EQ(enabledMoves(), "next end brow");
    press("nextbtn");
    EXPECT_EQ(shown(), "AB2 C001 | T001x1");
    press("nextbtn");
    EXPECT_EQ(shown(), "AB2 C001 | T001x1");
    EXPECT_EQ(enabledMoves(), "top back brow");
    EXPECT_THAT(prompts.messages(), ElementsAre("檔內無任何資料或已是最上筆資料", "檔內無任何資料或已是最後筆資料"));

    press("newbtn");
    EXPECT_EQ(form->pCondflag(), Mode::New);
    EXPECT_EQ(enabledButtons(), "save abort");
    enterInvoice("AB3", "C001", {{"T001", "2"}, {"W001", "3"}});
    prompts.answers = {Answer::No};
    press("savebtn");
    EXPECT_EQ(form->pCondflag(), Mode::Browse);
    EXPECT_EQ(stored(), "AB1 0000 | T001x2.000 W001x1.000\nAB2 C001 | T001x1.000\nAB3 C001 | T001x2.000 W001x3.000");
    // Tax is 5% of 2100 = 105, added for a total of 2205; imaxno 2 is the number of the second
    // line.
    EXPECT_EQ(server.sql("select amount, tax, tamount, imaxno from outp where recpno = 'AB3'"),
              "2100.0000|105|2205.0000|2");

    press("editbtn");
    retype(form->fgetkey2->Text1, "0000");
    press("abortbtn");
    EXPECT_EQ(form->pCondflag(), Mode::Browse);
    EXPECT_EQ(enabledMoves(), "top back next end brow");

    press("newbtn");
    user::type("AB9");
    press("abortbtn");
    EXPECT_EQ(shown(), "AB3 C001 | T001x2 W001x3");

    prompts.answers = {Answer::Yes};
    // AB3 was the last invoice, so the form steps back to AB2, with next and end switched off.
    press("delbtn");
    EXPECT_EQ(stored(), "AB1 0000 | T001x2.000 W001x1.000\nAB2 C001 | T001x1.000");
    EXPECT_EQ(shown(), "AB2 C001 | T001x1") << form->pDispkey.toString().toStdString();
    EXPECT_EQ(enabledMoves(), "top back brow");
    EXPECT_EQ(server.sql("select cmdname, tradeno from sysqnlog order by cmdname, tradeno"), "放棄|AB3\n放棄|AB9");
}

TEST_F(ServerEntry, ALostConnectionStopsTheMoveAndTheUndo) {
    open();
    press("newbtn");
    server.stop();
    // The undo cannot finish without the server. The form waits in Abort with save and abort
    // enabled, and the same button completes the undo once the server is back.
    press("abortbtn");
    EXPECT_EQ(form->pCondflag(), Mode::Abort);
    EXPECT_EQ(enabledButtons(), "save abort");
    server.start();
    press("abortbtn");
    EXPECT_EQ(form->pCondflag(), Mode::Browse);
    EXPECT_EQ(shown(), "AB2 C001 | T001x1");

    server.stop();
    form->fpointer1->onoffbtn(between);
    press("backbtn");
    EXPECT_EQ(form->pDispkey, "AB2");
    EXPECT_THAT(prompts.messages(), ElementsAre("通道無法建立,請重新進入", "通道無法建立,請重新進入"));
}

TEST_F(ServerEntry, AFailedSavePutsTheEntryBackForTheNextTry) {
    settings.set(setting::keepFailedEntry, u'1');
    // A line that another program left behind, under the number that the new invoice's first line takes.
    server.sql("insert into opitem (recpno, line_no, pkno, goodno, tradeqty) values ('AB3', 1, 1, 'W001', 9)");
    open();
    press("newbtn");
    enterInvoice("AB3", "0000", {{"T001", "2"}});
    user::click(form->xbrowse1->Scmdbtn3);
    press("savebtn");
    EXPECT_THAT(
        prompts.messages(),
        ElementsAre("存檔不成功!請檢查及重新輸入!(10111111111)\n"
                    "The table opitem on the server has another row with invoice number 'AB3' and line serial 1."));
    // With keepFailedEntry on, the refused entry comes back in New with both its lines; without it
    // the form falls back to Browse, as in the next test.
    EXPECT_EQ(form->pCondflag(), Mode::New);
    EXPECT_EQ(enabledButtons(), "save abort");
    EXPECT_EQ(shown(), "AB3 0000 | T001x2 T001x2");
    EXPECT_EQ(stored(), "AB1 0000 | T001x2.000 W001x1.000\nAB2 C001 | T001x1.000");

    server.sql("delete from opitem where recpno = 'AB3'");
    user::click(form->xbrowse1->Scmdbtn2);
    prompts.answers = {Answer::No};
    press("savebtn");
    EXPECT_EQ(stored(), "AB1 0000 | T001x2.000 W001x1.000\nAB2 C001 | T001x1.000\nAB3 0000 | T001x2.000");
    EXPECT_EQ(server.sql("select line_no, pkno from opitem where recpno = 'AB3'"), "1.0|1");
}

TEST_F(ServerEntry, ASaveRefusedByAKeyNamesItAndStoresNothing) {
    // What another station stored meanwhile, under the new invoice's number or its first line's.
    const struct {
        const char* leftOver;
        const char* message;
        const char* heads; ///< under the number afterwards: the other station's only
        const char* lines;
    } cases[] = {
        {"insert into opitem (recpno, line_no, pkno, goodno, tradeqty) values ('AB3', 1, 1, 'W001', 9)",
         "存檔不成功!請檢查及重新輸入!(10111111111)\n"
         "The table opitem on the server has another row with invoice number 'AB3' and line serial 1.",
         "", "W001|9.000"},
        {"insert into outp (recpno, ctmno, titleno, imaxno) values ('AB3', 'C001', 'B02', 0)",
         "存檔不成功!請檢查及重新輸入!(01111111111)\n"
         "The table outp on the server has another row with invoice number 'AB3'.",
         "C001", ""},
    };
    open();
    for (const auto& [leftOver, message, heads, lines] : cases) {
        SCOPED_TRACE(leftOver);
        press("newbtn");
        enterInvoice("AB3", "0000", {{"T001", "2"}, {"W001", "1"}});
        // Stored after the entry and before the save, so that it is the save that meets the clash.
        server.sql(leftOver);
        press("savebtn");
        EXPECT_THAT(prompts.messages(), ElementsAre(message));
        prompts.boxes.clear();
        EXPECT_EQ(form->pCondflag(), Mode::Browse);
        EXPECT_EQ(stored(), "AB1 0000 | T001x2.000 W001x1.000\nAB2 C001 | T001x1.000");
        // After the clash in opitem there must be no AB3 head, and after the clash in outp no AB3
        // line. The rival head has titleno B02, which stored() does not list, hence the separate
        // queries.
        EXPECT_EQ(server.sql("select goodno, tradeqty from opitem where recpno = 'AB3'"), lines);
        EXPECT_EQ(server.sql("select ctmno from outp where recpno = 'AB3'"), heads);
        server.sql("delete from opitem where recpno = 'AB3'; delete from outp where recpno = 'AB3'");
    }
}

TEST_F(ServerEntry, LinesChangedByAnotherStationRefuseTheSaveAndShowTheStoredInvoice) {
    // The entry is put back after a failed save, but not over lines that are no longer those stored.
    settings.set(setting::keepFailedEntry, u'1');
    // The cases build on each other, as nothing resets the tables in between: W001x4 from the
    // first is still there in the second, and the third deletes the line that the second set to 7.
    const std::pair<const char*, const char*> elsewhere[] = {
        {"insert into opitem (recpno, line_no, pkno, goodno, tradeqty) values ('AB1', 3, 3, 'W001', 4)",
         "AB1 0000 | T001x2.000 W001x1.000 W001x4.000"},
        {"update opitem set tradeqty = 7 where recpno = 'AB1' and pkno = 2",
         "AB1 0000 | T001x2.000 W001x7.000 W001x4.000"},
        {"delete from opitem where recpno = 'AB1' and pkno = 2", "AB1 0000 | T001x2.000 W001x4.000"},
    };
    open();
    for (const auto& [statement, stored] : elsewhere) {
        SCOPED_TRACE(statement);
        prompts.boxes.clear();
        press("topbtn");
        press("editbtn");
        retype(form->fgetkey2->Text1, "C001");
        // The form changes the first line while the other station touches a different one, and the
        // save is still refused: lines are judged together, unlike the fields of a head.
        user::clickCell(form->xbrowse1->Grid1->table(), 0, 1);
        user::type("5");
        user::press(Qt::Key_Tab);
        server.sql(statement);
        press("savebtn");
        ASSERT_EQ(prompts.messages().size(), 1);
        EXPECT_TRUE(prompts.messages()[0].startsWith("存檔不成功!請檢查及重新輸入!(10111111111)\nAnother station"))
            << prompts.messages()[0].toStdString();
        EXPECT_EQ(form->pCondflag(), Mode::Browse);
        EXPECT_EQ(shown(), QString{stored}.replace(".000", ""));
        // The binding named stored hides the method, hence this->. The first line of the result is
        // AB1, whose head must still say 0000 and not the C001 typed above.
        EXPECT_EQ(this->stored().section('\n', 0, 0), stored);
    }
}

TEST_F(ServerEntry, AHeadChangedElsewhereRefusesTheSameFieldAndKeepsAnother) {
    open();
    form->cmdmenu1->setup.potom = false;
    press("topbtn");
    press("editbtn");
    retype(form->fgetkey2->Text1, "C001");
    server.sql("update outp set ctmno = 'C009' where recpno = 'AB1'");
    press("savebtn");
    EXPECT_THAT(prompts.messages(), ElementsAre("存檔不成功!請檢查及重新輸入!(01111111111)"));
    EXPECT_EQ(form->pCondflag(), Mode::Browse);
    EXPECT_EQ(form->pDispkey, "AB2");

    // The refusal left the form on AB2, so AB1 has to be fetched again, now with C009 as its
    // stored buyer.
    press("topbtn");
    press("editbtn");
    retype(form->fgetkey2->Text1, "C001");
    server.sql("update outp set tradetime = '12:00:00' where recpno = 'AB1'");
    prompts.answers = {Answer::No};
    press("savebtn");
    EXPECT_EQ(server.sql("select ctmno, tradetime from outp where recpno = 'AB1'"), "C001|12:00:00");
}

} // namespace
} // namespace qn
