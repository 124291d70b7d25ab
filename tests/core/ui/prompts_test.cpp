#include "core/messages.h"
#include "core/terminal_prompts.h"
#include "core/ui/message_window.h"
#include "core/ui/window_prompts.h"
#include "support/checks.h"
#include "support/runtime/test_runtime.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QThread>

#include <sstream>

namespace qn {
namespace {

using enum Answer;

struct Messages : testing::Test, TestRuntime {};

TEST_F(Messages, TakeTheirKindFromTheFirstCharacter) {
    const std::vector<std::pair<QString, Box>> cases{
        {"s 資料\r完成 ", {"訊息視窗", "資料\r完成", Box::Icon::Information, {Ok}}},
        {"Wa", {"警示視窗", "a", Box::Icon::Stop, {Ok}}},
        {"Xa", {"警示視窗", "a", Box::Icon::Stop, {Ok, Cancel}}},
        {"Ya", {"選擇視窗", "a", Box::Icon::Question, {Yes, No}}},
        {"Za", {"選擇視窗", "a", Box::Icon::Question, {Yes, No, Cancel}}},
        {"Ra", {"訊息視窗", "a", Box::Icon::Question, {Retry, Cancel}}},
        {"Ia", {"訊息視窗", "a", Box::Icon::Question, {Abort, Retry, Ignore}}},
    };
    for (const auto& [text, box] : cases) {
        prompts.answers = {box.buttons.back()};
        EXPECT_EQ(msgbox(runtime, text), box.buttons.back());
        const Box& shown = prompts.boxes.back();
        EXPECT_EQ(std::tie(shown.title, shown.text, shown.icon, shown.buttons),
                  std::tie(box.title, box.text, box.icon, box.buttons));
    }
    for (const QString text : {"", "資料", "C 請稍待", "D正常"})
        EXPECT_EQ(msgbox(runtime, text), None);
    EXPECT_EQ(prompts.boxes.size(), cases.size());
    EXPECT_EQ(prompts.waits, (QStringList{"請稍待", "正常"}));

    settings.set(setting::english, u'!');
    msgbox(runtime, "W錯誤", "WWrong");
    EXPECT_EQ(prompts.boxes.back().title + prompts.boxes.back().text, "Message windowWrong");
}

const Box question{"title", "one\rtwo", Box::Icon::Question, {Yes, No}};

TEST(TerminalPrompts, NeverAgreeInTheUsersAbsence) {
    std::istringstream typed{"what\nN\ny\n"};
    std::ostringstream shown;
    TerminalPrompts prompts{&typed, shown};
    prompts.showWait("not for a log file");
    EXPECT_EQ(prompts.show(question), No);
    EXPECT_EQ(shown.str(), "one\ntwo\n[yes/no] [yes/no] ");
    EXPECT_EQ(prompts.show(question), Yes);
    EXPECT_EQ(prompts.chooseFile({}), "");

    // Just Enter, the end of the input, or words it does not understand before the end agree to nothing, whatever a
    // box would take on a screen after its minute.
    const Box unattendedYes{.buttons = {Yes, No}, .unattended = Yes};
    for (const char* input : {"", "\n", " \nyes", "what\n", "what\nmaybe"})
        for (const Box& box : {question, unattendedYes, Box{.buttons = {Retry, Cancel}}}) {
            std::istringstream given{input};
            std::ostringstream said;
            EXPECT_EQ(TerminalPrompts(&given, said).show(box), box.buttons.back()) << input;
        }
    // A program that has no input at all takes the unattended answer, as a box on a screen does.
    std::ostringstream said;
    EXPECT_EQ(TerminalPrompts(nullptr, said).show(unattendedYes), Yes);
    EXPECT_EQ(TerminalPrompts(nullptr, said).show(question), No);
}

struct Windows : testing::Test {
    Windows() {
        entry.show();
        entry.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&entry));
    }

    static QString waitText() {
        for (const QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == "waitWindow" && window->isVisible())
                return window->property("text").toString();
        return {};
    }

    void post(Qt::Key key, const QString& text) {
        QApplication::postEvent(&entry, new QKeyEvent{QEvent::KeyPress, key, Qt::NoModifier, text});
    }

    QLineEdit entry;
    WindowPrompts prompts{std::chrono::milliseconds{1}};
};

TEST_F(Windows, AnswerABoxByKeyOrInTheEndByThemselves) {
    for (const auto& [key, answer] : {std::pair{Qt::Key_Return, Yes}, {Qt::Key_Escape, No}}) {
        QTimer::singleShot(20, [key] {
            auto* box = dynamic_cast<MessageWindow*>(QApplication::activeModalWidget());
            EXPECT_EQ(box->windowTitle() + box->text(), "titleone\ntwo");
            QTest::keyClick(box, key);
        });
        EXPECT_EQ(prompts.show(question), answer);
    }
    EXPECT_EQ(prompts.show({.buttons = {Yes, No}, .unattended = No}), No);
}

TEST_F(Windows, ShowATitleWholeAndBreakAWordThatOutrunsTheLine) {
    const QString path =
        "/srv/company/" + QString{"資料夾"}.repeated(3) + QString{"folder_of_the_year_2024/"}.repeated(8);
    const struct {
        QString title;
        QString text;
    } cases[] = {{"Message window", "OK"}, {"警示視窗", "錯"}, {"訊息視窗", "找不到 " + path + "sysinit.ovl"}};
    for (const auto& given : cases) {
        QTimer::singleShot(20, [&] {
            auto* box = dynamic_cast<MessageWindow*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            EXPECT_EQ(box->text(), given.text);
            EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(given.title) + 100) << qPrintable(given.title);
            const auto* text = box->findChild<QLabel*>("messageText");
            EXPECT_LE(box->geometry().right(), box->screen()->availableGeometry().right());
            EXPECT_LE(text->geometry().right(), box->contentsRect().right());
            EXPECT_GE(text->heightForWidth(text->width()), text->sizeHint().height());
            box->escapeButton()->click();
        });
        EXPECT_EQ(prompts.show({.title = given.title, .text = given.text, .icon = Box::Icon::Stop}), Ok);
    }
}

TEST_F(Windows, KeepAWaitTextUntilTheUserActs) {
    prompts.showWait("first");
    prompts.showWait("second");
    EXPECT_EQ(waitText(), "second");
    for (int i = 1; i <= 1000; ++i)
        prompts.showWait(QString::number(i));
    EXPECT_TRUE(QTest::qWaitFor([&] { return waitText() == "1000"; }));
    QTest::keyClick(&entry, 'a');
    EXPECT_EQ(waitText(), "");

    QTimer key;
    key.callOnTimeout([&] {
        if (QThread::currentThread()->loopLevel() > 0)
            QTest::keyClick(&entry, 'b');
    });
    key.start(1);
    prompts.waitForKey("press");
    key.stop();
    QTest::keyClick(&entry, 'c');
    EXPECT_EQ(waitText(), "press");
    EXPECT_EQ(entry.text(), "ac");
    prompts.clearWait();
    EXPECT_EQ(waitText(), "");
}

TEST_F(Windows, HandOverWaitingKeysOneAtATime) {
    post(Qt::Key_X, "x");
    post(Qt::Key_Tab, "\t");
    EXPECT_EQ(prompts.nextKey(), 'x');
    EXPECT_EQ(prompts.nextKey(), tabKey);
    EXPECT_EQ(prompts.nextKey(), 0);
    EXPECT_EQ(entry.text(), "");
}

} // namespace
} // namespace qn
