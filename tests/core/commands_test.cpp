/*
 * Checks command lines in two steps: Command::parse splits a line into words or refuses it as
 * Invalid, and runCommand carries out do and pack on a test runtime. Failures are compared by
 * their kind and by the name that the message must contain.
 */
#include "core/commands.h"
#include "support/checks.h"
#include "support/runtime/test_runtime.h"

namespace qn {
namespace {

struct Commands : testing::Test, TestRuntime {};

TEST(CommandLines, AreSplitAtBlanksOutsideQuotes) {
    // The command word may be in any case. For do, a quote groups only at the start of a word, so
    // it's;rm stays whole and '' gives an empty word. For sql, the rest of the line is one word,
    // kept as it is with its blanks, line break and open quote.
    const std::vector<std::pair<QString, QStringList>> accepted{
        {R"( DO  fix "D:\my data\a" '' it's;rm )", {"fix", R"(D:\my data\a)", "", "it's;rm"}},
        {"Sql select 'a  b', \"c\n from t", {"select 'a  b', \"c\n from t"}},
        {"pack", {}},
    };
    for (const auto& [line, words] : accepted)
        EXPECT_EQ(must(Command::parse(line)).words, words);
    // Refused are an empty line, an unknown command, do or sql with nothing after it, a second
    // name for pack, a quote left open, and text right behind a closing quote.
    for (const QString line : {"", "ls -l", "do", "sql ", "pack a b", "do x \"open", "do x 'a'b"})
        EXPECT_TRUE(failed(Command::parse(line), Error::Invalid)) << line.toStdString();
}

TEST_F(Commands, RunARoutineOrElseAScriptByPlainName) {
    registry.add({"twice", Routine::Procedure,
                  [](Runtime&, const Arguments& arguments) { return Value{numberArgument(arguments, 0) * 2}; }});
    // A registered procedure goes before a script of the same name, so this one must not run.
    folder.write("prg/twice.js", "'hidden by the procedure'");
    folder.write("prg/Greet.js", "msgbox('S' + arg1 + argCount); getNmark('3', 1, 9)");
    folder.write("outside.js", "msgbox('Sran')");

    EXPECT_EQ(must(runCommand(runtime, "do TWICE 1.25")).result, 2.5_d);
    // The argument 007 stays text: the message is 007 followed by the count 1. The result is the
    // value of the script's last expression.
    EXPECT_EQ(must(runCommand(runtime, "do greet 007")).result, R"(xml\C0401)");
    // A path is refused as such, and a plain name is looked for in prg only. The script outside it
    // never runs, as the single message shows.
    EXPECT_TRUE(failed(runCommand(runtime, "do ../outside"), Error::Invalid));
    EXPECT_TRUE(failed(runCommand(runtime, "do outside"), Error::Missing, "outside"));
    EXPECT_EQ(prompts.messages(), QStringList{"0071"});
}

TEST_F(Commands, HandAFormTheNumbersThatItsMenuWouldHandIt) {
    Arguments given;
    registry.add({"shown", Routine::Form, [&](Runtime&, const Arguments& arguments) -> Result<Value> {
                      given = arguments;
                      return Value{};
                  }});
    // A word becomes a number only if it is written the way the number itself would be. 007, 1.50
    // and 1e3 would lose their spelling and stay text.
    must(runCommand(runtime, "do shown 1 14 -2.5 007 1.50 1e3 AB1 ''"));
    const Arguments expected{1_d, 14_d, Decimal::leading(u"-2.5"), "007", "1.50", "1e3", "AB1", ""};
    EXPECT_EQ(given, expected);
}

TEST_F(Commands, PackEveryTableThatIsFreeAndNameTheOthers) {
    const Structure structure = must(Structure::parse({"no N(3)"}));
    runtime.tables().declare({{"held", structure}, {"absent", structure}, {"free", structure}}, {});
    Workspace other{runtime.paths()};
    for (const QString name : {"held", "free"}) {
        const std::shared_ptr<Table> table = must(other.create(name, {name, structure}));
        // Pack removes rows marked as deleted, so one such row in each table shows which of them
        // was packed.
        must(table->setDeleted(must(table->append())));
    }
    const std::shared_ptr<Table> held = must(other.open("held"));

    // The table in use comes first, yet the free one is still packed: the failure is reported
    // after the others have had their turn.
    EXPECT_TRUE(failed(runCommand(runtime, "pack"), Error::Busy, "held"));
    EXPECT_EQ(must(held->rowCount()), 1);
    EXPECT_EQ(must(must(other.open("free"))->rowCount()), 0);
    EXPECT_TRUE(failed(runCommand(runtime, "pack absent"), Error::Missing, "absent"));
}

} // namespace
} // namespace qn
