/*
 * Checks that an invoice's figures still agree after its lines are edited: on the form, in the
 * stored rows and in the message that the launcher writes. One table of edits feeds two
 * parameterised suites, the first over local tables and the second over a test server that is
 * stopped at successive writes of a save. Lines from the form and from the server are written in
 * one notation, and the fault checks return an empty string when everything holds, so the tests
 * compare plain strings. An edit is made in edit mode, then saved, and only then are the stored
 * rows and the message examined.
 */
#include "examples/entry/entry_screen.h"

#include "core/decimals.h"
#include "forms/ui/form/buttons.h"
#include "support/processes.h"
#include "support/test_server.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTableView>

namespace qn {
namespace {

using testing::ElementsAre;

/// One way of changing the lines of the invoice on the screen, in edit mode, by the keyboard and the mouse.
struct Way {
    // Becomes the last part of the test's name, so it may hold only characters that GoogleTest
    // accepts there, and no two ways may share one.
    const char* name;
    // Starts from T001 2x630 W001 1x315 and has to finish its typing, since the save button is
    // pressed right after it.
    std::function<void(EntryForm&)> change;
    const char* shown; ///< the lines afterwards, as "goods quantity x price"
};

// Columns count from 0: goods, quantity, price. The text replaces what the cell held, and Tab
// leaves the cell so that the line is worked out again.
void typeInto(EntryForm& form, int row, int column, const QString& text) {
    user::clickCell(form.xbrowse1->Grid1->table(), row, column);
    user::type(text);
    user::press(Qt::Key_Tab);
}

// New goods bring their list price but keep the quantity, so T001 2x630 becomes W001 2x315. A new
// quantity leaves the price as it was.
const Way ways[] = {
    {"Goods", [](EntryForm& form) { typeInto(form, 0, 0, "W001"); }, "W001 2x315 W001 1x315"},
    {"Quantity", [](EntryForm& form) { typeInto(form, 1, 1, "4"); }, "T001 2x630 W001 4x315"},
    {"Price", [](EntryForm& form) { typeInto(form, 0, 2, "1500"); }, "T001 2x1500 W001 1x315"},
    {"Delete",
     [](EntryForm& form) {
         user::clickCell(form.xbrowse1->Grid1->table(), 1, 0);
         user::click(form.xbrowse1->Scmdbtn2);
     },
     "T001 2x630"},
    {"Copy",
     [](EntryForm& form) {
         // The copy is expected at the end of the list and not beneath its source, so it follows
         // W001.
         user::clickCell(form.xbrowse1->Grid1->table(), 0, 0);
         user::click(form.xbrowse1->Scmdbtn3);
     },
     "T001 2x630 W001 1x315 T001 2x630"},
    {"Insert",
     [](EntryForm& form) {
         // The new line is expected beneath the clicked one, with the focus already in its goods
         // cell, which is why the typing needs no further click.
         user::clickCell(form.xbrowse1->Grid1->table(), 0, 0);
         user::click(form.xbrowse1->Scmdbtn1);
         user::type("W001");
         user::press(Qt::Key_Tab);
         user::type("3");
         user::press(Qt::Key_Tab);
     },
     "T001 2x630 W001 3x315 W001 1x315"},
};

// GoogleTest finds this by its name and signature and prints the way's name in failures; otherwise
// it would print the bytes of the struct.
void PrintTo(const Way& way, std::ostream* out) {
    *out << way.name;
}

// The number is also spelled out in the server's insert statements below, so the two must change
// together.
constexpr const char* number = "AB00000009";

/// What the screen shows of the lines, in the form of `Way::shown`.
QString shownLines(EntryForm& form) {
    QStringList lines;
    for (const Row& line : must(form.cursor("opitem_v")->rows()))
        lines << line["goodno"].text() + ' ' + line["tradeqty"].number().toString() + 'x' +
                     line["saleprice"].number().toString();
    return lines.join(' ');
}

/// The stored invoice against its own rules: each line's amount is its quantity times its price and its message
/// price is its price, and the head is the sum of its lines. Empty when all hold.
QString faultsOf(const Cursor& head, const Cursor& lines, int places) {
    QStringList faults;
    Decimal sum;
    must(lines.forEach([&](const Row& line) {
        // The product is rounded to the places in the settings before it is compared, as 3 x 315 =
        // 945 would be with any number of places.
        const Decimal amount = (line["tradeqty"].number() * line["saleprice"].number()).rounded(places);
        if (line["amount"].number() != amount)
            faults << "amount " + line["amount"].number().toString() + " for " + amount.toString();
        if (line["tax2price"].number() != line["saleprice"].number())
            faults << "tax2price " + line["tax2price"].number().toString();
        // Adds up the stored amounts and not the recomputed ones, so a single wrong line is not
        // reported a second time as a wrong head.
        sum += line["amount"].number();
    }));
    for (const char* field : {"amount", "saleamo"})
        if (head[field].number() != sum)
            faults << QString{field} + ' ' + head[field].number().toString() + " for " + sum.toString();
    // Only the grand total includes the tax: with a sum of 1575 and a tax of 0 it must be 1575.
    if (head["tamount"].number() != sum + head["tax"].number())
        faults << "tamount " + head["tamount"].number().toString();
    return faults.join(", ");
}

/// The head and lines of a business-less invoice: the prices hold the tax, and it comes to 1,575.
const char* const serverSchema =
    "create table outp (recpno varchar(10) primary key, recpdate date, tradetime varchar(8), titleno varchar(10),"
    " ctmno varchar(10), ctmname varchar(80), idno varchar(9), recptype numeric(1), taxmark numeric(1),"
    " taxrate numeric(10,4), amount numeric(14,4), saleamo numeric(14,4), freeamo numeric(14,4),"
    " tax numeric(10), tax3 numeric(14,4), tamount numeric(14,4), imaxno int, chkcode varchar(4),"
    " transmark int, prtmark int);"
    "create table opitem (recpno varchar(10), line_no numeric(5,1), pkno int, goodno varchar(20),"
    " tradeqty numeric(13,3), saleprice numeric(14,4), tax2price numeric(14,4), amount numeric(14,4),"
    " stax numeric(14,4), oprice numeric(14,4), unique (recpno, pkno));"
    "create table sysqnlog (datadate char(8), sysname text, tradeno text, starttime text, cmdname text,"
    " hostid text, osuser text, dbuser text, okmark text, transnote text);";

// Empties both tables first, so it can be run again whatever the last save left there. The figures
// are those of the local invoice: 1260 + 315 = 1575 with a tax of 0.
const char* const serverInvoice =
    "delete from opitem; delete from outp;"
    "insert into outp (recpno, recpdate, tradetime, ctmno, titleno, recptype, taxmark, taxrate, amount, saleamo,"
    " freeamo, tax, tax3, tamount, imaxno, chkcode, transmark, prtmark) values ('AB00000009', '2024-05-16', '09:00',"
    " '0000', 'A01', 2, 1, 5, 1575, 1575, 0, 0, 0, 1575, 2, '1234', 0, 0);"
    "insert into opitem (recpno, line_no, pkno, goodno, tradeqty, saleprice, tax2price, amount, stax, oprice)"
    " values ('AB00000009', 1, 1, 'T001', 2, 630, 630, 1260, 0, 0),"
    " ('AB00000009', 2, 2, 'W001', 1, 315, 315, 315, 0, 0)";

class Footing : public EntryScreen {
protected:
    Footing() {
        // Overrides the 0 set by the base fixture; the tests here expect browse mode after a save.
        settings.set(setting::browseAfterSave, u'1');
        makeTaxInclusiveInvoice(number, "09:00");
    }

    int places() const { return decimalsOf(settings).amount; }

    // Queries the tables afresh, so it judges what was saved and not what the form holds.
    QString storedFaults(const QString& recpno) {
        return faultsOf(must(runtime.sql().query("select * from outp where recpno = ?", {recpno})),
                        must(runtime.sql().query("select * from opitem where recpno = ?", {recpno})), places());
    }

    /// The message that the real launcher writes for the invoice: empty when it passes the schema and foots, or else
    /// what is wrong with it.
    QString messageFaults(const QString& recpno) {
        // The launcher runs as a process of its own over the test's folder, so it can only use
        // what the save has really written there.
        const ProgramRun run =
            runProgram(QN_PROGRAMS "/launcher", {"do", "recptranxml", recpno, "C0401"}, folder.path());
        if (run.status != 0)
            return "launcher: " + run.errors;
        const QString path = folder.path("xml/C0401/C0401_v31_" + recpno + ".xml");
        // The schema is checked before the sums, because a message without any figures would give
        // 0 on both sides and seem to foot.
        if (const QString errors = invoiceSchemaErrors(path); !errors.isEmpty())
            return errors;
        const QString message = QString::fromUtf8(folder.read("xml/C0401/C0401_v31_" + recpno + ".xml"));
        const auto figure = [&](const QString& name) {
            // A figure that is missing or cannot be parsed counts as 0.
            return Decimal::parse(QRegularExpression{"<" + name + ">([^<]*)<"}.match(message).captured(1))
                .value_or(Decimal{});
        };
        Decimal lines;
        // The lazy match stops at the first Amount of each item. A dot does not match a line
        // break, so an item's Amount must stand on the same line as its ProductItem tag.
        for (const QRegularExpressionMatch& item :
             QRegularExpression{"<ProductItem>.*?<Amount>([^<]*)<"}.globalMatch(message))
            lines += Decimal::parse(item.captured(1)).value_or(Decimal{});
        // Lines of 1260 and 315 need a SalesAmount of 1575, and with a TaxAmount of 0 a
        // TotalAmount of 1575 as well.
        if (lines != figure("SalesAmount") || figure("SalesAmount") + figure("TaxAmount") != figure("TotalAmount"))
            return "lines " + lines.toString() + ", sales " + figure("SalesAmount").toString() + ", total " +
                   figure("TotalAmount").toString();
        return {};
    }
};

// The parameter is added in a class of its own, so that the tests which need no way can stay plain
// TEST_F tests of Footing.
class EveryWay : public Footing, public testing::WithParamInterface<Way> {};

TEST_P(EveryWay, StoresLinesThatFootAndAMessageThatPassesItsSchema) {
    const Way& way = GetParam();
    open();
    press("editbtn");
    way.change(*form);
    EXPECT_EQ(shownLines(*form), way.shown);
    press("savebtn");
    EXPECT_THAT(prompts.messages(), ElementsAre());
    EXPECT_EQ(form->pCondflag(), Mode::Browse);
    // Looked at again after the save, because the return to browse mode must not change the lines
    // or their order.
    EXPECT_EQ(shownLines(*form), way.shown);
    EXPECT_EQ(storedFaults(number), "");
    EXPECT_EQ(messageFaults(number), "");
}

// Names each test after its way, so a failure ends in Copy and not in an index such as 4.
INSTANTIATE_TEST_SUITE_P(Lines, EveryWay, testing::ValuesIn(ways),
                         [](const testing::TestParamInfo<Way>& param) { return std::string{param.param.name}; });

TEST_F(Footing, ANewInvoiceGivesAMessageThatPassesItsSchema) {
    // The 25 seconds are there to be dropped: the stored time has to read 10:00.
    clock.time = QDateTime{QDate{2024, 5, 17}, QTime{10, 0, 25}};
    open();
    press("newbtn");
    // Unlike the prepared invoice, this one goes to a buyer who has a tax number.
    enterInvoice("AB00000010", "C001", {{"T001", "2"}, {"W001", "3"}});
    press("savebtn");
    EXPECT_EQ(must(runtime.sql().query("select tradetime from outp where recpno = 'AB00000010'"))["tradetime"],
              "10:00");
    EXPECT_EQ(storedFaults("AB00000010"), "");
    EXPECT_EQ(messageFaults("AB00000010"), "");
}

TEST_F(Footing, TotalsFollowALineDeleteOrCopyAtOnce) {
    open();
    press("editbtn");
    // Read from the form's head cursor on each call, before any save, so it shows whether the
    // total follows at once.
    const auto total = [&] { return form->cursor("outp_v")->value("tamount").number().toString(); };
    user::clickCell(form->xbrowse1->Grid1->table(), 0, 0);
    user::click(form->xbrowse1->Scmdbtn3);
    // The copied first line adds 2 x 630 = 1260 to 1575.
    EXPECT_EQ(total(), "2835");
    user::clickCell(form->xbrowse1->Grid1->table(), 1, 0);
    user::click(form->xbrowse1->Scmdbtn2);
    // Row 1 is still W001, as the copy went to the end, so 2835 loses 315.
    EXPECT_EQ(total(), "2520");
}

TEST_F(Footing, AnAmountThatDoesNotFitIsRefusedInItsCellAndNeverStored) {
    open();
    press("editbtn");
    typeInto(*form, 0, 2, "2000");
    EXPECT_EQ(shownLines(*form), "T001 2x2000 W001 1x315");
    // With the price raised to 2000 first, this quantity makes an amount of 999999 x 2000 =
    // 1999998000, which the line's amount field does not hold.
    typeInto(*form, 0, 1, "999999");
    ASSERT_EQ(prompts.messages().size(), 1)
        << shownLines(*form).toStdString() << ' ' << form->xbrowse1->Grid1->box(2).text().toStdString();
    EXPECT_TRUE(prompts.messages()[0].contains("金額") && prompts.messages()[0].contains("opitem"))
        << prompts.messages()[0].toStdString();
    // The refused cell keeps the focus and what was typed, until it is made right.
    EXPECT_EQ(QApplication::focusWidget(), &form->xbrowse1->Grid1->box(2));
    // Escape takes back the 999999, and the cell can then be left. Without it the save below would
    // meet the refused value again.
    user::press(Qt::Key_Escape);
    user::press(Qt::Key_Tab);
    press("savebtn");
    EXPECT_EQ(shownLines(*form), "T001 2x2000 W001 1x315");
    EXPECT_EQ(storedFaults(number), "");
    EXPECT_EQ(messageFaults(number), "");
}

TEST_F(Footing, AMouseLeavesARefusedCellByUndoOrALineButtonAndStartsTheFirstLine) {
    open();
    // The form is opened once for the whole test, so this reference stays valid through all the
    // rounds.
    QTableView& grid = form->xbrowse1->Grid1->table();
    // Each button in turn, with goods that are not in the file typed in the first cell.
    for (PictureButton* button : {form->xbrowse1->Scmdbtn1, form->xbrowse1->Scmdbtn2, form->xbrowse1->Scmdbtn3,
                                  form->cmdmenu1->button("abortbtn")}) {
        SCOPED_TRACE(button->objectName().toStdString());
        prompts.boxes.clear();
        press("editbtn");
        user::clickCell(grid, 0, 0);
        user::type("ZZZ9");
        user::click(button);
        EXPECT_THAT(prompts.messages(), ElementsAre());
        // The abort button has already ended the edit by itself. After the three line buttons the
        // form is still in edit mode, and the edit must be dropped here so that the next round
        // finds the same two lines.
        if (form->pCondflag() == Mode::Edit) {
            EXPECT_NE(form->xbrowse1->Grid1->box(1).text(), "ZZZ9");
            press("abortbtn");
        }
        EXPECT_EQ(form->pCondflag(), Mode::Browse);
        EXPECT_EQ(shownLines(*form), "T001 2x630 W001 1x315");
    }

    // A new invoice: the insert button on the empty grid, then a click into it, start the first line.
    press("newbtn");
    enterInvoice("AB00000010", "0000", {});
    // One of two mouse routes to the first line: the button makes the line and the click goes into
    // it. Only the goods are typed, so the quantity of 1 and the price of 630 are filled in by the
    // form.
    user::click(form->xbrowse1->Scmdbtn1);
    user::click(grid.viewport());
    user::type("T001");
    user::press(Qt::Key_Tab);
    EXPECT_EQ(shownLines(*form), "T001 1x630");
    press("abortbtn");
    press("newbtn");
    enterInvoice("AB00000010", "0000", {});
    user::click(grid.viewport());
    // The other route uses no button. The second click must not start another line, since exactly
    // one is expected.
    user::click(grid.viewport());
    user::type("W001");
    user::press(Qt::Key_Tab);
    EXPECT_EQ(shownLines(*form), "W001 1x315");
}

/// The same ways on the server, which stops in the middle of each write of the save in turn.
class ServerFooting : public Footing, public testing::WithParamInterface<Way> {
protected:
    // The tables must exist on the server before a form opens over them, and the settings variable
    // hands over the connection. No invoice is put in here; each test does that itself.
    ServerFooting() {
        server.sql(serverSchema);
        settings.setVariable("_xconnectionid", must(runtime.links().connect(connectionString(server.login()))));
        settings.setVariable("_xcpymk", 1);
        settings.setVariable("_xStitleno", "A01");
    }

    // Hides the base version that takes a number. The link is asked for on each call, so the check
    // also works after the server has been restarted.
    QString storedFaults() {
        const auto link = must(runtime.server());
        return faultsOf(must(link->query("select * from outp where recpno = ?", {number})),
                        must(link->query("select * from opitem where recpno = ? order by line_no", {number})),
                        places());
    }

    QString storedLines() {
        QStringList lines;
        // The casts remove the stored decimals, so a row reads T001|2|630 and becomes T001 2x630.
        for (const QString& line :
             server.sql("select goodno, tradeqty::numeric(10,0), saleprice::numeric(10,0) from opitem order by line_no")
                 .split('\n', Qt::SkipEmptyParts))
            lines << line.section('|', 0, 0) + ' ' + line.section('|', 1, 1) + 'x' + line.section('|', 2, 2);
        return lines.join(' ');
    }

    TestServer server;
};

TEST_P(ServerFooting, AServerThatStopsMidwayLosesNeitherTheStoredInvoiceNorTheEntry) {
    const Way& way = GetParam();
    const QString before = "T001 2x630 W001 1x315";
    // Step n stops the server at the nth write to either table. The loop ends with the first save
    // that completes untouched, so the number of writes need not be known here.
    for (int step = 1;; ++step) {
        SCOPED_TRACE(step);
        server.sql(serverInvoice);
        prompts.boxes.clear();
        open();
        press("editbtn");
        way.change(*form);
        // Armed only once the edit has been typed, so that the count begins with the writes of the
        // save.
        server.stopAtWrite({"outp", "opitem"}, step);
        press("savebtn");
        const bool stopped = server.restartIfStopped();
        // Lifts the stop, whether or not it was reached, so that the second save below can go
        // through.
        server.stopAtWrite({"outp", "opitem"}, 0);
        if (!stopped) {
            EXPECT_EQ(storedLines(), way.shown);
            EXPECT_EQ(storedFaults(), "");
            EXPECT_EQ(form->pCondflag(), Mode::Browse);
            break;
        }
        // Rolled back, and the entry is still the user's whole, to be saved again.
        EXPECT_EQ(storedLines(), before);
        EXPECT_EQ(storedFaults(), "");
        EXPECT_EQ(form->pCondflag(), Mode::Edit);
        EXPECT_EQ(shownLines(*form), way.shown);
        ASSERT_FALSE(prompts.messages().isEmpty());
        // The user must be told in the program's own words, without the driver's or the server's
        // text.
        for (const QString& message : prompts.messages())
            EXPECT_FALSE(message.contains("QODBC") || message.contains("server closed")) << message.toStdString();
        // Saves from the same form without typing anything again, which proves that the entry
        // survived and that the form can reach the restarted server.
        press("savebtn");
        EXPECT_EQ(storedLines(), way.shown);
        EXPECT_EQ(storedFaults(), "");
        EXPECT_EQ(form->pCondflag(), Mode::Browse);
        // Ends the test if saves keep being stopped; otherwise the loop would have no end.
        ASSERT_LT(step, 40);
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, ServerFooting, testing::ValuesIn(ways),
                         [](const testing::TestParamInfo<Way>& param) { return std::string{param.param.name}; });

TEST_F(ServerFooting, RowsOnTheServerHoldWhatLocalRowsHoldForFieldsTheFormLeaves) {
    server.sql(serverInvoice);
    open();
    press("newbtn");
    enterInvoice("AB00000010", "C001", {{"T001", "2"}});
    press("savebtn");
    // The schema gives these columns no default, so a save that left them out would store nulls,
    // which would come out blank and not as zeros.
    EXPECT_EQ(server.sql("select transmark, prtmark, freeamo from outp where recpno = 'AB00000010'"), "0|0|0.0000");
    EXPECT_EQ(server.sql("select stax, oprice from opitem where recpno = 'AB00000010'"), "0.0000|0.0000");
}

} // namespace
} // namespace qn
