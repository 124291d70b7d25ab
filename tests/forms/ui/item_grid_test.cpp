/*
 * Drives an item grid with simulated clicks and keys, then compares the buffered lines and the
 * stored rows with expected strings. Each test starts with open(), which shows the form and so
 * fills `lines` and `browse`. In a string such as "A1 B2 [3]" an entry is a goods code followed by
 * its line number, and brackets mark the current line, here a new one with no code yet. `listed`
 * reads the buffer and `stored` the rows behind it, so they differ until update().
 */
#include "forms/lines_fixture.h"
#include "forms/positions.h"
#include "forms/ui/entry/stext_box.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/items/xbrowse.h"
#include "forms/ui/look/layouts.h"
#include "support/forms/test_forms.h"

#include <QBoxLayout>
#include <QTableView>

namespace qn {
namespace {

/// The lines of `ItemLines` in an item grid of a form.
class Items : public FormsOver<ItemLines> {
protected:
    void open(Mode mode) {
        form.tables = {{"outp_v", {}, [] { return "AB1"; }}, {"opitem_v"}};
        form.setCondflag(mode);
        form.onBuild = [this] {
            lines = form.cursor("opitem_v");
            // Changes to several lines must wait together for one update(), while stored() still
            // gives the old rows.
            must(lines->setBuffering(Buffering::Table));
            browse = form.add<XBrowse>("xbrowse1");
            browse->pbrowmark = "10";
            must(browse->bind({{"goodno", "商品編號"}, {"line_no", "序號"}, {"tradeqty", "數量"}}));
            form.setLayout(layout::column({form.add<STextBox>("Stextbox1"), browse, form.button("ok", "確定")}));
        };
        show(form);
    }

    void clickCell(int row, int column) const { user::clickCell(browse->Grid1->table(), row, column); }

    BlankForm form{runtime};
    XBrowse* browse = nullptr;
    std::shared_ptr<Cursor> lines;
};

TEST_F(Items, ButtonsChangeTheLinesButNotTheStoredRowsUntilASave) {
    open(Mode::Edit);
    clickCell(1, 0);
    user::click(browse->Scmdbtn1);
    EXPECT_EQ(listed(*lines), "A1 B2 [3] C4 D5");
    user::type("N");
    screenshot(form, "item_grid");
    // The line added at the end takes over the code of the current one, so N3 brings N6 after D5.
    user::click(browse->Scmdbtn3);
    EXPECT_EQ(listed(*lines), "A1 B2 N3 C4 D5 [N6]");
    user::click(browse->Scmdbtn2);
    clickCell(0, 2);
    user::click(browse->Scmdbtn2);
    EXPECT_EQ(listed(*lines), "[B2] N3 C4 D5");
    // Until here a deletion left the other numbers alone. With the setting at 0, deleting C4
    // renumbers B2 N3 D5 to 1, 2, 3, and the line before it becomes current.
    settings.set(setting::keepLineNumbers, u'0');
    clickCell(2, 1);
    user::click(browse->Scmdbtn2);
    EXPECT_EQ(listed(*lines), "B1 [N2] D3");

    EXPECT_EQ(stored(), "[A1] B2 C2.1 D3");
    must(lines->update());
    EXPECT_EQ(stored(), "[B1] N2 D3");
}

TEST_F(Items, AreTypedInCellByCell) {
    open(Mode::Edit);
    user::press(Qt::Key_F6);
    user::type("茶");
    user::press(Qt::Key_Return);
    user::type("2.5");
    user::press(Qt::Key_Tab);
    EXPECT_EQ(browse->Grid1->model().index(0, 2).data().toString(), "2.500");
    user::type("X");
    // Typing stands in row 1, so the third Down goes past the last stored row, 3, and adds the
    // line that becomes E0.
    for (int row = 0; row < 3; ++row)
        user::press(Qt::Key_Down);
    user::type("E");
    clickCell(2, 1);
    user::type("9");
    EXPECT_EQ(listed(*lines), "茶1 X2 [C2.1] D3 E0");

    // clickCell counts from 0 and pactiverow from 1, so row 3 is 4. F6 returns to this cell
    // although first() has moved the cursor away.
    clickCell(3, 2);
    user::click(form.control("stextbox1"));
    must(lines->first());
    user::press(Qt::Key_F6);
    EXPECT_EQ(form.focusWidget(), form.control("xbrowse1.grid1.column3.text1"));
    EXPECT_EQ(browse->pnowrecno, lines->rowNumber());
    EXPECT_EQ(browse->pactiverow, 4);
    // Two stops on the fifth line, its code and its quantity, then out of the grid; line_no is
    // skipped.
    for (int cell = 0; cell < 3; ++cell)
        user::press(Qt::Key_Tab);
    EXPECT_EQ(form.focusWidget(), browse->Scmdbtn1);
}

TEST_F(Items, ARefusedCellKeepsItsLine) {
    open(Mode::Edit);
    browse->Grid1->box(1).check = [](const Value& code) { return code == "?" ? Refusal{"no"} : Verdict{}; };
    clickCell(1, 0);
    user::type("?");
    user::press(Qt::Key_Down);
    user::press(Qt::Key_Tab);
    user::roll(browse->Grid1->table().viewport(), -1);
    clickCell(3, 0);
    EXPECT_EQ(prompts.messages().size(), 4);
    EXPECT_EQ(listed(*lines), "A1 [B2] C2.1 D3");
    // A line button is a way out, as Esc is: what was refused is dropped, and the button acts.
    user::click(browse->Scmdbtn2);
    EXPECT_EQ(prompts.messages().size(), 4);
    EXPECT_EQ(listed(*lines), "[A1] C2.1 D3");
    EXPECT_EQ(browse->Grid1->box(1).text(), "A");
}

TEST_F(Items, OnlyAnOpenDocumentGetsALineOrATick) {
    open(Mode::Browse);
    lines = form.keep("list", Cursor::inMemory(must(Structure::parse({"tick N(1)", "goodno C(5)"}))));
    browse->pbrowselect = "list";
    must(browse->bind({{"tick"}, {"goodno"}}));
    browse->Grid1->setTick(1);
    user::click(browse->Grid1->table().viewport());
    user::press(Qt::Key_Down);
    screenshot(form, "items_browse");
    for (const PictureButton* button : {browse->Scmdbtn1, browse->Scmdbtn2, browse->Scmdbtn3})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    user::click(browse->Scmdbtn3);
    EXPECT_EQ(listed(*lines, "tick"), "");

    form.setCondflag(Mode::New);
    for (const PictureButton* button : {browse->Scmdbtn1, browse->Scmdbtn2, browse->Scmdbtn3})
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    screenshot(form, "items_new");
    user::click(form.control("stextbox1"));
    user::press(Qt::Key_F6);
    user::press(Qt::Key_Space);
    EXPECT_EQ(listed(*lines, "tick"), "[1]");
    clickCell(0, 0);
    form.setCondflag(Mode::Browse);
    // Ticks toggle on a click: the one before took 1 to 0, and a second toggle here would give 1
    // again.
    clickCell(0, 0);
    EXPECT_EQ(listed(*lines, "tick"), "[0]");
}

} // namespace
} // namespace qn
