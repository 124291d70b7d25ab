/*
 * Presses the buttons of a CmdMenu2 on a blank form and checks the sales table, the mode and the
 * enabled buttons after each step. Edits go into the buffered cursor sales_v and reach the table
 * with savebtn; abortbtn and a failed save drop them. The last test adjusts the form through
 * showbtn and opens a second form to see the effect.
 */
#include "cmdbar/ui/cmd_menu2.h"
#include "core/change_log.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/look/layouts.h"
#include "output/ui/tool_routines.h"
#include "support/faults.h"
#include "support/forms/test_forms.h"

#include <QBoxLayout>

namespace qn {
namespace {

using testing::ElementsAre;

// The second row of the table has a name but no salesno, so that a save meets a stored row with an
// empty key as well as new ones.
class EditOnly : public FormTest {
protected:
    EditOnly() {
        makeTable("sales", {{{"salesno", "S1"}, {"salesname", "甲"}}, {{"salesname", "空"}}});
        settings.set(setting::changeLog, u'1');
        must(Crtqnlog(runtime));
        // Runs when show(form) builds the form, so it has to be set before that call. Until then
        // rows and bar are null.
        form.onBuild = [this] {
            const auto table = must(runtime.tables().open("sales"));
            rows = form.keep("sales_v", must(cursorOver(table, {.name = "sales_v",
                                                                .table = "sales",
                                                                .order = {"salesno"},
                                                                .sendUpdates = true,
                                                                .keyFields = {"salesno"}})));
            // Table buffering holds changes to several rows at once; the first test edits one row
            // and appends three before a single save.
            must(rows->setBuffering(Buffering::Table));
            bar = form.add<CmdMenu2>("cmdmenu2");
            form.setLayout(layout::column({bar}));
        };
        show(form);
    }

    void press(const char* button) { user::click(bar->button(button)); }
    QString enabled() const {
        QStringList on;
        for (const BarButton& button : editOnlyButtons())
            if (bar->button(button.name)->isEnabled())
                on << button.name;
        return on.join(' ');
    }
    QString stored() {
        QStringList all;
        must(must(runtime.sql().query("select salesno, salesname from sales order by salesno"))
                 .forEach([&](const Row& row) { all << row["salesno"].text() + '=' + row["salesname"].text(); }));
        return all.join(' ');
    }

    BlankForm form{runtime};
    CmdMenu2* bar = nullptr;
    std::shared_ptr<Cursor> rows;
};

TEST_F(EditOnly, SavesTheFilledRowsAndDropsTheEmptyOnes) {
    EXPECT_EQ(enabled(), "prnbtn closebtn editbtn seabtn showbtn");
    press("editbtn");
    EXPECT_EQ(form.pCondflag(), Mode::Edit);
    EXPECT_EQ(enabled(), "savebtn abortbtn showbtn");
    must(rows->seek({"S1"}));
    must(rows->set("salesname", "乙"));
    must(rows->append({{"salesno", "S2"}, {"salesname", "丙"}}));
    // Neither new row is filled in. The save drops both, and also the stored row without a
    // salesno, although that one has a name.
    must(rows->append());
    must(rows->append());
    press("savebtn");
    EXPECT_EQ(stored(), "S1=乙 S2=丙");
    EXPECT_EQ(form.pCondflag(), Mode::Browse);
    EXPECT_EQ(enabled(), "prnbtn closebtn editbtn seabtn showbtn");

    press("editbtn");
    must(rows->first());
    must(rows->set("salesname", "丁"));
    {
        // The first operation of the save fails. The table stays as it was, the form returns to
        // Browse and the buffer is emptied, so the entry is lost and the next edit starts from the
        // stored values.
        const Fault fault{Fault::Once, 1};
        press("savebtn");
    }
    EXPECT_EQ(stored(), "S1=乙 S2=丙");
    EXPECT_EQ(form.pCondflag(), Mode::Browse);
    EXPECT_FALSE(rows->hasChanges());

    press("editbtn");
    must(rows->first());
    must(rows->set("salesname", "戊"));
    press("abortbtn");
    EXPECT_EQ(rows->value("salesname"), "乙");
    // One text for the save that worked and one for the save that failed; the abort says nothing.
    EXPECT_THAT(prompts.messages(), ElementsAre("存檔完畢!", "存檔不成功!請重存!"));

    press("closebtn");
    EXPECT_TRUE(form.isReleased());
    const Cursor log = must(runtime.sql().query("select cmdname, tradeno from sysqnlog where cmdname = 'closebtn'"));
    EXPECT_EQ(log["tradeno"], "離開處理");
}

TEST_F(EditOnly, AdjustmentOpensTheStandardFormOnTheFormsOwnProgramAlsoDuringAnEntry) {
    addOutputTools(registry);
    // Registered before showbtn is pressed, because it acts inside the form which that press
    // opens: it types a program line, saves it with Ctrl+S and leaves with Escape.
    whenOpen("scr_stdadj", [](StdForms&) {
        user::type("ooKey.caption = '業務員';");
        user::press(Qt::Key_S, Qt::ControlModifier);
        user::press(Qt::Key_Escape);
    });
    press("editbtn");
    press("showbtn");
    // The adjustment comes in the middle of an edit, and the edit must go on afterwards with the
    // same mode and buttons.
    EXPECT_EQ(enabled(), "savebtn abortbtn showbtn");
    EXPECT_EQ(form.pCondflag(), Mode::Edit);
    EXPECT_EQ(folder.read("prg/Scr_stdforms.js"), "ooKey.caption = '業務員';");
    press("abortbtn");
    // The saved program is seen at work in a form opened after it was written; the title comes
    // from its line.
    BlankForm again{runtime};
    show(again);
    EXPECT_EQ(again.windowTitle(), "業務員");
}

} // namespace
} // namespace qn
