/*
 * Opens the on-screen keyboard form, touches its keys by cell number, and checks the value it
 * answers with, its captions, its suggested words and its place on the screen. An action is
 * registered before the form opens and runs while it shows; edit() then returns the answer. Inside
 * the action `form` is the open keyboard, which touch(), textOf() and suggested() rely on. Each
 * action has to close the form at its end, by the enter key, the close key or a close event, for
 * the run to return.
 */
#include "core/ui/translations.h"
#include "forms/ui/entry/stext_box.h"
#include "forms/ui/keyboard/keyboard_button.h"
#include "forms/ui/look/layouts.h"
#include "forms/ui/lookup/cursor_grid.h"
#include "support/forms/test_forms.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTableView>

namespace qn {
namespace {

// Cell numbers, as in the widget names "Shape2" or "Shape42". What a cell types depends on the
// panel: 17 gives Q, q or ㄆ.
constexpr int closeKey = 2, backspace = 3, clear = 30, enter = 42, left = 60, right = 61;

class Keyboard : public FormTest {
protected:
    Value edit(const Value& value, const std::function<void()>& act) {
        // Comes before run(), which gives its answer only once the form has closed.
        attend(act);
        return must(runtime.run("qnkeyboard", {value}));
    }

    void attend(const std::function<void()>& act) {
        whenOpen("qnkeyboard", [this, act](StdForms& opened) {
            form = &opened;
            act();
        });
    }

    /// On the panel that shows.
    void touch(const std::vector<int>& cells) const {
        for (const int cell : cells) {
            // Panels reuse cell numbers, so one name can belong to several widgets and only the
            // visible one can be clicked. The cell must have a key on the panel then showing.
            const auto keys = form->findChildren<QWidget*>("Shape" + QString::number(cell));
            user::click(*std::ranges::find_if(keys, &QWidget::isVisible));
        }
    }

    QString textOf(const QString& name) const { return form->control(name)->property("text").toString(); }

    // Joins the five word boxes without separators; an empty result means that nothing is
    // suggested.
    QString suggested() const {
        QString words;
        for (int box = 1; box <= 5; ++box)
            words += textOf("txWord" + QString::number(box));
        return words;
    }

    // Set anew at each opening and meant for use within the action, while that form is open.
    StdForms* form = nullptr;
};

TEST_F(Keyboard, AnswersWhatWasTypedInTheTypeItWasGiven) {
    const QDate day{2024, 1, 15};
    // The form opens with its text selected, so a first key replaces it, while left or right drops
    // the selection and puts the caret at that end. Typing stops at 250 characters: 251 less two
    // is 249, so one Q fits and the second is refused. Numbers show rounded to whole ones, so 12.6
    // is answered as 13 by enter but comes back untouched by the close key. "-1.5Q" is read as
    // -1.5, and text that is no date gives an empty date.
    const struct {
        Value given;
        std::vector<int> cells;
        Value answer;
    } cases[] = {
        {" old ", {45, enter}, "X"},
        {" old ", {45, closeKey}, " old "},
        {"ab", {left, 17, right, 56, 62, 17, 41, enter}, "Qa q’b"},
        {"ab", {62, 17, enter}, "q"},                        // the case switch keeps the selection
        {"ab", {54, 10, 62, 57, backspace, enter}, "ab&.t"}, // other switches go to the end
        {"ab", {55, 27, 59, 55, 17, enter}, "ab8。Q"},
        {QString(250, 'a'), {right, 17, enter}, QString(250, 'a')},
        // A longer value comes back whole; typing never makes it longer, nor a shortened one past the limit.
        {QString(300, 'a'), {enter}, QString(300, 'a')},
        {QString(300, 'a'), {right, 17, enter}, QString(300, 'a')},
        {QString(300, 'a'), {right, backspace, 17, enter}, QString(299, 'a')},
        {QString(251, 'a'), {right, backspace, backspace, 17, 17, enter}, QString(249, 'a') + "Q"},
        {QString(300, 'a'), {clear, 17, enter}, "Q"},
        {0, {enter}, 0},
        {12.6_d, {enter}, 13},
        {12.6_d, {closeKey}, 12.6_d},
        {5, {14, 4, 52, 8, 17, enter}, -1.5_d},
        {day, {enter}, day},
        {day, {right, backspace, 9, enter}, day.addDays(1)},
        {day, {clear, enter}, QDate{}},
        {day, {17, enter}, QDate{}},
    };
    for (const auto& [given, cells, answer] : cases) {
        const Value answered = edit(given, [&, &cells = cells] { touch(cells); });
        EXPECT_EQ(answered, answer);
        // A cleared date must come back as an empty date and a number as a number, not as text.
        EXPECT_EQ(answered.type(), answer.type());
    }
}

TEST_F(Keyboard, StaysOpenForRealKeysAndTheTouchKeyboard) {
    const Value answer = edit("", [&] {
        user::type("茶a");
        // A real Return does not accept the text: the form is still open for the touches that
        // follow.
        user::press(Qt::Key_Return);
        screenshot(*form, "keyboard");
        touch({43});
        // From here the touch keyboard cannot be started. The second try is still recorded among
        // the calls, brings the message and leaves the form open.
        desktop.absent = true;
        touch({43, enter});
    });
    EXPECT_EQ(answer, "茶a");
    EXPECT_EQ(desktop.calls, QStringList(2, "start touch keyboard"));
    EXPECT_EQ(prompts.messages(), QStringList{"無法啟動WINDOWS鍵盤!"});
}

TEST_F(Keyboard, HasNoWindowButtonsAndAWindowManagerClosesItAsItsCloseKey) {
    const Value answer = edit("old", [&] {
        const Qt::WindowFlags flags = form->windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        for (const Qt::WindowType button :
             {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
            EXPECT_FALSE(flags.testFlag(button)) << button;
        touch({45});
        // Stands for the window manager's request to close. The X typed before it is dropped and
        // "old" comes back, with no question asked.
        QCloseEvent event;
        QApplication::sendEvent(form, &event);
        EXPECT_TRUE(event.isAccepted());
    });
    EXPECT_EQ(answer, "old");
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(Keyboard, ItsKeysSpeakTheLanguageInForceAndFitTheirButtons) {
    Translations translations{runtime};
    QApplication::installTranslator(&translations);
    const struct {
        int cell;
        QString chinese, english;
    } captions[] = {{closeKey, "關閉", "Close"},
                    {backspace, "倒退", "Backspace"},
                    {clear, "清除", "Clear"},
                    {43, "系統鍵盤", "System\nkeyboard"},
                    {54, "符號", "Symbols"}};
    for (const bool english : {false, true}) {
        // Set before the form opens, so that it is built with the captions of this language.
        settings.set(setting::english, english ? u'!' : u' ');
        const QString language = english ? "English" : "Chinese";
        edit("", [&] {
            for (const auto& [cell, chinese, wanted] : captions)
                EXPECT_EQ(textOf("Shape" + QString::number(cell)), english ? wanted : chinese);
            // Each panel in turn: lower case, symbols, phonetic.
            for (const int toNext : {62, 54, 55, 0}) {
                // The form opens on capitals, so four panels are measured; `toNext` is the key
                // touched afterwards, and 0 ends the round on the phonetic panel.
                for (const QPushButton* key : form->findChildren<QPushButton*>()) {
                    if (!key->isVisible() || key->text().isEmpty())
                        continue;
                    const QFontMetrics metrics{key->font()};
                    // A caption may hold a line break, as "System\nkeyboard" does, so each line is
                    // measured for width and all of them together for height.
                    const QStringList lines = key->text().split(u'\n');
                    for (const QString& line : lines)
                        EXPECT_LE(metrics.horizontalAdvance(line), key->width() - 4)
                            << language.toStdString() << ' ' << key->objectName().toStdString() << ' '
                            << line.toStdString();
                    EXPECT_LE(lines.size() * metrics.lineSpacing(), key->height()) << key->objectName().toStdString();
                }
                if (toNext == 0) {
                    // On the phonetic panel this cell no longer switches the case but clears the
                    // signs typed so far, hence its other caption.
                    const auto keys = form->findChildren<QPushButton*>("Shape62");
                    EXPECT_EQ((*std::ranges::find_if(keys, &QWidget::isVisible))->text(),
                              english ? "Clear Zhuyin" : "清除注音");
                }
                screenshot(*form, "keyboard_" + language + QString::number(toNext));
                if (toNext != 0)
                    touch({toNext});
            }
            EXPECT_EQ(textOf("Shape68"), english ? "More" : "更多");
            EXPECT_EQ(form->windowTitle(), english ? "Keyboard input" : "鍵盤輸入視窗");
            touch({closeKey});
        });
    }
    // The translator is installed for the whole application but lives only in this test, so later
    // tests must not find it.
    QApplication::removeTranslator(&translations);
}

TEST_F(Keyboard, SuggestsWordsInCodePageOrder) {
    std::vector<Changes> rows{{{"wdname", "白"}, {"s1", "ㄅ"}, {"s2", "ㄞ"}},
                              {{"wdname", "票"}, {"s1", "ㄆ"}, {"s2", "ㄧ"}, {"s3", "ㄠ"}, {"s4", "ˋ"}}};
    // Entered out of code page order on purpose: 芭 and 疤 come before 吧 and 把 here, yet the first
    // five suggestions leave them out.
    for (const QChar word : QString{"八巴扒芭疤吧把拔爸"})
        rows.push_back({{"wdname", QString{word}}, {"s1", "ㄅ"}, {"s2", "ㄚ"}});
    makeTable("wordset", rows);

    const Value answer = edit("", [&] {
        QWidget* list = form->control("showgrid1");
        // With no signs typed there are no words to list, so cell 68 opens nothing.
        touch({55, 68});
        EXPECT_FALSE(list->isVisible());
        touch({4, 11});
        EXPECT_EQ(suggested(), "八巴扒吧把");
        touch({68});
        screenshot(*form, "keyboard_phonetic");
        user::click(form->control("txWord2"));
        EXPECT_EQ(suggested() + textOf("composition"), "");

        // Clear removes the 巴 already typed but not the signs, and leaving the phonetic panel and
        // returning keeps them too. 票 is still suggested with a fifth sign, ㄅ, after its own four.
        touch({17, 23, 39, 7, 4, clear, 55, 55});
        EXPECT_EQ(textOf("composition") + suggested(), "ㄆㄧㄠˋㄅ票");
        user::click(form->control("txWord1"));
        touch({17});
        // Row 1 gives 疤, a word for ㄅㄚ, although the sign just typed is ㄆ: the list still holds
        // the words it was opened with.
        user::clickCell(form->control<CursorGrid>("showgrid1.grid1")->table(), 1, 0);
        EXPECT_FALSE(list->isVisible());
        EXPECT_EQ(suggested(), "");
        // Cell 62 wipes the ㄅ, so ㄆ stands alone and finds 票. Signs not yet turned into a word are
        // not part of the answer.
        touch({4, 62, 17});
        EXPECT_EQ(suggested(), "票");
        touch({enter});
    });
    EXPECT_EQ(answer, "票疤");
}

TEST_F(Keyboard, KeepsItsPlaceThroughItsWordList) {
    makeTable("wordset", {{{"wdname", "八"}, {"s1", "ㄅ"}, {"s2", "ㄚ"}}});
    // Moving and resizing a window is completed by queued events, so geometry is read only after
    // several rounds of them.
    const auto settle = [] {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    };
    // Centred, the open list pushes the window up to stay on the screen; high up, it has room below.
    for (const bool high : {false, true}) {
        edit("", [&] {
            if (high)
                form->placeAt({0, 0});
            touch({55, 4, 11});
            settle();
            const QRect before = form->geometry(), framed = form->frameGeometry();
            // A second round shows whether the window drifts a little each time the list opens and
            // closes.
            for (int round = 0; round < 2; ++round) {
                touch({68});
                settle();
                ASSERT_TRUE(form->control("showgrid1")->isVisible());
                EXPECT_TRUE(form->screen()->availableGeometry().contains(form->frameGeometry())) << high;
                if (high) {
                    EXPECT_EQ(form->frameGeometry().topLeft(), framed.topLeft());
                }
                touch({68});
                settle();
                EXPECT_EQ(form->geometry(), before) << high << round;
                EXPECT_EQ(form->frameGeometry(), framed) << high << round;
            }
            // Moved by the user while the list is open, it stays where it was put.
            touch({68});
            settle();
            // The high window moves down and the centred one up, away from the screen edge that
            // each is near.
            form->move(form->pos() + QPoint{30, high ? 10 : -10});
            settle();
            const QPoint put = form->pos();
            touch({68});
            settle();
            EXPECT_EQ(form->pos(), put);
            touch({closeKey});
        });
    }
}

TEST_F(Keyboard, ItsPictureEditsTheBoxThatHadTheFocus) {
    BlankForm host{runtime};
    host.setCondflag(Mode::Edit);
    auto* secret = host.add<STextBox>("secret", "pass");
    auto* barred = host.add<STextBox>("barred");
    auto* passed = host.add<STextBox>("passed");
    auto* picture = host.add<KeyboardButton>("keyboardbtn");
    secret->setEchoMode(QLineEdit::Password);
    // An excluded box gets nothing from the picture, and neither does the box used before it. A
    // box passed over is ignored, so the earlier one stays the target.
    picture->exclude(barred);
    picture->passOver(passed);
    host.setLayout(layout::column({secret, barred, passed, host.button("other", "other"), picture}));
    show(host);

    user::click(secret);
    // Focus is now on a button, yet the picture still edits `secret`, the last box that had it.
    user::click(host.control("other"));
    attend([&] {
        // The keyboard must mask a password as its box does, while the answer still holds the real
        // text.
        EXPECT_FALSE(form->control<STextBox>("stextbox1")->displayText().contains("pass"));
        touch({right, 4, enter});
    });
    user::click(picture);
    EXPECT_EQ(secret->value(), "pass1");

    // Replaces the form with a routine that answers at once, so a write to either box would show
    // up as "opened".
    registry.add({"qnkeyboard", Routine::Form, [](Runtime&, const Arguments&) { return Value{"opened"}; }});
    user::click(barred);
    user::click(picture);
    EXPECT_EQ(secret->value().text() + barred->value().text(), "pass1");

    // A box passed over leaves the keyboard on the one before it.
    user::click(secret);
    user::click(passed);
    user::click(picture);
    EXPECT_EQ(secret->value().text() + passed->value().text(), "opened");
}

} // namespace
} // namespace qn
