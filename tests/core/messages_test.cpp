/*
 * Checks how a message text becomes a box or a wait line, and how the terminal prompts answer
 * where there is no screen. msgbox takes the kind from the first character, and the fixture's
 * prompts record what was shown and hand back prepared answers. TerminalPrompts reads string
 * streams instead, and falls back on the last button when the input gives no clear answer.
 */
#include "core/messages.h"
#include "core/terminal_prompts.h"
#include "support/checks.h"
#include "support/runtime/test_runtime.h"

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
        // The last button is the prepared answer, so a result fixed to the first button would fail
        // for the boxes that have several.
        prompts.answers = {box.buttons.back()};
        EXPECT_EQ(msgbox(runtime, text), box.buttons.back());
        const Box& shown = prompts.boxes.back();
        EXPECT_EQ(std::tie(shown.title, shown.text, shown.icon, shown.buttons),
                  std::tie(box.title, box.text, box.icon, box.buttons));
    }
    // A text without a kind letter shows nothing, while C and D put their text on the wait line.
    // No box opens, so the count stays at seven.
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
    // No button is called "what", so the button list is printed again and N answers it; y stays
    // unread for the second box.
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
    // In " \nyes" the blank first line already decides, so the yes behind it does not count.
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

} // namespace
} // namespace qn
