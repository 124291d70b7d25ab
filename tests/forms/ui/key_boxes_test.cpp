/*
 * Types codes into two kinds of key box, leaves them with Tab, and checks whether the code passes
 * or a message holds the focus. The table holds C001 and C002, so a partial code such as C00 shows
 * where the boxes differ: the labelled one wants a whole key, the bare one by default also takes
 * the beginning of one. Most checks go through leaveWith(), which empties the box afterwards;
 * look-ups go through lookUpAnd(), which leaves the chosen code in place.
 */
#include "forms/positions.h"
#include "forms/ui/entry/key_boxes.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/look/layouts.h"
#include "support/forms/test_forms.h"

#include <QBoxLayout>

namespace qn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString missing = "此資料不在檔內";
const QString taken = "此編號已存在檔內";

class KeyBoxes : public FormTest {
protected:
    KeyBoxes() {
        makeTable("ctm", {{{"ctmno", "C002"}, {"ctmname", "乙"}}, {{"ctmno", "C001"}, {"ctmname", "甲"}}});
        form.tables = {{"ctm", "ctmn"}};
        form.setCondflag(Mode::Edit);
        form.setLayout(layout::column({labelled, bare, other}));
        show(form);
    }

    /// Types a code over what the box holds and presses Tab. Gives the message; none when the focus moved on.
    QString leaveWith(EntryBox* entry, const QString& code) {
        // Messages of an earlier call would otherwise count towards this one, both in the focus
        // check and in the result.
        prompts.boxes.clear();
        user::click(entry);
        user::press(Qt::Key_A, Qt::ControlModifier);
        user::type(code);
        user::press(Qt::Key_Tab);
        // Focus stays exactly when a message came up, so a silent refusal and a message without a
        // refusal both fail here.
        EXPECT_EQ(entry->hasFocus(), !prompts.boxes.empty());
        entry->clear();
        return prompts.messages().join('|');
    }

    void lookUpAnd(const QString& button) {
        // The click is arranged before F2 because the look-up form opens and closes within that
        // key press.
        whenOpen("seekctm", [button](StdForms& lookUp) { user::click(lookUp.control(button)); });
        user::press(Qt::Key_F2);
    }

    // Members are initialised in this order: the boxes need the form, and `box` is taken from
    // `labelled`.
    BlankForm form{runtime};
    FGetKey* labelled = form.add<FGetKey>("fgetkey1", "客戶");
    EntryBox* box = labelled->Text1;
    BGetKey* bare = form.add<BGetKey>("bgetkey1");
    SCmdBtn* other = form.button("other", "other");
};

TEST_F(KeyBoxes, PassOnlyCodesThatExist) {
    EXPECT_EQ(leaveWith(box, "C002"), "");
    EXPECT_EQ(form.pshowfind, 1);
    // Checking C002 has not left the form's cursor on its row. With pQuickseek, in the next test,
    // it does.
    EXPECT_EQ(form.cursor("ctm")->value("ctmno"), Value{"C001"});
    EXPECT_EQ(leaveWith(box, " "), "");
    EXPECT_EQ(leaveWith(box, "C00"), missing);
    EXPECT_EQ(leaveWith(bare, "C00"), "");
    // Wildcards and quotes count as plain characters, and C0015 fails although it begins with the
    // existing C001.
    for (const char* code : {"C0015", "C%", "C00_", "' or ''='"})
        EXPECT_EQ(leaveWith(bare, code), missing) << code;

    labelled->pshowkey = "ctmname";
    EXPECT_EQ(leaveWith(box, "乙"), "");
    EXPECT_EQ(leaveWith(box, "丙"), missing);
}

TEST_F(KeyBoxes, SeekWholeKeysAndLeaveTheTableOnTheRowFound) {
    labelled->pQuickseek = true;
    EXPECT_EQ(leaveWith(box, "C002"), "");
    EXPECT_EQ(form.cursor("ctm")->value("ctmname"), Value{"乙"});
    settings.set(setting::lookUpByQuery, '0');
    EXPECT_EQ(leaveWith(bare, "C00"), missing);
}

TEST_F(KeyBoxes, StillCheckAfterACancelledLookUp) {
    user::type("C0015");
    lookUpAnd("Command2");
    EXPECT_FALSE(form.pShowmark);
    EXPECT_THAT(prompts.messages(), IsEmpty());

    prompts.whileShown = [&](const QString&) { EXPECT_EQ(box->text(), "C0015"); };
    user::press(Qt::Key_Tab);
    EXPECT_THAT(prompts.messages(), ElementsAre(missing));
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->text(), "") << "touch mode empties the box";
}

TEST_F(KeyBoxes, TrustALookUpOnlyForTheCodeItGave) {
    const auto record = std::make_shared<Cursor>(Cursor::inMemory(must(Structure::parse({"buyer C(10)"})), {{""}}));
    must(box->bind(record, "buyer"));
    // Codes are now checked against names, so C002 would fail an ordinary check. It passes below
    // because the look-up gave it, and pShowmark is then used up: C001, typed by hand, is refused.
    labelled->pshowkey = "ctmname";
    user::type("C0015");
    lookUpAnd("Command1");
    EXPECT_TRUE(form.pShowmark);
    user::press(Qt::Key_Tab);
    EXPECT_THAT(prompts.messages(), IsEmpty());
    EXPECT_EQ(record->value("buyer"), Value{"C002"});
    EXPECT_FALSE(form.pShowmark);

    EXPECT_EQ(leaveWith(bare, "X"), missing);
    EXPECT_EQ(leaveWith(box, "C001"), missing);
    EXPECT_EQ(record->value("buyer"), Value{"C002"});
}

TEST_F(KeyBoxes, AsAMainKeyRefuseWholeCodesThatExist) {
    labelled->setMainkey(true);
    bare->setMainkey(true);
    user::click(box);
    EXPECT_FALSE(box->hasFocus());

    form.setCondflag(Mode::New);
    for (EntryBox* entry : std::vector<EntryBox*>{box, bare}) {
        EXPECT_EQ(leaveWith(entry, "C001"), taken);
        // As a main key even the bare box compares whole codes, so C00 is free although C001
        // exists.
        EXPECT_EQ(leaveWith(entry, "C00"), "");
    }
    user::click(box);
    // Having come from the look-up does not excuse a code here: it exists, so it is refused as
    // taken.
    lookUpAnd("Command1");
    user::click(other);
    EXPECT_THAT(prompts.messages(), ElementsAre(taken));
}

TEST_F(KeyBoxes, LetAMissingCodePassOnlyWhileTheExitConditionIsTrue) {
    // The second condition reads the code just typed. One that cannot be evaluated counts as
    // false, so the missing code is still refused.
    const std::pair<const char*, QString> cases[] = {
        {".t.", ""}, {"ooKey.fgetkey1.text1.value == 'X'", ""}, {"1 > 2", missing}, {"no such (", missing}};
    for (const auto& [condition, message] : cases) {
        labelled->pexitcond = condition;
        EXPECT_EQ(leaveWith(box, "X"), message) << condition;
    }
}

TEST_F(KeyBoxes, RefuseAndKeepTheCodeWhenTheyCannotCheckIt) {
    const std::pair<KeySource, const char*> cases[] = {
        {{.pshowselect = "nowhere"}, "nowhere"},
        {{.pshowselect = "../data/ctm"}, "../data/ctm"},
        {{.pshoworder = "notag"}, "notag"},
        {{.pshowkey = "1; drop table ctm", .pSqlview = true}, "drop table"},
        {{.pSqlview = true}, "無法連接資料通道,請重新執行"},
    };
    labelled->pQuickseek = true;
    user::type("C001");
    for (const auto& [source, naming] : cases) {
        // Assigning the whole KeySource part replaces the fields of the case before, so each case
        // fails for its own reason. C001 exists and stays in the box throughout, unlike a missing
        // code, which is emptied.
        static_cast<KeySource&>(*labelled) = source;
        user::press(Qt::Key_Tab);
        EXPECT_TRUE(prompts.messages().back().contains(naming)) << naming;
        EXPECT_TRUE(box->hasFocus());
    }
    labelled->pshowform = "noform";
    user::press(Qt::Key_F2);
    EXPECT_TRUE(prompts.messages().back().contains("noform"));
    EXPECT_EQ(box->text(), "C001");
}

TEST_F(KeyBoxes, TypeInCapitalsWhenTheSettingsSaySo) {
    settings.set(setting::upperCaseKeys, '1');
    BlankForm capitals{runtime};
    capitals.setCondflag(Mode::Edit);
    auto* key = capitals.add<BGetKey>("key");
    show(capitals);
    user::type("c1");
    // The caret goes between C and 1, so AB lands there only if turning letters into capitals
    // leaves the caret in place.
    user::press(Qt::Key_Left);
    user::type("ab");
    EXPECT_EQ(key->text(), "CAB1");
}

} // namespace
} // namespace qn
