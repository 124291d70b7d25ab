#include "cmdbar/entry_screen.h"

#include <QApplication>

namespace qn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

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
    prompts.answers = {Answer::No};
    press("savebtn");
    EXPECT_THAT(prompts.messages(), ElementsAre("存檔完畢!是否繼續"));
    EXPECT_EQ(form->pCondflag(), Mode::Browse);
    EXPECT_EQ(enabledButtons(), "new sea edit del close prn show");
    EXPECT_EQ(enabledMoves(), "top back next end brow");
    EXPECT_EQ(stored(), "AB1 0000 | T001x2 W001x1\nAB2 C001 | T001x1\nAB3 C001 | T001x2 W001x3");
}

} // namespace
} // namespace qn
