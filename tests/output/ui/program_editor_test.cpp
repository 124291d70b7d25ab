/*
 * Runs the program editor while scripts passed to whenOpen play the user, and then checks the
 * files under prg and the messages shown. Each script must be set before the call that opens the
 * editor. Questions take their answers from prompts.answers in order, so that list has to match
 * the order of the closing attempts.
 */
#include "forms/ui/form/slabel.h"
#include "output/programs/program_file.h"
#include "output/programs/ui/program_editor.h"
#include "output/ui/tool_routines.h"
#include "support/forms/test_forms.h"

#include <QDir>
#include <QPlainTextEdit>

namespace qn {
namespace {

using ProgramEditor = FormTest;

TEST_F(ProgramEditor, AHookWrittenInTheAdjustmentFormRunsAtTheNextOpening) {
    addOutputTools(registry);
    // Leaving without having typed anything must not create a file.
    whenOpen("scr_stdadj", [](StdForms&) { user::press(Qt::Key_Escape); });
    must(runtime.run("scr_stdadj", {"Scr_sales"}));
    EXPECT_FALSE(folder.exists("prg/Scr_sales.js"));

    // The first close is answered with Cancel, so the editor stays open with its text; the second
    // is answered with Yes, which saves.
    prompts.answers = {Answer::Cancel, Answer::Yes};
    whenOpen("scr_stdadj", [](StdForms& editor) {
        screenshot(editor, "scr_stdadj");
        user::type("ooKey.caption = '銷貨'");
        user::click(editor.control("closebtn"));
        EXPECT_FALSE(editor.isReleased());
        user::click(editor.control("closebtn"));
    });
    must(runtime.run("scr_stdadj", {"Scr_sales"}));
    // The form is made after the save, and its title shows that the hook in Scr_sales ran.
    BlankForm sales{runtime, "sales"};
    show(sales);
    EXPECT_EQ(sales.windowTitle(), "銷貨");
}

TEST_F(ProgramEditor, TheCheckShowsTheLineOfAnErrorAndSavingKeepsTheLineEnds) {
    // The no-break space and the CRLF line ends are there to be compared byte for byte after
    // saving.
    folder.write("prg/RPTSET1.JS", "// 欄位\u00a0名稱\r\nmsgbox('Sran');\r\nvar = 1;\r\n");
    EXPECT_TRUE(failed(compileProgram(runtime.paths(), "rptset1"), Error::Invalid, "RPTSET1.JS, line 3"));
    whenOpen("prgedit", [](StdForms& editor) {
        user::click(editor.control("checkbtn"));
        screenshot(editor, "prgedit");
        EXPECT_TRUE(editor.control<SLabel>("Status")->text().startsWith("第 3 行: "));
        user::type("my");
        user::press(Qt::Key_S, Qt::ControlModifier);
        user::press(Qt::Key_Escape);
    });
    must(editProgram(runtime, "rptset1"));
    EXPECT_EQ(folder.read("prg/RPTSET1.JS"), "// 欄位\u00a0名稱\r\nmsgbox('Sran');\r\nmyvar = 1;\r\n");
    must(compileProgram(runtime.paths(), "rptset1"));
    // The text was saved before Escape, so closing asks nothing.
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(ProgramEditor, LosesAndGarblesNothing) {
    // These bytes are a character in code page 950 but not valid UTF-8; opening is refused, as a
    // save would otherwise garble them.
    folder.write("prg/big5.js", "// \xB3\x5C");
    EXPECT_TRUE(failed(editProgram(runtime, "big5"), Error::Invalid, "UTF-8"));
    EXPECT_TRUE(failed(editProgram(runtime, "../sysinit"), Error::Invalid));

    prompts.answers = {Answer::Yes, Answer::No};
    whenOpen("prgedit", [&](StdForms& editor) {
        // A folder with the file's name makes the save fail. The first Escape is answered with Yes
        // and must keep the editor open; the second is answered with No and drops the text.
        QDir{}.mkpath(folder.path("prg/blocked.js"));
        user::type("1");
        user::press(Qt::Key_Escape);
        EXPECT_TRUE(prompts.messages().back().contains("blocked.js"));
        EXPECT_FALSE(editor.isReleased());
        user::press(Qt::Key_Escape);
    });
    must(editProgram(runtime, "blocked"));
}

} // namespace
} // namespace qn
