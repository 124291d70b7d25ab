/*
 * Checks the script engine against real Qt widgets: hooks set properties and call slots of a
 * form's controls, which are found by object name. The other tests need no widget and cover
 * expressions over a row, lookup of scripts, line numbers in messages, and the limits on time and
 * memory. Each test has its own engine, whose variables and limits last until the test ends.
 */
#include "platform/script/script_engine.h"

#include "platform/base/paths.h"
#include "support/checks.h"
#include "support/folder.h"

#include <QCheckBox>
#include <QLineEdit>

namespace qn {
namespace {

class Scripts : public testing::Test {
protected:
    // Overwrites the same file on each call, so several runs in one test differ in their source
    // alone.
    Result<Value> run(const QByteArray& source) {
        folder.write("prg/hook.js", source);
        return engine.runFile(folder.path("prg/hook.js"));
    }

    TestFolder folder;
    ScriptEngine engine;
};

TEST_F(Scripts, AreFoundByPlainNameOnly) {
    folder.write("PRG/scr_form.JS", "");
    folder.write("outside.js", "");
    const Paths paths{folder.path()};
    EXPECT_EQ(must(findScript(paths, "Scr_Form")), folder.path("PRG/scr_form.JS"));
    // A missing script is a success without a value, so callers have to tell it from a refused
    // name.
    EXPECT_EQ(must(findScript(paths, "outside")), std::nullopt);
    for (const char* name : {"../outside", "..\\outside", "/tmp/x", "C:x", "a..b", ""})
        EXPECT_TRUE(failed(findScript(paths, name), Error::Invalid)) << name;
}

TEST_F(Scripts, AHookChangesTheFormUntilItFails) {
    QWidget form;
    // The widget between form and box has no object name, and the script still reaches the box
    // straight from the form, in any letter case.
    auto* box = new QWidget{new QWidget{&form}};
    box->setObjectName("Getkey1");
    auto* text = new QLineEdit{box};
    text->setObjectName("text1");
    auto* check = new QCheckBox{&form};
    check->setObjectName("check1");
    engine.expose("ooKey", &form);

    const Result<Value> result = run("\xEF\xBB\xBF"
                                     "ooKey.windowTitle = '發票';\n"
                                     "ooKey.getkey1.text1.text = ooKey.windowTitle + ooKey.missing;\n"
                                     "ooKey.check1.click();\n"
                                     "ooKey.check1.captoin = 'x';\n"
                                     "ooKey.check1.click();");
    EXPECT_TRUE(failed(result, Error::Invalid, "hook.js, line 4"));
    EXPECT_EQ(text->text(), "發票undefined");
    EXPECT_TRUE(check->isChecked());

    // Deleting a child also takes it off its parent's list, so the form will not delete it again.
    // The script must find nothing under the name.
    delete check;
    EXPECT_FALSE(run("ooKey.check1.click()"));
    // The form lives on the stack of the test, so a script must not be able to delete it.
    EXPECT_FALSE(run("ooKey.destroy()"));
}

TEST_F(Scripts, ExpressionsSeeTheRow) {
    const Structure structure =
        must(Structure::parse({"name C(10)", "qty N(10,4)", "long N(20,4)", "date D", "none D", "class L"}));
    const Row row{structure, 1, {"茶", 0.1_d, 123456789012345.6789_d, QDate{2024, 5, 17}, QDate{}, true}};
    engine.setVariable("npage", 2);
    // A failure that the function returns becomes an error of the calling script and keeps its
    // message, as "nothing given" shows below.
    engine.define("twice", [](const std::vector<Value>& values) -> Result<Value> {
        return values.empty() ? fail(Error::Invalid, "nothing given") : Result<Value>{values[0].number() * 2};
    });
    // Dividing by zero gives an invalid number instead of an error, an empty date stays a date,
    // and undefined becomes an empty value. In doubles 0.1 * 3 is slightly more than 0.3, yet
    // twice() of it has to equal 0.6.
    const std::pair<QString, Value> cases[] = {
        {"NAME + ' class ' + npage // remark", "茶 class 2"},
        {"qty + 0.2", 0.3_d},
        {"twice(qty * 3)", 0.6_d},
        {" long ", 123456789012345.6789_d},
        {"new Date(date.getFullYear(), date.getMonth() + 1, 0)", QDate{2024, 5, 31}},
        {"(none)", QDate{}},
        {"qty / 0", Decimal::invalid()},
        {".F.", false},
        {"undefined", Value{}},
    };
    for (const auto& [expression, expected] : cases)
        EXPECT_EQ(must(engine.evaluate(expression, row)), expected) << expression.toStdString();

    // Without a row there are no fields, so the name is unknown.
    EXPECT_TRUE(failed(engine.evaluate("qty + 0.2"), Error::Invalid, "qty is not defined"));
    EXPECT_TRUE(failed(engine.evaluate("qty +", row), Error::Invalid, "SyntaxError"));
    EXPECT_TRUE(failed(engine.evaluate("twice()"), Error::Invalid, "nothing given"));
    EXPECT_EQ(must(run("npage += 1; 'done'")), "done");
    EXPECT_EQ(engine.variable("npage"), 3);
}

TEST_F(Scripts, FailuresNameTheirLine) {
    EXPECT_TRUE(failed(run("\nthrow 'no';"), Error::Invalid, "line 2: no"));
    EXPECT_TRUE(failed(run("\n\nvar = ;"), Error::Invalid, "line 3"));
    EXPECT_TRUE(failed(run("'\xB3\x5C'"), Error::Invalid, "UTF-8"));
    // The value is the fault that was found; no value means that the source compiles.
    EXPECT_EQ(ScriptEngine::checkSyntax("var a;\n\nif (a {}").value().line, 3);
    EXPECT_FALSE(ScriptEngine::checkSyntax("unknown(); for (;;) {}"));
}

TEST_F(Scripts, ARunawayIsInterrupted) {
    engine.setPatience(std::chrono::milliseconds{100});
    EXPECT_TRUE(failed(run("for (;;) try { for (;;) {} } catch (e) {}"), Error::Failed, "interrupted"));
    EXPECT_TRUE(failed(engine.evaluate("(() => { for (;;) {} })()"), Error::Failed, "interrupted"));
    // Endless recursion has to end as an error of the script, not as a crash, and leave the engine
    // usable.
    EXPECT_FALSE(run("function f() { f(); } f();"));
    EXPECT_EQ(must(engine.evaluate("1 + 1")), 2);
}

TEST_F(Scripts, OneThatTakesTooMuchMemoryIsStoppedAndTheNextRuns) {
    // 64 << 20 bytes are 64 MB, the figure that the message must name.
    engine.setMemoryLimit(std::int64_t{64} << 20);
    for (const char* greedy : {"var a = []; for (;;) a.push({n: a.length});", "var s = 'x'; for (;;) s += s + 'y';"})
        EXPECT_TRUE(failed(run(greedy), Error::Failed, "more than 64 MB")) << greedy;
    // Runs in the same engine, so what the greedy scripts took must have been given back.
    EXPECT_EQ(must(run("var b = []; for (var i = 0; i < 1000; ++i) b.push(i); b.length")), 1000);
}

} // namespace
} // namespace qn
