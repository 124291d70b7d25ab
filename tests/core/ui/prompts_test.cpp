/*
 * Shows real windows and plays the user with timers and key events. Calls that show a box block
 * until it is answered, so each reply is scheduled before the call and runs inside the box's own
 * event loop. The `entry` field stands for the form below: what ends up in it tells which keys
 * were passed on and which were swallowed.
 */
#include "core/ui/message_window.h"
#include "core/ui/window_prompts.h"
#include "support/checks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QThread>

namespace qn {
namespace {

using enum Answer;

const Box question{"title", "one\rtwo", Box::Icon::Question, {Yes, No}};

struct Windows : testing::Test {
    Windows() {
        entry.show();
        entry.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&entry));
    }

    // The wait window is searched for among the top-level widgets by its object name. A hidden one
    // counts as none, so an empty result means that no text is on show.
    static QString waitText() {
        for (const QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == "waitWindow" && window->isVisible())
                return window->property("text").toString();
        return {};
    }

    // Posting only queues the event, so the key is still waiting when the test asks for it. Qt
    // takes ownership of a posted event, which therefore must come from the heap.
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
            // The carriage return in the question's text has to arrive as a line feed.
            EXPECT_EQ(box->windowTitle() + box->text(), "titleone\ntwo");
            QTest::keyClick(box, key);
        });
        EXPECT_EQ(prompts.show(question), answer);
    }
    // No key is scheduled here, so the call returns only if the box gives its unattended answer by
    // itself.
    EXPECT_EQ(prompts.show({.buttons = {Yes, No}, .unattended = No}), No);
}

TEST_F(Windows, ShowATitleWholeAndBreakAWordThatOutrunsTheLine) {
    // The path and the file name added to it make 225 characters without a blank, so wrapping
    // between words alone could not keep the line on the screen.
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
    // No events are processed between these calls, so the window may lag behind; the check polls
    // until the last text is there.
    for (int i = 1; i <= 1000; ++i)
        prompts.showWait(QString::number(i));
    EXPECT_TRUE(QTest::qWaitFor([&] { return waitText() == "1000"; }));
    QTest::keyClick(&entry, 'a');
    EXPECT_EQ(waitText(), "");

    QTimer key;
    key.callOnTimeout([&] {
        // The loop level is above zero only while an event loop runs, here the one inside
        // `waitForKey`. Ticks that come outside it press nothing, and the timer repeats until the
        // wait has its key.
        if (QThread::currentThread()->loopLevel() > 0)
            QTest::keyClick(&entry, 'b');
    });
    key.start(1);
    prompts.waitForKey("press");
    key.stop();
    QTest::keyClick(&entry, 'c');
    // Typing took the earlier text away, but this one stays until `clearWait`. The entry holds
    // "ac": the "b" ended the wait and was not typed.
    EXPECT_EQ(waitText(), "press");
    EXPECT_EQ(entry.text(), "ac");
    prompts.clearWait();
    EXPECT_EQ(waitText(), "");
}

TEST_F(Windows, HandOverWaitingKeysOneAtATime) {
    post(Qt::Key_X, "x");
    post(Qt::Key_Tab, "\t");
    // Keys come out in the order in which they were posted, and 0 means that none is left. The
    // entry stays empty because they are taken before they reach it.
    EXPECT_EQ(prompts.nextKey(), 'x');
    EXPECT_EQ(prompts.nextKey(), tabKey);
    EXPECT_EQ(prompts.nextKey(), 0);
    EXPECT_EQ(entry.text(), "");
}

} // namespace
} // namespace qn
