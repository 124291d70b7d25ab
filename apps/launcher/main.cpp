/*
 * Turns the command line into one command, or none for the menu, and carries it out. `readCommand`
 * judges the words before any application exists. Help and refusals then get a `Program` that
 * reads only the language; everything else gets one that `launch` starts. A form chosen in the
 * menu goes through the same `execute` as a command from the shell. Results go to standard output,
 * and a failure returns through `exitStatus`.
 */
#include "common/program.h"
#include "common/routines.h"
#include "core/decimals.h"
#include "core/messages.h"
#include "core/ui/main_window.h"
#include "launcher/menu.h"
#include "platform/base/csv.h"
#include "platform/base/tr.h"

#include <iostream>
#include <iterator>

namespace qn {
namespace {

struct LauncherTexts {
    Q_DECLARE_TR_FUNCTIONS(LauncherTexts)
};

// The macro only marks the text for translation. `printHelp` translates it when it prints, after
// `readLanguage` has run.
const char* const usage = QT_TRANSLATE_NOOP(
    "LauncherTexts",
    "Works on the data and the settings of the current folder.\n"
    "\n"
    "  launcher                     shows the menu of the forms\n"
    "  launcher do NAME [ARG...]    opens a form, or runs a procedure or the script prg/NAME.js, and prints its "
    "result\n"
    "  launcher sql STATEMENTS      prints the rows of each query as UTF-8 CSV; \"-\" reads the statements from "
    "standard input\n"
    "  launcher reindex [TABLE]     rebuilds the indexes of one table, or of all\n"
    "  launcher pack [TABLE]        drops the deleted rows of one table, or of all\n"
    "  launcher --help\n"
    "\n"
    "Only forms need a display. Messages and failures go to standard error; after a failure the exit status is 1.\n"
    "QN_KEY_FILE names the key that seals the passwords (otherwise ~/.config/auturnrecp/secrets.key).\n");
void printLine(const QString& line) {
    std::cout << line.toStdString() << '\n';
}

void printHelp(const Registry& registry) {
    std::cout << LauncherTexts::tr(usage).toStdString();
    for (const auto& [kind, heading] : {std::pair{Routine::Form, QT_TRANSLATE_NOOP("LauncherTexts", "Forms:")},
                                        {Routine::Procedure, QT_TRANSLATE_NOOP("LauncherTexts", "Procedures:")}}) {
        QStringList words{LauncherTexts::tr(heading)};
        for (const Routine& routine : registry.all())
            if (routine.kind == kind)
                words << routine.name;
        printLine(u'\n' + words.join(u' '));
    }
}

Result<> print(const CommandOutput& output) {
    if (!output.result.isNull())
        printLine(output.result.toString());
    for (const Cursor& table : output.tables) {
        printLine(csvLine(table.structure().names()));
        // Each row is printed as it is read, so a large result is not gathered in memory first. A
        // failure midway leaves the rows before it already written.
        TRY(table.forEach([](const Row& row) {
            QStringList cells;
            for (const Field& field : row.structure().fields())
                cells << row.value(field).toString();
            printLine(csvLine(cells));
        }));
    }
    // The stream holds lines back, so a full disk or a closed pipe may show only when it is
    // flushed. Without this check the program could report success for output that was lost.
    if (!std::cout.flush())
        return fail(Error::Failed, LauncherTexts::tr("standard output: cannot write"));
    return {};
}

const Routine* routineOf(const Registry& registry, const Command& command) {
    return command.verb == Command::Verb::Do ? registry.find(command.words.front()) : nullptr;
}

// False whenever `routineOf` gives null, as it does for `sql`, `reindex` and `pack`; those
// commands therefore need no display.
bool opensForm(const Registry& registry, const Command& command) {
    const Routine* routine = routineOf(registry, command);
    return routine && routine->kind == Routine::Form;
}

Result<> execute(Program& program, const Command& command) {
    Runtime& runtime = program.runtime();
    loadDecimals(runtime.settings());
    // Lives until `execute` returns, so the main window stands behind the form while it is open
    // and is gone before the menu shows again.
    std::optional<MainWindow> backdrop;
    if (opensForm(runtime.registry(), command))
        backdrop.emplace(runtime);

    const Result<CommandOutput> output = program.run(command);
    runtime.prompts().clearWait();
    if (output)
        return print(*output);
    // A routine that fails still prints the answer it has for that case, so whoever reads standard
    // output gets one. An error while printing it is ignored, because the failure of the command
    // itself is the one to return.
    if (const Routine* routine = routineOf(runtime.registry(), command))
        ignore(print({routine->answerOnFailure}));
    return fail(output.error());
}

/// Without a command, the menu.
Result<> launch(Program& program, const std::optional<Command>& command) {
    if (TRY(program.start()) == AfterStart::End)
        return {};
    if (command)
        return execute(program, *command);
    // The outcome of a form ends in `succeeded` and is not returned: the menu goes on, and a form
    // that failed leaves the exit status at 0.
    showMenu(program.runtime(), [&](const Routine& form) {
        succeeded(program.runtime(), execute(program, {Command::Verb::Do, {form.name}}));
    });
    return {};
}

Result<std::optional<Command>> readCommand(const QStringList& words, const Registry& registry) {
    std::optional<Command> command;
    if (!words.isEmpty())
        command = TRY(Command::fromWords(words));
    // Only a lone "-" stands for standard input, which is read to its end here and cannot be read
    // again.
    if (command && command->verb == Command::Verb::Sql && command->words == QStringList{"-"})
        command->words = {QString::fromStdString({std::istreambuf_iterator<char>{std::cin}, {}})};
    // Checked before a `Program` is built, since that would fall back to the offscreen platform
    // and open windows that nobody sees.
    if ((!command || opensForm(registry, *command)) && !hasDisplay())
        return fail(Error::Failed, LauncherTexts::tr("The menu and the forms need a display; see launcher --help"));
    return command;
}

} // namespace
} // namespace qn

int main(int argc, char** argv) {
    using namespace qn;
    keepMemoryPrivate();
    const QStringList words(argv + 1, argv + argc);
    const Registry registry = allRoutines();
    // What follows the request for help does not turn it into an unknown command.
    const bool help = !words.isEmpty() && (words.front() == "--help" || words.front() == "-h");
    const Result<std::optional<Command>> command = help ? std::nullopt : readCommand(words, registry);
    if (help || !command) {
        // Only the language is read from the settings, so that the help and the refusal speak it.
        Program speaker{"launcher", Program::Kind::Terminal, registry};
        speaker.readLanguage();
        // The refusal is worked out a second time because the first was worded before the
        // translations were loaded. This reads no input twice: `sql -` is either refused before
        // standard input is read or not refused at all.
        if (help)
            printHelp(registry);
        else
            reportQuietly(readCommand(words, registry).error());
        return help ? 0 : 1;
    }
    // No command means the menu, which needs windows as a form does. `launcher reindex` makes this
    // false and runs offscreen even on a machine with a display.
    const bool needsWindows = !*command || opensForm(registry, **command);
    Program program{"launcher", needsWindows ? Program::Kind::Windows : Program::Kind::Terminal, registry};
    return program.exitStatus(launch(program, *command));
}
