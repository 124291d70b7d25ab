/*
 * Plays the user on the example entry form and gives the tests their data. The free functions
 * click and type; the fixture fills the tables, opens the form over them and writes invoices out
 * as short text. The form's view and the stored tables are written in the same notation, so a test
 * can compare either with one string. The tables have to be filled before the form is opened.
 */
#include "examples/entry/entry_screen.h"

#include "core/positions.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/lookup/cursor_grid.h"

#include <QApplication>

namespace qn {
namespace entry {

void press(EntryForm& form, const char* button) {
    // The command bar is searched first and the navigator only when the bar has no such button.
    QWidget* found = form.cmdmenu1->button(button);
    if (!found)
        found = form.fpointer1->button(button);
    // A failure here ends this function without a click, but the test that called it carries on.
    ASSERT_TRUE(found && found->isEnabled()) << button << " is not there to be pressed";
    user::click(found);
}

void retype(EntryForm& form, QWidget* box, const QString& text) {
    form.focus(box);
    user::press(Qt::Key_A, Qt::ControlModifier);
    user::type(text);
    user::press(Qt::Key_Tab);
}

void enterInvoice(EntryForm& form, const QString& number, const QString& buyer,
                  const std::vector<std::pair<QString, QString>>& lines) {
    // Typed without a click, so the focus must already be on the number box, as it is after newbtn
    // is pressed.
    user::type(number);
    user::press(Qt::Key_Tab);
    retype(form, form.fgetkey2->Text1, buyer);
    // With no lines given, the entry stops after the buyer and the grid stays untouched.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == 0) {
            user::press(Qt::Key_F6);
        } else {
            // Further lines start from the row above: for the third line, i is 2, so row 1 is
            // clicked and Down goes on to row 2.
            user::clickCell(form.xbrowse1->Grid1->table(), static_cast<int>(i) - 1, 0);
            user::press(Qt::Key_Down);
        }
        user::type(lines[i].first);
        user::press(Qt::Key_Tab);
        user::type(lines[i].second);
        // Leaves the quantity so that it is taken over; the price is never typed and comes from
        // the form.
        user::press(Qt::Key_Tab);
    }
}

} // namespace entry

EntryScreen::EntryScreen() {
    // A default that a derived fixture can override in its own constructor. Only the company is
    // made here, so each fixture chooses which invoices to add.
    settings.set(setting::browseAfterSave, u'0');
    makeCompany();
}

void EntryScreen::makeCompany() {
    makeTable("company", {{{"titleno", "A01"}, {"titlename", "青山茶行"}, {"idno", "12345675"}}});
    // Buyer 0000 has no tax number and C001 has one, which lets tests enter both kinds of invoice.
    makeTable("ctm", {{{"ctmno", "0000"}, {"ctmname", "門市顧客"}},
                      {{"ctmno", "C001"}, {"ctmname", "許記餐飲"}, {"idno", "04595257"}}});
    makeTable("goods", {{{"goodno", "T001"}, {"goodname", "凍頂烏龍茶"}, {"listprice", 630}},
                        {{"goodno", "W001"}, {"goodname", "白瓷蓋碗"}, {"listprice", 315}}});
}

void EntryScreen::makeInvoices() {
    // The head amounts follow from the list prices: 2 x 630 + 1 x 315 = 1575 for AB1 and 1 x 630 =
    // 630 for AB2. The lines themselves carry no price or amount.
    const auto head = [](const char* number, const char* buyer, int amount) {
        return Changes{{"recpno", number},  {"recpdate", QDate{2024, 5, 16}},
                       {"ctmno", buyer},    {"titleno", "A01"},
                       {"recptype", 2},     {"amount", amount},
                       {"tamount", amount}, {"imaxno", 2}};
    };
    const auto line = [](const char* number, int pkno, const char* goods, int quantity) {
        return Changes{
            {"recpno", number}, {"line_no", pkno}, {"pkno", pkno}, {"goodno", goods}, {"tradeqty", quantity}};
    };
    makeTable("outp", {head("AB1", "0000", 1575), head("AB2", "C001", 630)});
    makeTable("opitem", {line("AB1", 1, "T001", 2), line("AB1", 2, "W001", 1), line("AB2", 1, "T001", 1)});
}

void EntryScreen::makeTaxInclusiveInvoice(const QString& number, const QString& time) {
    // The price goes into both price fields and the amount is derived from it: 2 x 630 = 1260 and
    // 1 x 315 = 315, which make up the 1575 written in the head.
    const auto line = [&](int pkno, const char* goods, int quantity, int price) {
        return Changes{{"recpno", number},   {"line_no", pkno},           {"pkno", pkno},
                       {"goodno", goods},    {"tradeqty", quantity},      {"saleprice", price},
                       {"tax2price", price}, {"amount", quantity * price}};
    };
    makeTable("outp", {{{"recpno", number},
                        {"recpdate", QDate{2024, 5, 16}},
                        {"tradetime", time},
                        {"ctmno", "0000"},
                        {"titleno", "A01"},
                        {"recptype", 2},
                        {"taxmark", 1},
                        {"taxrate", 5},
                        {"amount", 1575},
                        {"saleamo", 1575},
                        {"tamount", 1575},
                        {"imaxno", 2},
                        {"chkcode", "1234"}}});
    makeTable("opitem", {line(1, "T001", 2, 630), line(2, "W001", 1, 315)});
}

void EntryScreen::open() {
    // An earlier form is replaced, but it is destroyed only after the new one has been built.
    form = std::make_unique<EntryForm>(runtime);
    show(*form);
}

namespace {

// Follows the order of the given list and drops the three letters btn, so savebtn reads save. The
// row must have a button for each name in the list, since the pointer is used as it comes.
QString enabledOf(const ButtonRow& row, std::span<const BarButton> buttons) {
    QStringList enabled;
    for (const BarButton& button : buttons)
        if (row.button(button.name)->isEnabled())
            enabled << QString{button.name}.chopped(3);
    return enabled.join(' ');
}

QString listed(const Cursor& lines) {
    QStringList all;
    for (const Row& row : must(lines.rows()))
        all << row["goodno"].text() + 'x' + row["tradeqty"].number().toString();
    return all.join(' ');
}

} // namespace

QString EntryScreen::enabledButtons() const {
    return enabledOf(*form->cmdmenu1, commandButtons());
}

QString EntryScreen::enabledMoves() const {
    return enabledOf(*form->fpointer1, navigatorButtons());
}

QString EntryScreen::shown() const {
    // Only the invoice the form stands on is written, from the form's cursors, so edits not yet
    // saved are included.
    const auto head = form->cursor("outp_v");
    return head->value("recpno").text() + ' ' + head->value("ctmno").text() + " | " + listed(*form->cursor("opitem_v"));
}

QString EntryScreen::stored() {
    QStringList invoices;
    // Read from the tables by query and not from the form, so unsaved edits do not appear. Both
    // queries are ordered, which keeps the text the same from run to run.
    const Cursor heads = must(runtime.sql().query("select recpno, ctmno from outp order by recpno"));
    must(heads.forEach([&](const Row& head) {
        const Cursor lines = must(runtime.sql().query(
            "select goodno, tradeqty from opitem where recpno = ? order by line_no", {head["recpno"]}));
        invoices << head["recpno"].text() + ' ' + head["ctmno"].text() + " | " + listed(lines);
    }));
    return invoices.join('\n');
}

} // namespace qn
