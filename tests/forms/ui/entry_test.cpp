/*
 * Checks the entry controls as a user meets them: typing, Tab, clicks, the wheel, function keys
 * and the clipboard. The fixture binds one control of each kind to a row in memory, so that a test
 * can compare what a box shows with what the record holds. Leaving a box stores its value, or is
 * refused with a message and the focus kept. The form's mode decides whether the controls take
 * input at all. The later tests build forms of their own to cover ways of entering a box, and
 * masks.
 */
#include "forms/ui/entry/choices.h"
#include "forms/ui/entry/get_key.h"
#include "forms/ui/entry/key_boxes.h"
#include "forms/ui/entry/stext_box.h"
#include "forms/ui/entry/text_get.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/form/std_page.h"
#include "forms/ui/look/layouts.h"
#include "support/forms/test_forms.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QGridLayout>
#include <QTabBar>

namespace qn {
namespace {

using namespace layout;
using testing::ElementsAre;
using testing::IsEmpty;

/// One control of each kind, bound to one row, and a command bar.
class Entries : public FormTest {
protected:
    // Binds the controls, lays them out, opens the form for editing and clicks into `name`, where
    // each test of this fixture starts. The order in the layout, not that of the members, gives
    // the Tab order.
    Entries() {
        const std::pair<ValueControl*, const char*> fields[] = {{name, "name"},   {price, "price"}, {day, "day"},
                                                                {paid, "paid"},   {kind, "kind"},   {unit, "unit"},
                                                                {count, "count"}, {memo, "memo"}};
        for (const auto& [control, field] : fields)
            must(control->bind(record, field));
        pages->setContent(1, layout::fields({{"品名", name},
                                             {"單價", price},
                                             {"日期", row({day, form.picture("pick", "calendar.png")->compact()})},
                                             {"", paid},
                                             {"種類", kind},
                                             {"單位", row({unit, "數量", count})},
                                             {"備註", memo}}));
        form.setLayout(column({row({form.label("title", "商品資料")->asHeading(), stretch,
                                    form.picture("help", "help.jpg"), form.picture("close", "closebtn.jpg")}),
                               pages, panel("cmdmenu1", row({stretch, save, undo}))}));
        form.setCondflag(Mode::Edit);
        show(form);
        user::click(name);
    }

    Value stored(const QString& field) const { return record->value(field); }

    // The starting row. The zero price and empty name count as empty values, while kind 1, 箱 and 5
    // leave room to move both ways or one way in the tests.
    std::shared_ptr<Cursor> record = std::make_shared<Cursor>(
        Cursor::inMemory(must(Structure::parse({"name C(6)", "price N(6,2)", "day D", "paid N(1,0)", "kind I",
                                                "unit C(4)", "count I", "memo M"})),
                         {{"", 0, QDate{}, 0, 1, "箱", 5, ""}}));
    QStringList pressed;
    // The controls below are created through `form`, so it has to be declared before them.
    BlankForm form{runtime};
    StdPage* pages = form.add<StdPage>("pages", QStringList{"基本資料", "其他"});
    STextBox* name = form.add<STextBox>("name");
    STextBox* price = form.add<STextBox>("price");
    STextBox* day = form.add<STextBox>("day");
    ChkBox* paid = form.add<ChkBox>("paid", "已付款");
    OpKey* kind = form.add<OpKey>("kind", QStringList{"應稅", "零稅率", "免稅"});
    Combo* unit = form.add<Combo>("unit", QStringList{"個", "箱", "打"});
    Spin* count = form.add<Spin>("count", 0, 999);
    TextGet* memo = form.add<TextGet>("memo");
    // Notes the stored name at the moment of the press, which shows whether the box being edited
    // had reached the record before the button acted.
    SCmdBtn* save = form.button("savebtn", "存檔\\<S", [this] { pressed << "save " + stored("name").text(); })
                        ->setPicture("qnsave.bmp");
    SCmdBtn* undo = form.button("abortbtn", "還原\\<U", [this] { pressed << "undo"; })->setPicture("qnundo.bmp");
};

TEST_F(Entries, AreFilledInByKeyboardInTheOrderOfTheLayout) {
    // C(6) holds three of these two-byte characters, so the fourth is dropped.
    user::type("烏龍茶葉");
    user::press(Qt::Key_Return);
    // N(6,2) leaves three whole digits and two decimals: the x, the 4 and the 7 are refused one by
    // one, leaving 123.56.
    user::type("1x234.567");
    user::press(Qt::Key_Tab);
    user::type("20240229");
    user::press(Qt::Key_Tab);
    // The second Tab passes the calendar picture that stands beside the date.
    user::press(Qt::Key_Tab);
    user::press(Qt::Key_Space);
    user::press(Qt::Key_Tab);
    user::press(Qt::Key_Right);
    user::press(Qt::Key_Tab);
    user::press(Qt::Key_Down);
    user::press(Qt::Key_Tab);
    user::press(Qt::Key_Up);
    user::press(Qt::Key_Tab);
    user::type("a");
    // In the memo Return breaks the line, stored as CR LF, while Tab still leaves the box.
    user::press(Qt::Key_Return);
    user::type("b");
    screenshot(form, "entries");
    user::press(Qt::Key_Tab);

    std::vector<Value> values;
    for (const Field& field : record->structure().fields())
        values.push_back(record->value(field));
    EXPECT_THAT(values, ElementsAre("烏龍茶", 123.56_d, QDate(2024, 2, 29), 1, 2, "打", 6, "a\r\nb"));
    EXPECT_TRUE(save->hasFocus());
    EXPECT_THAT(prompts.messages(), IsEmpty());
}

TEST_F(Entries, TakeNoClickWheelOrTabOutsideNewAndEdit) {
    name->penablephrase = true;
    for (const Mode mode : {Mode::Browse, Mode::Delete, Mode::Abort}) {
        form.setCondflag(mode);
        EXPECT_FALSE(name->hasFocus());
        // setFocus is tried too, as a control must refuse focus from code as well as from the
        // mouse.
        for (QWidget* control : QWidgetList{name, paid, kind->option(2), unit, count, memo}) {
            user::click(control);
            user::doubleClick(control);
            user::roll(control, 1);
            control->setFocus();
            user::type("1");
        }
        // This point near the right edge lies on the spin box's up arrow; in New mode below the
        // same click raises 5 to 6.
        user::click(count, {count->width() - 10, 10});
        for (int stop = 0; stop < 8; ++stop) {
            user::press(Qt::Key_Tab);
            EXPECT_EQ(EntryBehaviour::of(form.focusWidget()), nullptr);
        }
        EXPECT_THAT(
            (std::vector{name->value(), paid->value(), kind->value(), unit->value(), count->value(), memo->value()}),
            ElementsAre("", 0, 1, "箱", 5, ""));
        EXPECT_THAT(prompts.messages(), IsEmpty());
    }
    screenshot(form, "entries-closed");

    // The same clicks now take effect, so the checks above did not pass merely because they missed
    // their targets.
    form.setCondflag(Mode::New);
    user::click(paid);
    user::click(count, {count->width() - 10, 10});
    EXPECT_EQ(stored("paid"), Value{1});
    EXPECT_EQ(stored("count"), Value{6});
}

TEST_F(Entries, SelectOnlyAnEmptyValueOnEntry) {
    // The price starts at 0, which is selected on entry, so the 5 replaces it instead of joining
    // it. The name holds text by the time it is clicked and is not selected.
    user::click(price, {5, 10});
    user::type("5");
    name->setValue("ab");
    user::click(name);
    EXPECT_EQ(stored("price"), Value{5});
    EXPECT_EQ(price->text(), "5.00");
    EXPECT_FALSE(name->hasSelectedText());
}

TEST_F(Entries, KeepTheFocusAndSwallowTheClickWhenRefused) {
    // The message box takes the focus away, as a real one does.
    prompts.whileShown = [&](const QString&) {
        QDialog box{&form};
        box.open();
        box.activateWindow();
        user::waitUntil([&] { return QApplication::activeWindow() == &box; });
    };
    int entered = 0;
    // Counts entries into `name`, which must stay at zero although one attempt clicks it.
    name->behaviour().onEnter = [&] { ++entered; };
    user::click(day);
    // 2023 has no 29 February, so the box cannot be left.
    user::type("20230229");
    // The ways out of a box: clicks on a button, another control and a page tab, Tab with and
    // without Ctrl, and the save button's function key and hot key.
    const std::function<void()> attempts[] = {
        [&] { user::click(save); },       [&] { user::click(paid); },
        [&] { user::click(name); },       [&] { user::click(pages->tabBar(), pages->tabBar()->tabRect(1).center()); },
        [] { user::press(Qt::Key_Tab); }, [] { user::press(Qt::Key_Tab, Qt::ControlModifier); },
        [] { user::press(Qt::Key_F3); },  [] { user::press(Qt::Key_S, Qt::AltModifier); },
    };
    for (const auto& attempt : attempts) {
        // Cleared before each attempt, so that a second message for the same refusal would be
        // noticed.
        prompts.boxes.clear();
        attempt();
        ASSERT_EQ(prompts.messages().size(), 1);
        // The refusal names the form to type by an example.
        const QString said = prompts.messages().front();
        EXPECT_TRUE(said.startsWith("日期不正確") && said.contains("2024.05.17")) << said.toStdString();
        // The focus comes back through the event loop after the dialog has gone, hence the wait.
        ASSERT_TRUE(user::waitUntil([&] { return day->hasFocus(); }));
    }
    EXPECT_THAT(pressed, IsEmpty());
    EXPECT_FALSE(paid->isChecked());
    EXPECT_EQ(entered, 0);

    // Esc takes back the bad date, after which the box can be left and the save goes through.
    user::press(Qt::Key_Escape);
    user::click(save);
    EXPECT_THAT(pressed, ElementsAre("save "));
}

TEST_F(Entries, RefuseWhatTheFieldCannotHold) {
    // This simplified character is not in code page 950. It may be typed, but leaving the box is
    // refused and nothing is stored.
    user::type("简");
    user::press(Qt::Key_Tab);
    EXPECT_TRUE(name->hasFocus());
    EXPECT_TRUE(prompts.messages().value(0).contains("简"));
    EXPECT_EQ(stored("name"), Value{""});

    user::press(Qt::Key_A, Qt::ControlModifier);
    // Pasted text is cut like typed text: a and two characters make five bytes, and a third would
    // make seven.
    QGuiApplication::clipboard()->setText("a烏龍茶");
    user::press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(name->text(), "a烏龍");
}

TEST_F(Entries, AnswerToTheFunctionKeys) {
    user::type("tea");
    // F3 saves with the caret still in the box, yet the note reads "save tea": the text is stored
    // before the button acts.
    user::press(Qt::Key_F3);
    user::click(paid);
    user::press(Qt::Key_F4);
    EXPECT_THAT(pressed, ElementsAre("save tea", "undo"));

    save->setEnabled(false);
    user::click(name);
    // The disabled button ignores its hot key, and the S must not end up as text in the box
    // either.
    user::press(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(name->text(), "tea");
    user::click(paid);
    user::press(Qt::Key_F3);
    // pcmdmenu names the panel whose buttons the function keys press. With no such control, F4
    // does nothing.
    form.pcmdmenu = "form1.nothing";
    user::press(Qt::Key_F4);
    user::press(Qt::Key_F5);
    EXPECT_EQ(pressed.size(), 2);
    EXPECT_TRUE(paid->hasFocus());

    // This path names a page, not a box; `name` is the first box laid out on it. F12 reaches it
    // from the second option of `kind`, but not from the third.
    form.pfocus_f12 = "Form1.Pages.Page1";
    user::click(kind->option(3));
    user::press(Qt::Key_F12);
    EXPECT_FALSE(name->hasFocus());
    user::click(kind->option(2));
    user::press(Qt::Key_F12);
    EXPECT_TRUE(name->hasFocus());
}

TEST_F(Entries, SwitchTheKeyboardLayoutOnlyWhenAskedTo) {
    // pimemode7 alone switches nothing; the keyboard layout setting has to be on as well. The
    // price then asks for Chinese on entry, and the name for English.
    price->pimemode7 = true;
    user::click(price);
    user::click(name);
    EXPECT_THAT(desktop.calls, IsEmpty());

    settings.set(setting::keyboardLayouts, '!');
    user::click(price);
    user::click(name);
    EXPECT_THAT(desktop.calls, ElementsAre("layout Chinese", "layout English"));
}

using BoxEntry = FormTest;

TEST_F(BoxEntry, SelectsNoTextThatABoxHoldsHoweverItIsEntered) {
    makeTable("ctm", {{{"ctmno", "C001"}, {"ctmname", "許記餐飲"}}});
    BlankForm form{runtime};
    form.tables = {{"ctm", "ctmn"}};
    auto* text = form.add<STextBox>("text", "許記餐飲");
    auto* number = form.add<STextBox>("number", 630);
    auto* date = form.add<STextBox>("date", QDate{2024, 5, 16});
    auto* labelled = form.add<GetKey>("getkey1", "客戶名稱");
    labelled->Text1->setValue("許記餐飲");
    auto* key = form.add<FGetKey>("fgetkey1", "客戶代號");
    key->Text1->setValue("C001");
    auto* bare = form.add<BGetKey>("bgetkey1");
    bare->setValue("C001");
    auto* spin = form.add<Spin>("spin", 0, 999);
    spin->setValue(5);
    auto* edit = form.add<TextGet>("edit");
    edit->setValue("二樓");
    auto* last = form.add<STextBox>("last", "末");
    // The same order as in the layout, so that boxes[i - 1] and boxes[i + 1] are the neighbours in
    // Tab order. `last` comes after the edit box and, as Tab wraps round, before the first.
    const QWidgetList boxes{text, number, date, labelled->Text1, key->Text1, bare, spin, edit};
    form.setLayout(column({row({text, number, date}), row({labelled, key, bare}), row({spin, edit, last})}));
    form.setCondflag(Mode::Edit);
    show(form);

    // The three kinds of widget keep their selection in different places; a spin box keeps it in
    // the line edit inside it.
    const auto selected = [](QWidget* box) {
        if (auto* line = qobject_cast<QLineEdit*>(box))
            return line->selectedText();
        if (auto* spinner = qobject_cast<QSpinBox*>(box))
            return spinner->findChild<QLineEdit*>()->selectedText();
        return qobject_cast<QPlainTextEdit*>(box)->textCursor().selectedText();
    };
    // Each way first puts the focus on another box, then enters boxes[i], so every case is a real
    // entry.
    const std::pair<const char*, std::function<void(int)>> ways[] = {
        {"Tab", [&](int i) { form.focus(i == 0 ? last : boxes[i - 1]), user::press(Qt::Key_Tab); }},
        {"Shift+Tab",
         [&](int i) { form.focus(i + 1 < boxes.size() ? boxes[i + 1] : last), user::press(Qt::Key_Backtab); }},
        {"Enter", [&](int i) { form.focus(i == 0 ? last : boxes[i - 1]), user::press(Qt::Key_Return); }},
        {"click",
         [&](int i) {
             form.focus(last), user::click(boxes[i], {8, boxes[i]->height() / 2});
         }},
        {"focus", [&](int i) { form.focus(last), form.focus(boxes[i]); }},
    };
    for (const auto& [way, enter] : ways) {
        for (int i = 0; i < boxes.size(); ++i) {
            if (i == boxes.size() - 1 && QString{way} == "Enter")
                continue; // Enter in the edit box before it breaks the line
            enter(i);
            ASSERT_TRUE(boxes[i]->hasFocus()) << way << " into " << qPrintable(boxes[i]->objectName());
            EXPECT_EQ(selected(boxes[i]), QString{}) << way << " into " << qPrintable(boxes[i]->objectName());
        }
    }
    EXPECT_THAT(prompts.messages(), IsEmpty());

    // An empty value is selected, so that what is typed replaces it.
    number->setValue(0);
    // From `text` one Tab leads to `number`, now holding 0.
    form.focus(text);
    user::press(Qt::Key_Tab);
    EXPECT_EQ(number->selectedText(), "0");
}

using TypedBox = FormTest;

// Types into a lone box with a given value and mask, leaves it by Tab, and compares both the value
// kept and the text shown.
TEST_F(TypedBox, ReadsWhatIsTypedByItsTypeAndMask) {
    runtime.environment().dateForm = DateForm::MonthDayYear;
    // Under 99:99:99 the a is refused and the colons are passed over. Under 999-999 a typed dash
    // jumps past the mask's own, so 1-12 becomes "1  -12". Under 999 the sign takes a place and
    // the point is refused, which turns -1.234 into -12. The value 33.5 shows as 34 but stays
    // 33.5, since nothing was typed. A null box stays null until something is typed.
    const struct {
        Value start;
        QString mask;
        QString keys;
        Value value;
        QString shown;
    } cases[] = {
        {QDate{}, "", "1/5/2024", QDate{2024, 1, 5}, "01/05/2024"},
        {"", "99:99:99", "08a3000", "08:30:00", "08:30:00"},
        {"", "999-999", "1-12", "1  -12", "1  -12 "},
        {"        ", "99999999", "12x", "12", "12      "},
        {"", "!!9", "ab1", "AB1", "AB1"},
        {0, "999", "-1.234", -12, "-12"},
        {0, "", "１２．５", 12.5_d, "12.5"},
        {33.5_d, "999", "", 33.5_d, "34"},
        {{}, "", "", {}, ""},
        {{}, "", "x", "x", "x"},
    };
    for (const auto& given : cases) {
        BlankForm form{runtime};
        // The box takes typing in this mode, and it has the focus from the start as the form's
        // sole control.
        form.setCondflag(Mode::New);
        auto* box = form.add<STextBox>("box", given.start, given.mask);
        form.setLayout(row({box}));
        show(form);
        user::type(given.keys);
        user::press(Qt::Key_Tab);
        EXPECT_EQ(box->value(), given.value);
        EXPECT_EQ(box->displayText(), given.shown);
    }
}

} // namespace
} // namespace qn
