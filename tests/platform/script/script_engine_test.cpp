/*
 * Runs hooks from files and expressions over a row through one engine per test, and checks values,
 * changed objects and messages. The host hands in variables, functions and objects first; what a
 * script changes in them is then read back on the C++ side. After a script is stopped for time or
 * memory, the same engine has to run the next one.
 */
#include "platform/script/script_engine.h"

#include "platform/base/paths.h"
#include "support/checks.h"
#include "support/folder.h"

namespace qn {
namespace {

/// What a hook reaches of a form and its controls: properties and methods of objects found by name. A widget offers
/// them the same way, so the engine needs none.
class Control : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString windowTitle MEMBER windowTitle)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(bool checked MEMBER checked)

public:
    explicit Control(QObject* parent = nullptr, const QString& name = {}) : QObject{parent} { setObjectName(name); }

    // Toggles, so a second click would undo the first and show that a hook ran on past its
    // failure.
    Q_INVOKABLE void click() { checked = !checked; }

    QString windowTitle;
    QString text;
    bool checked = false;
};

class Scripts : public testing::Test {
protected:
    // Goes through a file, not a string, so that messages can name the file and line.
    Result<Value> run(const QByteArray& source) {
        folder.write("prg/hook.js", source);
        return engine.runFile(folder.path("prg/hook.js"));
    }

    TestFolder folder;
    ScriptEngine engine;
};

// Letter case does not matter. A plain name without a script gives nullopt, which is no error,
// while a name that could lead out of the script folder is refused.
TEST_F(Scripts, AreFoundByPlainNameOnly) {
    folder.write("PRG/scr_form.JS", "");
    folder.write("outside.js", "");
    const Paths paths{folder.path()};
    EXPECT_EQ(must(findScript(paths, "Scr_Form")), folder.path("PRG/scr_form.JS"));
    EXPECT_EQ(must(findScript(paths, "outside")), std::nullopt);
    for (const char* name : {"../outside", "..\\outside", "/tmp/x", "C:x", "a..b", ""})
        EXPECT_TRUE(failed(findScript(paths, name), Error::Invalid)) << name;
}

TEST_F(Scripts, AHookChangesTheFormUntilItFails) {
    Control form;
    // The frame between the form and the box serves the layout only and has no name.
    auto* box = new Control{new QObject{&form}, "Getkey1"};
    auto* text = new Control{box, "text1"};
    auto* check = new Control{&form, "check1"};
    engine.expose("ooKey", &form);

    const Result<Value> result = run("\xEF\xBB\xBF"
                                     "ooKey.windowTitle = '發票';\n"
                                     "ooKey.getkey1.text1.text = ooKey.windowTitle + ooKey.missing;\n"
                                     "ooKey.check1.click();\n"
                                     "ooKey.check1.captoin = 'x';\n"
                                     "ooKey.check1.click();");
    EXPECT_TRUE(failed(result, Error::Invalid, "hook.js, line 4"));
    EXPECT_EQ(text->text, "發票undefined");
    EXPECT_TRUE(check->checked);

    // The engine may not hold on to a deleted object: its name has to fail from now on.
    delete check;
    EXPECT_FALSE(run("ooKey.check1.click()"));
    EXPECT_FALSE(run("ooKey.destroy()"));
}

TEST_F(Scripts, ExpressionsSeeTheRow) {
    const Structure structure =
        must(Structure::parse({"name C(10)", "qty N(10,4)", "long N(20,4)", "date D", "none D", "class L"}));
    // 123456789012345.6789 has 19 digits, more than a double can hold, so a field that stands
    // alone must come back without passing through one.
    const Row row{structure, 1, {"茶", 0.1_d, 123456789012345.6789_d, QDate{2024, 5, 17}, QDate{}, true}};
    engine.setVariable("npage", 2);
    engine.define("twice", [](const std::vector<Value>& values) -> Result<Value> {
        return values.empty() ? fail(Error::Invalid, "nothing given") : Result<Value>{values[0].number() * 2};
    });
    // Field names ignore case, and "class" inside quotes stays text although a field has that
    // name. The month counts from 0, so May is 4, and day 0 of month 5 is 31 May. Results are
    // decimals: 0.1 + 0.2 equals 0.3.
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

    EXPECT_TRUE(failed(engine.evaluate("qty + 0.2"), Error::Invalid, "qty is not defined"));
    EXPECT_TRUE(failed(engine.evaluate("qty +", row), Error::Invalid, "SyntaxError"));
    EXPECT_TRUE(failed(engine.evaluate("twice()"), Error::Invalid, "nothing given"));
    // Scripts and host share the variable, so 2 becomes 3 on both sides.
    EXPECT_EQ(must(run("npage += 1; 'done'")), "done");
    EXPECT_EQ(engine.variable("npage"), 3);
}

TEST_F(Scripts, FailuresNameTheirLine) {
    EXPECT_TRUE(failed(run("\nthrow 'no';"), Error::Invalid, "line 2: no"));
    EXPECT_TRUE(failed(run("\n\nvar = ;"), Error::Invalid, "line 3"));
    // B3 cannot start a character in UTF-8, so the source is refused.
    EXPECT_TRUE(failed(run("'\xB3\x5C'"), Error::Invalid, "UTF-8"));
    EXPECT_EQ(ScriptEngine::checkSyntax("var a;\n\nif (a {}").value().line, 3);
    // The check compiles without running; otherwise the unknown function would be reported.
    EXPECT_FALSE(ScriptEngine::checkSyntax("unknown(); for (;;) {}"));
}

TEST_F(Scripts, ARunawayIsInterrupted) {
    engine.setPatience(std::chrono::milliseconds{100});
    // The inner catch must not swallow the interruption, or the outer loop would go on for ever.
    EXPECT_TRUE(failed(run("for (;;) try { for (;;) {} } catch (e) {}"), Error::Failed, "interrupted"));
    EXPECT_TRUE(failed(engine.evaluate("(() => { for (;;) {} })()"), Error::Failed, "interrupted"));
    EXPECT_FALSE(run("function f() { f(); } f();"));
    EXPECT_EQ(must(engine.evaluate("1 + 1")), 2);
}

TEST_F(Scripts, OneThatTakesTooMuchMemoryIsStoppedAndTheNextRuns) {
    engine.setMemoryLimit(std::int64_t{64} << 20);
    // The first fills memory with many small objects, the second with one text that grows from n
    // to 2n + 1 characters.
    for (const char* greedy : {"var a = []; for (;;) a.push({n: a.length});", "var s = 'x'; for (;;) s += s + 'y';"})
        EXPECT_TRUE(failed(run(greedy), Error::Failed, "more than 64 MB")) << greedy;
    EXPECT_EQ(must(run("var b = []; for (var i = 0; i < 1000; ++i) b.push(i); b.length")), 1000);
}

} // namespace
} // namespace qn

#include "script_engine_test.moc"
