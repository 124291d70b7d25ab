/*
 * Drives the customer look-up with keys, wheel, scroll bar and clicks, and checks its answer and
 * the rows in sight. The helper registers the user's actions before it runs the form, because the
 * run comes back only with the answer. The actions reach the opened form through two pointers that
 * the helper sets on opening. The last test shows the form directly, so that it can change the
 * look-up's options.
 */
#include "forms/ui/lookup/look_ups.h"
#include "forms/ui/lookup/show_grid.h"
#include "support/forms/test_forms.h"

#include <QScrollBar>
#include <QTableView>

namespace qn {
namespace {

class LookUps : public FormTest {
protected:
    LookUps() {
        std::vector<Changes> rows;
        // Rows go in from C135 down to C101, so a list in record order instead of key order would
        // fail the tests.
        for (int number = 135; number > 100; --number)
            rows.push_back(
                {{"ctmno", 'C' + QString::number(number)}, {"ctmname", "大同商行 " + QString::number(number)}});
        makeTable("ctm", rows);
    }

    /// Opens `seekctm` at a key, lets the user act, and gives its answer.
    Value lookUp(const QString& key, const std::function<void()>& act) {
        whenOpen("seekctm", [&](StdForms& opened) {
            form = &opened;
            grid = opened.control<CursorGrid>("showgrid1.grid1");
            act();
        });
        return must(runtime.run("seekctm", {key, 5, 20}));
    }

    /// "top>current>bottom", by what is painted.
    QString inSight() const {
        const QAbstractItemModel& model = grid->model();
        QString current;
        for (int row = 0; row < model.rowCount(); ++row) {
            // Two painted rows would join their keys and none would leave the middle empty, so
            // both break the comparison.
            if (model.index(row, 1).data(Qt::BackgroundRole) == QColor(128, 255, 255))
                current += model.index(row, 0).data().toString();
        }
        return model.index(0, 0).data().toString() + '>' + current + '>' +
               model.index(model.rowCount() - 1, 0).data().toString();
    }

    StdForms* form = nullptr;
    CursorGrid* grid = nullptr;
};

TEST_F(LookUps, AnswerTheChosenKey) {
    // The actions read form and grid when they run, after lookUp has set them. C1105 has no row
    // and opens on the next key, C111; D lies behind the last key, so nothing can be chosen.
    const struct {
        const char* start;
        std::function<void()> act;
        Value answer;
    } cases[] = {
        {"", [] { user::press(Qt::Key_Return); }, "C101"},
        {"C1105", [&] { user::click(form->control("command1")); }, "C111"},
        {"C120", [&] { user::doubleClickCell(grid->table(), 2, 1); }, "C122"},
        {"C120", [&] { user::click(form->control("command2")); }, "NOSHOW"},
        {"C120", [] { user::press(Qt::Key_Escape); }, "NOSHOW"},
        {"D", [&] { user::doubleClick(grid->table().viewport()); }, ""},
        {"C120",
         [&] {
             // The click makes C121 current. The first Return does not choose yet; Down goes on to
             // C122, and after Left the next Return takes it.
             user::clickCell(grid->table(), 1, 1);
             user::press(Qt::Key_Return);
             user::press(Qt::Key_Down);
             user::press(Qt::Key_Left);
             user::press(Qt::Key_Return);
         },
         "C122"},
    };
    for (const auto& given : cases)
        EXPECT_EQ(lookUp(given.start, given.act), given.answer);
}

TEST_F(LookUps, MoveByKeysWheelBarAndButtons) {
    lookUp("C103", [&] {
        auto* bar = grid->findChild<QScrollBar*>({}, Qt::FindDirectChildrenOnly);
        // The list begins at the starting key, so Up stays on C103 although C101 exists. A page
        // moves ten rows, C104>C112 to C114>C122, and a wheel step three; at the end both stop at
        // C126>C135.
        const std::pair<std::function<void()>, const char*> moves[] = {
            {[] { user::press(Qt::Key_Up); }, "C103>C103>C112"},
            {[&] { user::clickCell(grid->table(), 9, 0); }, "C103>C112>C112"},
            {[] { user::press(Qt::Key_Down); }, "C104>C113>C113"},
            {[] { user::press(Qt::Key_Up); }, "C104>C112>C113"},
            {[] { user::press(Qt::Key_PageDown); }, "C114>C122>C123"},
            {[&] { user::roll(grid, 1); }, "C111>C119>C120"},
            {[&] {
                 user::click(bar, {10, 5});
             },
             "C110>C118>C119"},
            {[&] { user::click(form->control("image5")); }, "C120>C128>C129"},
            {[] { user::press(Qt::Key_PageDown); }, "C126>C135>C135"},
            {[&] { user::click(form->control("image2")); }, "C103>C103>C112"},
            {[] { user::press(Qt::Key_End, Qt::ControlModifier); }, "C126>C135>C135"},
            {[&] { user::click(form->control("image6")); }, "C116>C125>C125"},
        };
        for (const auto& [move, expected] : moves) {
            move();
            EXPECT_EQ(inSight(), expected);
        }
        screenshot(*form, "seekctm");
        form->resize(form->width(), form->height() + 100);
        EXPECT_TRUE(user::waitUntil([&] { return inSight() == "C116>C125>C127"; }));
        // None of the moves chooses or cancels, so the form is closed here to let the run end.
        form->release();
    });
}

TEST_F(LookUps, DoNotChooseARowThatWasDeletedMeanwhile) {
    const Value answer = lookUp("", [&] {
        must(runtime.sql().execute("delete from ctm where ctmno = 'C103'"));
        user::clickCell(grid->table(), 2, 0);
        // C103 was the third row painted. It drops out, C111 moves in at the bottom, and the
        // current row stays C101.
        EXPECT_EQ(inSight(), "C101>C101>C111");
        user::press(Qt::Key_Return);
    });
    EXPECT_EQ(answer, Value{"C101"});
}

TEST_F(LookUps, CanBeSetToChooseOnASingleClickAndCancelWithAnyValue) {
    LookUp single = customerLookUp(runtime);
    single.clickColumns = 1;
    single.onCancel = "";
    for (const bool cancel : {false, true}) {
        LookUpForm opened{runtime, single};
        show(opened, {"C130"});
        // A click in column 1 only moves to C131; the later one in column 0 chooses the fourth
        // row, C133.
        user::clickCell(opened.showGrid().Grid1->table(), 1, 1);
        if (cancel)
            user::click(opened.showGrid().Command2);
        else
            user::clickCell(opened.showGrid().Grid1->table(), 3, 0);
        EXPECT_TRUE(opened.isReleased());
        EXPECT_EQ(opened.pKeyvalue, Value{cancel ? "" : "C133"});
        EXPECT_EQ(opened.pShowmark, !cancel);
    }
}

} // namespace
} // namespace qn
