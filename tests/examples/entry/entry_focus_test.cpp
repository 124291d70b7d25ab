/*
 * Checks that the keyboard focus and minimised windows end up where a user expects them on the
 * example form. The EntryFocus tests run first on whatever platform the program was started with;
 * the last test then starts a virtual screen and a window manager and runs this same program again
 * under them. What a window manager may do late is therefore waited for and not checked at once.
 */
#include "examples/entry/entry_screen.h"

#include "core/positions.h"
#include "core/ui/message_window.h"
#include "core/ui/window_prompts.h"
#include "forms/ui/lookup/cursor_grid.h"
#include "support/processes.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace qn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EntryFocus : public EntryScreen {
protected:
    EntryFocus() { makeInvoices(); }

    /// Into the record as the user gets there: by the bar's button, and for a new one its number first.
    void begin(Mode mode) {
        if (mode == Mode::Edit) {
            press("editbtn");
        } else {
            press("newbtn");
            user::type("AB9");
            user::press(Qt::Key_Tab);
        }
        // A failed ASSERT leaves only this helper, so the calling test goes on after it.
        ASSERT_EQ(form->pCondflag(), mode);
    }

    QTableView& cells() const { return form->xbrowse1->Grid1->table(); }
    // The index must be 0, 1 or 2, since the array's subscript does not check it.
    QWidget* headBoxes(int i) const {
        return std::array<QWidget*, 3>{form->fgetkey2->Text1, form->findChild<GetKey*>("getkey2")->Text1,
                                       form->getkey1->Text1}[i];
    }
};

TEST_F(EntryFocus, AClickTakesTheFocusFromACellToEachHeadBox) {
    open();
    for (const Mode mode : {Mode::Edit, Mode::New}) {
        begin(mode);
        for (int i = 0; i < 3; ++i) {
            // Each round goes back into a cell first, so that the click on a head box has to take
            // the focus out of the grid and not merely from another head box.
            user::clickCell(cells(), 0, 1);
            ASSERT_TRUE(form->xbrowse1->Grid1->isAncestorOf(QApplication::focusWidget()));
            user::click(headBoxes(i));
            EXPECT_EQ(QApplication::focusWidget(), headBoxes(i)) << "box " << i << " in mode " << int(mode);
        }
        // A double click from a cell opens the buyer's look-up.
        user::clickCell(cells(), 0, 0);
        bool looked = false;
        // Set up before the double click, so that it is in place when the look-up opens. It also
        // closes the look-up, which would otherwise stay in the way of the test.
        whenOpen("seekctm", [&](StdForms& lookUp) {
            looked = true;
            lookUp.escapeButton->click();
        });
        user::doubleClick(form->fgetkey2->Text1);
        EXPECT_TRUE(looked);
        screenshot(*form, mode == Mode::Edit ? "entry_head_after_cell" : "entry_new_head_after_cell");
        press("abortbtn");
    }
    EXPECT_THAT(prompts.messages(), IsEmpty());
}

TEST_F(EntryFocus, ALineThatIsRefusedKeepsTheFocusAndSaysWhy) {
    open();
    begin(Mode::Edit);
    user::clickCell(cells(), 0, 0);
    // Selects what the cell holds, so that Z999 replaces it. The goods table has only T001 and
    // W001, so the line must be refused.
    user::press(Qt::Key_A, Qt::ControlModifier);
    user::type("Z999");
    user::click(form->fgetkey2->Text1);
    EXPECT_THAT(prompts.messages(), ElementsAre("此資料不在檔內"));
    EXPECT_TRUE(user::waitUntil([&] { return form->xbrowse1->Grid1->isAncestorOf(QApplication::focusWidget()); }));
    press("abortbtn");
}

TEST_F(EntryFocus, AFormThatTheWindowManagerMinimisesComesBack) {
    open();
    form->showMinimized();
    // Gives the minimising time to happen. Without the pause the condition below could hold before
    // the window had ever gone down.
    QTest::qWait(300);
    EXPECT_TRUE(user::waitUntil([&] { return !form->isMinimized() && form->isActiveWindow(); }));
}

using EntryNumbers = EntryFocus;

// The suite has a name of its own, which keeps this test out of the EntryFocus.* filter and out of
// the count that the last test expects.
TEST_F(EntryNumbers, ShowTheSettingsPlaces) {
    // The last invoice, AB2, is on the screen: one line of quantity 1 and a head of 630. Its line
    // was stored without price or amount, so those show as 0, with places 2 and 3 as 0.00 and
    // 0.000.
    const struct {
        char quantity, price, amount;
        QStringList line;
        QString total;
    } cases[] = {{'0', '0', '0', {"1", "0", "0"}, "630"}, {'1', '2', '3', {"1.0", "0.00", "0.000"}, "630.000"}};
    for (const auto& given : cases) {
        settings.set(setting::quantityDecimals, QChar{given.quantity});
        settings.set(setting::priceDecimals, QChar{given.price});
        settings.set(setting::amountDecimals, QChar{given.amount});
        open();
        const QAbstractItemModel& lines = *cells().model();
        QStringList shown;
        for (int column = 1; column <= 3; ++column)
            shown << lines.index(0, column).data().toString().trimmed();
        EXPECT_EQ(shown, given.line);
        EXPECT_EQ(form->findChild<GetKey*>("total_amount")->Text1->text().trimmed(), given.total);
        screenshot(*form, QString{"entry_places_"} + given.amount);
        // Frees the form before the next round builds one, as open alone would construct the new
        // form while the old one still lives.
        form.reset();
    }
}

TEST_F(EntryFocus, AMessageBoxThatTheWindowManagerMinimisesComesBack) {
    // Over no form of ours, which would come back by itself and bring the box along.
    WindowPrompts boxes;
    bool cameBack = false;
    // Started before the box is shown, because show returns only once the box is answered. The
    // lambda runs from the event loop meanwhile, and its last click gives that answer.
    QTimer::singleShot(200, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_TRUE(box);
        box->showMinimized();
        QTest::qWait(300);
        cameBack = user::waitUntil([&] { return !box->isMinimized() && box->isVisible(); });
        dynamic_cast<MessageWindow&>(*box).escapeButton()->click();
    });
    EXPECT_EQ(boxes.show({.title = "訊息視窗", .text = "此資料不在檔內", .icon = Box::Icon::Stop}), Answer::Ok);
    EXPECT_TRUE(cameBack);
}

// A window manager moves the focus and activates windows in its own time, and draws its frame around them.
TEST(EntryFocusUnderAWindowManager, IsTheSame) {
    // The inner run has this platform set, and so does any run started under X directly; neither
    // starts a further screen.
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == "xcb")
        GTEST_SKIP() << "this is the run under the window manager";
    QProcess screen;
    // With -displayfd the server picks a free display number and writes it to standard output, so
    // runs side by side do not clash. Reading that line also tells that the screen is up.
    screen.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1366x768x24", "-noreset"});
    while (!screen.canReadLine())
        ASSERT_TRUE(screen.waitForReadyRead(60'000));
    const QString display = ":" + screen.readLine().trimmed();
    // A window shown before the manager has taken the screen is never activated by it, so the tests wait for it.
    const QTemporaryDir scratch;
    const QString ready = scratch.filePath("ready");
    QProcess manager;
    // The --startup command runs once the manager is up, so the file it touches is the signal to
    // begin.
    manager.start("env", {"DISPLAY=" + display, "openbox", "--startup", "touch " + ready});
    ASSERT_TRUE(manager.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(ready); }, 60'000)) << "the window manager did not start";
    // The dot in the filter is a plain character, so EntryFocus.* does not match the suite of this
    // test and the run cannot start itself again.
    const ProgramRun run = runProgram("env", {"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb",
                                              QCoreApplication::applicationFilePath(), "--gtest_filter=EntryFocus.*"});
    manager.terminate();
    screen.terminate();
    manager.waitForFinished();
    screen.waitForFinished();
    EXPECT_EQ(run.status, 0) << run.output.right(4000).toStdString() << run.errors.right(2000).toStdString();
    // A filter that matches no test also exits with 0, so the number is checked too. It has to
    // change when an EntryFocus test is added or removed.
    EXPECT_TRUE(run.output.contains("[  PASSED  ] 4 tests")) << run.output.right(2000).toStdString();
}

} // namespace
} // namespace qn
