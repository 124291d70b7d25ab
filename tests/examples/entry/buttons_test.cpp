/*
 * Checks the button switches on two levels: first the plain functions that turn codes or a
 * position into a map of states, then the real bar and navigator of the example form under user
 * rights and settings. The second part shows that being enabled and being visible are separate,
 * since a withheld button stays hidden when it is switched on.
 */
#include "cmdbar/buttons.h"
#include "cmdbar/positions.h"
#include "examples/entry/entry_screen.h"
#include "forms/ui/form/buttons.h"

namespace qn {
namespace {

// Names come out in the container's own order, which is why the expected lists are sorted by name
// and not by code.
QString enabled(const ButtonStates& states) {
    QStringList on;
    for (const auto& [name, isOn] : states)
        if (isOn)
            on << name;
    return on.join(' ');
}

TEST(Switches, TakeTheirCodesInOrder) {
    struct Case {
        std::vector<QString> codes;
        QString enabled;
    };
    // A leading ALL settles the row: N0 after it leaves newbtn on, and I1 and A1 do not bring in
    // savebtn and abortbtn. Without ALL a later code overrides an earlier one, so P1 followed by
    // P0 ends with prnbtn off.
    const Case bar[] = {
        {{"ALL", "N0", "S0", "E0", "D0", "I1", "A1", "P0"}, "closebtn delbtn editbtn newbtn prnbtn seabtn showbtn"},
        {{"N0", "S0", "E0", "D0", "C0", "I1", "A1", "P0"}, "abortbtn savebtn"},
        {{"1x", "50", "7", "X1", "n0", "80", "3", "20"}, "editbtn prnbtn showbtn"},
        {{"P1", "P0", "I1"}, "savebtn"},
    };
    for (const auto& [codes, expected] : bar) {
        ButtonStates states;
        onoffcmd(states, states::busy);
        onoffcmd(states, codes);
        EXPECT_EQ(enabled(states), expected) << codes.front().toStdString();
    }
    // In these rows browbtn is on wherever at least one of the moves is on, and off where none is.
    const Case navigator[] = {
        {{"T1", "B1", "N0", "E0"}, "backbtn browbtn topbtn"},
        {{"T0", "B0", "N0", "E0"}, ""},
        {{"ALL"}, "backbtn browbtn endbtn nextbtn topbtn"},
        {{"40", "31", "Q1"}, "browbtn nextbtn"},
    };
    for (const auto& [codes, expected] : navigator) {
        ButtonStates states;
        onoffpor(states, codes);
        EXPECT_EQ(enabled(states), expected) << codes.front().toStdString();
    }
    // The map is kept through the loop, so each position has to switch off what the one before
    // left on. The browbtn entry starts as false and must stay so, as a position says nothing
    // about it.
    ButtonStates moves{{"browbtn", false}};
    for (const auto& [where, expected] :
         std::vector<std::pair<int, QString>>{{atFirst, "endbtn nextbtn"},
                                              {9, "endbtn nextbtn"},
                                              {atLast, "backbtn topbtn"},
                                              {between, "backbtn endbtn nextbtn topbtn"}}) {
        onoffbtn(moves, where);
        EXPECT_EQ(enabled(moves), expected) << where;
    }
}

class Rights : public EntryScreen {
protected:
    Rights() { makeInvoices(); }
};

TEST_F(Rights, HideTheButtonsThatTheyWithholdForGood) {
    settings.set(setting::rightsCheck, u'1');
    form = std::make_unique<EntryForm>(runtime);
    show(*form, {2, 0});
    // The third and seventh characters are 0. The rights change after the form is shown, so each
    // button is given the focus before its visibility is looked at.
    form->pUserright = "1101110111";
    for (const char* button : {"seabtn", "editbtn", "showbtn"})
        form->cmdmenu1->button(button)->setFocus();
    EXPECT_FALSE(form->cmdmenu1->button("seabtn")->isVisible());
    EXPECT_FALSE(form->cmdmenu1->button("showbtn")->isVisible());
    EXPECT_TRUE(form->cmdmenu1->button("editbtn")->isVisible());
    const std::vector<QString> browse{"ALL"};
    form->cmdmenu1->onoffcmd(browse);
    EXPECT_TRUE(form->cmdmenu1->button("showbtn")->isEnabled());
    EXPECT_FALSE(form->cmdmenu1->button("showbtn")->isVisible());

    form->pUserright = "1011111111";
    // Called on the cycle itself and not through the button, so the refusal cannot rest on newbtn
    // being hidden.
    form->cmdmenu1->cycle().newRecord();
    EXPECT_EQ(form->pCondflag(), Mode::Browse);

    // Blanks are not zeros: ten of them withhold nothing from newbtn.
    form->pUserright = QString(10, ' ');
    form->cmdmenu1->button("newbtn")->setFocus();
    EXPECT_TRUE(form->cmdmenu1->button("newbtn")->isVisible());
}

TEST_F(Rights, AdjustmentStaysHiddenWhenTheSettingsSaySo) {
    settings.set(setting::hideAdjustment, u'1');
    settings.set(setting::hideBrowse, u'!');
    open();
    EXPECT_FALSE(form->cmdmenu1->button("showbtn")->isVisible());
    EXPECT_FALSE(form->cmdmenu1->button("showbtn")->isEnabled());
    EXPECT_FALSE(form->fpointer1->browbtn->isVisible());
}

} // namespace
} // namespace qn
