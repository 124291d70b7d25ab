/*
 * Checks what a form does around its own content: opening and closing, cursors, menu rights,
 * logging, placing, script hooks, shortcut menus and pictures. Most tests put controls on a
 * BlankForm, show it and then act through simulated input or change its data from outside.
 * Settings and variables are read as a form opens, so a test sets them before the form is shown.
 * Where a result arrives through the event loop, the test waits for it instead of comparing at
 * once.
 */
#include "core/change_log.h"
#include "forms/pictures.h"
#include "forms/ui/entry/choices.h"
#include "forms/ui/entry/stext_box.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/form/slabel.h"
#include "forms/ui/form/std_page.h"
#include "forms/ui/look/layouts.h"
#include "support/forms/test_forms.h"
#include "support/processes.h"

#include <QBoxLayout>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTabBar>
#include <QWindow>

namespace qn {
namespace {

using namespace layout;
using testing::ElementsAre;
using testing::IsEmpty;

using BaseForm = FormTest;

// A form that writes down each stage of its life as it is called, so that the order can be
// compared as a list. Its load and unload steps also look at the cursor of ctm, which shows that
// the tables are open before the first stage and still open at the last.
class Recording : public StdForms {
public:
    explicit Recording(Runtime& runtime) : StdForms{runtime, "recording"} { tables = {{"ctm", "ctmn"}}; }

    QStringList steps;

private:
    Result<> note(const QString& step) {
        steps << step;
        return {};
    }
    // Reading the cursor here proves that it already stands on a row: A, the first by the order
    // ctmn, although B was stored first.
    Result<> load() override { return note("load " + cursor("ctm")->value("ctmno").text()); }
    Result<> build() override {
        setLayout(row({button("ok", "確定", [this] { releaseWith("done"); })}));
        return note("build");
    }
    Result<> initForm1() override { return note("form1"); }
    Result<> init(const Arguments& arguments) override { return note("init " + textArgument(arguments, 0)); }
    // A cursor already closed would leave "too late" in the list in place of "unload".
    void unload() override { steps << (cursor("ctm") ? "unload" : "too late"); }
};

TEST_F(BaseForm, OpensInOrderHoldsItsCallerAndClosesOnlyByItsOwnButton) {
    // The table does not exist yet, so run fails before a single stage is called, unload included.
    Recording missing{runtime};
    EXPECT_TRUE(failed(missing.run(), Error::Missing, "ctm"));
    EXPECT_THAT(missing.steps, IsEmpty());

    makeTable("ctm", {{{"ctmno", "B"}}, {{"ctmno", "A"}}});
    // Neither Esc nor the window's close request ends this form, which has no escape button; the
    // click on OK does, and the value given to releaseWith becomes the result of run.
    whenOpen("recording", [](StdForms& form) {
        user::press(Qt::Key_Escape);
        form.windowHandle()->close();
        EXPECT_TRUE(form.isVisible());
        user::click(form.control("form1.OK"));
    });
    Recording form{runtime};
    // The run returns after the form is released, so the whole list of steps is there to compare,
    // and the cursor's alias is gone.
    EXPECT_EQ(must(form.run({"x"})), Value{"done"});
    EXPECT_THAT(form.steps, ElementsAre("load A", "build", "form1", "init x", "unload"));
    EXPECT_FALSE(runtime.cursors().has("ctm"));
}

TEST_F(BaseForm, OffersNoMinimiseAndClosesByItsCloseBoxAsByEsc) {
    BlankForm form{runtime};
    int cancelled = 0;
    form.escapeButton = form.button("cancel", "取消", [&] { ++cancelled; });
    form.setLayout(row({form.escapeButton.get()}));
    show(form);
    for (const Qt::WindowType hint : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
        EXPECT_FALSE(form.windowFlags().testFlag(hint));
    // With a close box among them, the window manager is told which decorations there are, and adds none.
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));

    // The close box is Esc.
    form.windowHandle()->close();
    // The close request reaches the escape button through the event loop, hence the wait. The form
    // stays open because this button merely counts.
    EXPECT_TRUE(user::waitUntil([&] { return cancelled == 1; }));
    EXPECT_TRUE(form.isVisible());
}

TEST_F(BaseForm, LeavesItsCallersCursorsAloneAndTiesItemViewsToTheirMaster) {
    makeTable("outp", {{{"recpno", "A1"}}, {{"recpno", "A2"}}});
    makeTable("opitem", {{{"recpno", "A2"}, {"goodno", "two"}}, {{"recpno", "A1"}, {"goodno", "one"}}});
    BlankForm caller{runtime};
    caller.tables = {{"outp_v"}, {"opitem_v"}};
    show(caller);
    // The caller's master moves to A2 and its item view is left as it was. The called form then
    // opens the same aliases for itself.
    must(caller.cursor("outp_v")->last());

    BlankForm called{runtime};
    called.tables = caller.tables;
    show(called);
    // The called form's master starts on A1, so its items show "one".
    EXPECT_EQ(called.cursor("opitem_v")->value("goodno"), Value{"one"});
    called.release();

    // The requery has to follow the caller's own master, still on A2. Had the called form moved or
    // replaced that cursor, this would read "one" or fail.
    must(caller.cursor("opitem_v")->requery());
    EXPECT_EQ(caller.cursor("opitem_v")->value("goodno"), Value{"two"});
}

// The two arguments give a place in the menu. With a second number above zero the rights come from
// the array _xur, so 1, 2 reads its first row, second element. With zero they come from the fourth
// element of the _xurt row whose second element is the first argument.
TEST_F(BaseForm, TakesItsRightsFromItsPlaceInTheMenu) {
    settings.setArray("_xur", {{false, "1010101010"}});
    settings.setArray("_xurt", {{"", 7, "", "1100000000"}, {"", 8, "", false}});
    const QString all = "1111111111";
    // A place that holds no text, as 1, 1 and 8, 0 do, or lies beyond the array, as 61, 999 does,
    // gives full rights; so does a call with no arguments or with three. With the check at '0' the
    // rights are ten blanks. The column is two-digit text for a menu place, but a plain number
    // when the second argument is zero.
    const struct {
        char checked;
        Arguments arguments;
        QString rights;
        Value column;
    } cases[] = {
        {'1', {}, all, ""},
        {'1', {1, 2, 3}, all, ""},
        {'1', {1, 2}, "1010101010", "01"},
        {'1', {"1", "2"}, "1010101010", "01"},
        {'1', {1, 1}, all, "01"},
        {'1', {61, 999}, all, "61"},
        {'1', {7, 0}, "1100000000", 7},
        {'1', {8, 0}, all, 8},
        {'0', {1, 2}, QString(10, ' '), "01"},
    };
    for (const auto& given : cases) {
        settings.set(setting::rightsCheck, given.checked);
        BlankForm form{runtime};
        show(form, given.arguments);
        EXPECT_EQ(form.pUserright, given.rights);
        EXPECT_EQ(form.pMenucol, given.column);
    }
}

TEST_F(BaseForm, HidesTheButtonsThatTheRightsWithholdWithoutMovingTheFocus) {
    settings.set(setting::rightsCheck, '1');
    // The zeros at the second and seventh places withhold newbtn, showbtn and prtbtn between them.
    settings.setArray("_xurt", {{"", 7, "", "1011110111"}});
    BlankForm form{runtime};
    const auto bar = [&](const QString& name, const QStringList& buttons) {
        Items items;
        for (const QString& button : buttons)
            items.emplace_back(form.button(button, button));
        return panel(name, row(items));
    };
    // The panel `other` has a button of the same name as the first bar, to show that rights work
    // on the command bars and not on the name alone.
    form.setLayout(column({form.button("first", "first"), bar("cmdmenu1", {"newbtn", "seabtn", "showbtn", "savebtn"}),
                           bar("prtseter2", {"prtbtn", "prvbtn"}), bar("other", {"newbtn"})}));
    // isHidden tells of a widget's own state, not its parent's, so prvbtn can count as not hidden
    // inside a panel that is hidden.
    form.control("prtseter2")->hide();
    show(form, {7, 0});

    for (const char* path : {"cmdmenu1.newbtn", "cmdmenu1.showbtn", "prtseter2.prtbtn"})
        EXPECT_TRUE(form.control(path)->isHidden() && !form.control(path)->isEnabled()) << path;
    for (const char* path : {"cmdmenu1.seabtn", "cmdmenu1.savebtn", "prtseter2.prvbtn", "other.newbtn"})
        EXPECT_FALSE(form.control(path)->isHidden()) << path;
    EXPECT_TRUE(form.control("first")->hasFocus());

    // A withheld button that code shows again is hidden once more when the form comes back to the
    // front, here after another form opened over it and was released.
    form.control("cmdmenu1.newbtn")->show();
    BlankForm called{runtime};
    show(called);
    called.release();
    EXPECT_TRUE(user::waitUntil([&] { return form.control("cmdmenu1.newbtn")->isHidden(); }));
}

TEST_F(BaseForm, LogsItsEntryOnlyWhereALogIsKept) {
    const auto enter = [&] {
        BlankForm form{runtime, "stdforms", "發票上傳作業"};
        show(form);
    };
    // Asking for a log does not create one: without the table the entry goes unrecorded.
    settings.set(setting::changeLog, '1');
    enter();
    EXPECT_FALSE(hasLocalLog(runtime));

    must(Crtqnlog(runtime));
    enter();
    // At '2' entering is not logged, so the one row counted below comes from the second call of
    // `enter`.
    settings.set(setting::changeLog, '2');
    enter();
    const Cursor log = must(runtime.tables().cursor("sysqnlog"));
    EXPECT_EQ(must(log.count()), 1);
    EXPECT_EQ(log["sysname"], Value{"發票上傳作業"});
    EXPECT_EQ(log["tradeno"], Value{"進入處理"});
    EXPECT_EQ(log["cmdname"], Value{"Form1"});
}

TEST_F(BaseForm, TakesItsColourAndStartPositionAndStaysOnTheScreen) {
    // Position types 2 and 3 read the variables with their own number at the end. No _xtop3 is
    // set, so type 3 starts at the top.
    settings.setVariable("_xtop2", 40);
    settings.setVariable("_xleft2", 70);
    settings.setVariable("_xleft3", 5000);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Type 3 asks for 5000 and is drawn back until its 200 pixels fit the screen. For type 5 the
    // middle of a 200 by 100 rectangle lies at 99, 49, as QRect counts it. Type 6 keeps the
    // geometry given.
    const std::pair<int, QPoint> cases[] = {
        {2, {70, 40}}, {3, {screen.width() - 200, 0}}, {5, screen.center() - QPoint{99, 49}}, {6, {11, 12}}};
    for (const auto& [pxytype, expected] : cases) {
        BlankForm form{runtime};
        // Without a title bar no frame shifts pos(), so the points compare exactly.
        form.hideTitleBar();
        form.setGeometry(11, 12, 200, 100);
        form.pxytype = pxytype;
        show(form);
        EXPECT_EQ(form.pos(), expected) << pxytype;
        EXPECT_EQ(form.palette().window().color(), QColor(208, 222, 253));
    }
}

TEST_F(BaseForm, LetsItsHookChangeItAndSurvivesAHookThatFails) {
    // The hook is found by the form's name, sale. Control names are matched without regard to
    // case. The unknown function comes last, so the changes before it must survive its failure.
    folder.write("prg/scr_sale.js", R"(ooKey.caption = "銷貨"; ooKey.Slabel1.caption = "數量";
        ooKey.stextbox1.value = ooKey.stextbox1.value + 0.2; ooKey.pCondflag = 3; nonsense();)");
    BlankForm form{runtime, "sale"};
    auto* box = form.add<STextBox>("Stextbox1", 0.1_d);
    form.setLayout(row({form.label("Slabel1", "欄位"), box}));
    show(form);
    EXPECT_EQ(form.windowTitle(), "銷貨");
    EXPECT_EQ(form.control<SLabel>("slabel1")->text(), "數量");
    // JavaScript's 0.1 + 0.2 is 0.30000000000000004, and the box has to end with exactly 0.3.
    EXPECT_EQ(box->value(), Value{0.3_d});
    EXPECT_EQ(form.pCondflag(), Mode::Edit);
    EXPECT_THAT(prompts.messages(), ElementsAre("調整程式" + folder.path("prg/scr_sale.js") + "有誤,請修正"));

    // This script lies beside the prg folder and would change the caption if it were run. A hook
    // name that leads out of the folder is refused with a message, the second one of this test.
    folder.write("outside.js", R"(ooKey.caption = "reached")");
    BlankForm escaping{runtime};
    escaping.pscrprg = "../outside";
    show(escaping);
    EXPECT_EQ(escaping.windowTitle(), "Form1");
    EXPECT_EQ(prompts.messages().size(), 2);
}

// Another program's table may hold a date-time field: the hook reads and sets it as a date with its time of day.
TEST_F(BaseForm, ShowsAndSetsADateTimeFieldOfAnotherProgramsTable) {
    // The table is written, and later read back, by the Python library dbf, so the test does not
    // rest on this program agreeing with itself about the format.
    runPython(R"(
import datetime, dbf
with dbf.Table('visits', 'no C(2); stamp T', dbf_type='vfp', codepage='cp950') as table:
    table.append(('a', datetime.datetime(2024, 5, 17, 9, 30, 15)))
)",
              folder.path());
    const auto visits = std::make_shared<Cursor>(must(runtime.tables().cursor("visits")));
    must(visits->first());
    // The hook adds a day and twelve hours through JavaScript's Date: 17 May 9:30:15 becomes 18
    // May 21:05:09. The later value comparing greater shows that the script gets back a date and
    // not a text.
    folder.write("prg/scr_visit.js", R"(const was = ooKey.stamp.value;
        ooKey.stamp.value = new Date(was.getFullYear(), was.getMonth(), was.getDate() + 1, was.getHours() + 12, 5, 9);
        ooKey.caption = was.getHours() + ':' + was.getMinutes() + ' ' + (ooKey.stamp.value > was);)");
    BlankForm form{runtime, "visit"};
    auto* box = form.add<STextBox>("stamp");
    must(box->bind(visits, "stamp"));
    form.setLayout(row({box}));
    form.setCondflag(Mode::Edit);
    show(form);
    EXPECT_EQ(form.windowTitle(), "9:30 true");
    EXPECT_EQ(box->text(), "2024.05.18 21:05:09");
    // The box changes the cursor's buffered row, and update writes it to the file that Python
    // opens next.
    must(visits->update());
    const QString read = "import dbf\nwith dbf.Table('visits') as table: print(table[0].stamp)";
    EXPECT_EQ(runPython(read, folder.path()), "2024-05-18 21:05:09\n");

    user::click(box);
    // Home puts the caret on the first digit, since a click leaves it where the mouse was. The
    // fourteen digits then fill the picture, passing over its dots, blank and colons.
    user::press(Qt::Key_Home);
    user::type("20240601073000");
    user::press(Qt::Key_Tab);
    EXPECT_EQ(box->text(), "2024.06.01 07:30:00");
    must(visits->update());
    EXPECT_EQ(runPython(read, folder.path()), "2024-06-01 07:30:00\n");
    EXPECT_THAT(prompts.messages(), IsEmpty());
}

TEST_F(BaseForm, OffersTheEditActionsAndItsOwnEntriesOnARightClick) {
    Arguments received;
    registry.add({"note", Routine::Procedure, [&](Runtime&, const Arguments& arguments) -> Result<Value> {
                      received = arguments;
                      return {};
                  }});
    BlankForm form{runtime};
    form.setCondflag(Mode::Edit);
    // The text is split at its first @, so the command may hold another: note receives a@b whole.
    // The blank before the @ stays in the entry's caption.
    form.pShortcut1 = "寄信 @ do note a@b ";
    // pShortcut2 is empty, and the entries end at the first gap, so this one is not offered.
    form.pShortcut3 = "unreached@do note";
    auto* box = form.add<STextBox>("box", "abc");
    form.setLayout(row({box}));
    show(form);

    QMenu* menu = user::rightClick(&form, {3, 3});
    ASSERT_TRUE(menu);
    QStringList entries;
    for (const QAction* action : menu->actions())
        entries << action->text();
    EXPECT_THAT(entries, ElementsAre("剪  下", "複  製", "貼 上", "全 選", "", "寄信 "));
    user::choose(menu, "寄信 ");
    EXPECT_THAT(received, ElementsAre(Value{"a@b"}));

    user::choose(user::rightClick(box), "全 選");
    user::choose(user::rightClick(box), "剪  下");
    EXPECT_EQ(box->text(), "");
    settings.set(setting::english, '!');
    // The menu of the form itself acts on the box with the focus. The text cut above comes back
    // from the clipboard, now under the English caption.
    user::choose(user::rightClick(&form, {3, 3}), "Paste");
    EXPECT_EQ(box->text(), "abc");
}

TEST_F(BaseForm, RefreshesAPageAsItComesToTheFront) {
    const auto record = std::make_shared<Cursor>(Cursor::inMemory(must(Structure::parse({"a C(5)"})), {{"old"}}));
    BlankForm form{runtime};
    auto* pages = form.add<StdPage>("pages");
    auto* box = form.add<STextBox>("box");
    must(box->bind(record, "a"));
    // Pages are numbered from 1 here but tabs from 0, so tabRect(1) below is this page.
    pages->setContent(2, row({box}));
    form.setLayout(row({pages}));
    show(form);

    // The record changes without the box being told; bringing the page to the front is what makes
    // it read again.
    must(record->set("a", "new"));
    user::click(pages->tabBar(), pages->tabBar()->tabRect(1).center());
    EXPECT_EQ(form.control<STextBox>("pages.page2.box")->text(), "new");
}

TEST_F(BaseForm, HasAnIconForEveryPictureUnlessTheInstallationHasItsOwn) {
    for (const Picture& picture : pictures())
        EXPECT_FALSE(pictureIcon(runtime.paths(), picture.name).pixmap(32).isNull()) << picture.name;

    QImage own{8, 8, QImage::Format_RGB32};
    own.fill(Qt::red);
    own.save(folder.path("jpg/OK.PNG"));
    folder.write("jpg/del.png", "no picture");
    // Neither the folder in the picture's name nor its case matters: this finds the file OK.PNG.
    EXPECT_EQ(pictureIcon(runtime.paths(), "..\\jpg\\ok.png").pixmap(8).toImage().pixelColor(4, 4), QColor{Qt::red});
    // The file del.png exists but is no image, so the built-in icon, known by its theme name,
    // takes its place.
    EXPECT_EQ(pictureIcon(runtime.paths(), "del.png").name(), "dialog-cancel");

    // The shared tools folder serves where the working folder's own has none.
    QImage shared{8, 8, QImage::Format_RGB32};
    shared.fill(Qt::blue);
    ASSERT_TRUE(QDir{}.mkpath(folder.path("drives/C/qntools/jpg")));
    for (const char* name : {"ok.png", "seek.png"})
        shared.save(folder.path("drives/C/qntools/jpg/") + name);
    // Both folders hold an ok.png: red shows that the working folder's own goes first.
    EXPECT_EQ(pictureIcon(runtime.paths(), "ok.png").pixmap(8).toImage().pixelColor(4, 4), QColor{Qt::red});
    EXPECT_EQ(pictureIcon(runtime.paths(), "seek.png").pixmap(8).toImage().pixelColor(4, 4), QColor{Qt::blue});
}

} // namespace
} // namespace qn
