/*
 * Turns a typed line or a program's arguments into a verb with its words, and then runs that
 * command or only checks it. Command::parse keeps the text of `sql` whole and splits other lines
 * into words, and fromWords tests the verb and the number of words against one table of syntaxes.
 * runCommand and checkCommand build on that test: they take the first word of a `do` without
 * asking whether there is one. Failures travel upwards as Result values, and work on several
 * tables gathers its failures into one.
 */
#include "core/commands.h"

#include "core/runtime.h"
#include "core/scripts.h"
#include "platform/base/tr.h"
#include "platform/script/script_engine.h"
#include "platform/table/maintenance.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <limits>

namespace qn {
namespace {

struct LauncherTexts {
    Q_DECLARE_TR_FUNCTIONS(LauncherTexts)
};

struct Syntax {
    const char* word;
    Command::Verb verb;
    qsizetype fewest;
    qsizetype most;
    const char* usage;
};

constexpr qsizetype any = std::numeric_limits<qsizetype>::max();
// The limits count the words after the verb, so `do` needs at least its name and `pack` takes one
// table at most. A verb added here also needs its case in both runCommand and checkCommand.
constexpr std::array syntaxes{
    Syntax{"do", Command::Verb::Do, 1, any, QT_TRANSLATE_NOOP("LauncherTexts", "do NAME [ARG...]")},
    Syntax{"sql", Command::Verb::Sql, 1, any, QT_TRANSLATE_NOOP("LauncherTexts", "sql STATEMENTS")},
    Syntax{"reindex", Command::Verb::Reindex, 0, 1, QT_TRANSLATE_NOOP("LauncherTexts", "reindex [TABLE]")},
    Syntax{"pack", Command::Verb::Pack, 0, 1, QT_TRANSLATE_NOOP("LauncherTexts", "pack [TABLE]")},
};

Result<QStringList> splitWords(const QString& line) {
    // The branch reset `(?|` gives the three alternatives the same group number, so captured(1) is
    // the bare word whether it was quoted or not. The lookahead wants a blank or the end after
    // each word, so `"a"b` is refused. A quote inside an unquoted word is an ordinary character:
    // `do "my form" it's` gives `do`, `my form` and `it's`.
    static const QRegularExpression word{R"re(\s*(?|"([^"]*)"|'([^']*)'|([^\s"']\S*))(?=\s|$))re"};
    QStringList words;
    // The line must come without blanks at its end, as parse trims it; a trailing blank would find
    // no word after it and fail. An empty line gives an empty list, and `""` gives an empty word.
    for (qsizetype at = 0; at < line.size();) {
        const QRegularExpressionMatch match =
            word.match(line, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (!match.hasMatch())
            return fail(Error::Invalid,
                        LauncherTexts::tr("%1: a quote is not closed at the end of its word").arg(line));
        words << match.captured(1);
        at = match.capturedEnd();
    }
    return words;
}

Result<Value> runScript(Runtime& runtime, const QString& name, const Arguments& arguments) {
    const std::optional<QString> script = TRY(findScript(runtime.paths(), name));
    if (!script)
        return fail(Error::Missing, LauncherTexts::tr("%1: there is no such form, procedure or script").arg(name));
    ScriptEngine engine;
    offerRuntime(engine, runtime);
    // Scripts count their arguments from 1: two words become arg1 and arg2, with argCount 2.
    for (std::size_t i = 0; i < arguments.size(); ++i)
        engine.setVariable("arg" + QString::number(i + 1), arguments[i]);
    engine.setVariable("argCount", arguments.size());
    return engine.runFile(*script);
}

/// A word that spells a number as we would write it goes to a form as that number, as a menu hands it; "007" and
/// "1.50" keep their zeros as texts. A form that reads a text gets the same word back either way.
Value formArgument(const QString& word) {
    const std::optional<Decimal> number = Decimal::parse(word);
    return number && number->toString() == word ? Value{*number} : Value{word};
}

Result<Value> runByName(Runtime& runtime, const QStringList& words) {
    const QString& name = words.front();
    // Needs at least the name in `words`, which fromWords has made sure of for `do`.
    Arguments arguments(words.begin() + 1, words.end());
    const Routine* routine = runtime.registry().find(name);
    if (!routine)
        return runScript(runtime, name, arguments);
    // Only a form has its words turned into numbers; procedures and scripts get them as texts.
    // `arguments` already has one element for each word after the name, so the transform
    // overwrites them in place.
    if (routine->kind == Routine::Form)
        std::ranges::transform(words.sliced(1), arguments.begin(), formArgument);
    return runtime.run(name, arguments);
}

// A statement that yields no rows adds no entry, so positions in the list count queries and not
// statements. When a statement fails, the error is returned in place of the tables gathered so
// far.
Result<std::vector<Cursor>> runStatements(Runtime& runtime, const QString& statements) {
    std::vector<Cursor> tables;
    TRY(runtime.sql().executeAll(statements, [&](LocalDatabase::Outcome outcome) {
        if (outcome.rows)
            tables.push_back(std::move(*outcome.rows));
    }));
    return tables;
}

/// A data folder made by another program of the family may hold only some of ours.
Result<QStringList> tablesPresent(const Workspace& tables) {
    QStringList names;
    for (const TableDefinition& table : tables.declaredTables())
        if (tables.locate(table.name))
            names << table.name;
    // Without this error, an empty list would let `reindex` or `pack` report success after doing
    // nothing.
    if (names.isEmpty())
        return fail(Error::Missing, LauncherTexts::tr("data: the folder holds none of the tables"));
    return names;
}

/// One table that fails does not keep the others from their turn.
Result<> maintain(Runtime& runtime, const QStringList& named, Result<> (*operation)(Table&)) {
    const QStringList names = named.isEmpty() ? TRY(tablesPresent(runtime.tables())) : named;
    std::optional<Error> failures;
    for (const QString& name : names) {
        runtime.prompts().showWait(name);
        // The handle lives for one turn of the loop, so this reference to the table is dropped
        // before the next one is opened.
        const Result<std::shared_ptr<Table>> table = runtime.tables().open(name, Access::Exclusive);
        const Result<> done = table ? operation(**table) : fail(table.error());
        if (done)
            continue;
        // The first failure supplies the error that is returned; each later one only adds its
        // message on a new line.
        if (failures)
            failures->message += u'\n' + done.error().message;
        else
            failures = done.error();
    }
    runtime.prompts().clearWait();
    return failures ? fail(*failures) : Result<>{};
}

} // namespace

Result<Command> Command::parse(const QString& line) {
    // Statements must not pass through splitWords, which would strip their quotes: `sql select 'a
    // b'` keeps them here. The dot also matches line breaks, so statements may run over several
    // lines. A bare `sql` has no blank after it once trimmed, so it goes on to fromWords and gets
    // the usage message.
    static const QRegularExpression sql{R"(^sql\s+(.*))", QRegularExpression::CaseInsensitiveOption |
                                                              QRegularExpression::DotMatchesEverythingOption};
    if (const QRegularExpressionMatch match = sql.match(line.trimmed()); match.hasMatch())
        return Command{Verb::Sql, {match.captured(1)}};
    return fromWords(TRY(splitWords(line.trimmed())));
}

Result<Command> Command::fromWords(const QStringList& words) {
    // value(0) is an empty text for an empty list, which matches no verb, so the subtraction below
    // never starts from a size of 0. Only the verb is lowered; the words after it keep their case.
    const auto* syntax = std::ranges::find(syntaxes, words.value(0).toLower(), &Syntax::word);
    if (syntax == syntaxes.end())
        return fail(Error::Invalid,
                    LauncherTexts::tr("\"%1\": not a command (do, sql, reindex, pack)").arg(words.value(0)));
    if (words.size() - 1 < syntax->fewest || words.size() - 1 > syntax->most)
        return fail(Error::Invalid, LauncherTexts::tr("usage: %1").arg(LauncherTexts::tr(syntax->usage)));
    return Command{syntax->verb, words.mid(1)};
}

Result<CommandOutput> runCommand(Runtime& runtime, const Command& command) {
    CommandOutput output;
    switch (command.verb) {
    case Command::Verb::Do:
        output.result = TRY(runByName(runtime, command.words));
        break;
    case Command::Verb::Sql:
        // From a program's arguments the statements may arrive as several words, and are put
        // together again with single blanks. From a typed line they are one word, which the join
        // leaves as it is.
        output.tables = TRY(runStatements(runtime, command.words.join(u' ')));
        break;
    case Command::Verb::Reindex:
        TRY(maintain(runtime, command.words, reindex));
        break;
    case Command::Verb::Pack:
        TRY(maintain(runtime, command.words, pack));
        break;
    }
    return output;
}

Result<> checkCommand(Runtime& runtime, const Command& command) {
    switch (command.verb) {
    case Command::Verb::Do:
        // Looks in the same order as runByName, registry first and then scripts, so that the check
        // and the run settle on the same target.
        if (!runtime.registry().find(command.words.front()) && !TRY(findScript(runtime.paths(), command.words.front())))
            return fail(Error::Missing,
                        LauncherTexts::tr("%1: there is no such form, procedure or script").arg(command.words.front()));
        return {};
    case Command::Verb::Sql:
        return runtime.sql().prepareAll(command.words.join(u' '));
    case Command::Verb::Reindex:
    case Command::Verb::Pack:
        // Without a named table there is nothing to look up, and the check succeeds.
        for (const QString& name : command.words)
            if (!runtime.tables().locate(name))
                return fail(Error::Missing, LauncherTexts::tr("%1: there is no such table").arg(name));
        return {};
    }
    return {};
}

Result<CommandOutput> runCommand(Runtime& runtime, const QString& line) {
    return runCommand(runtime, TRY(Command::parse(line)));
}

} // namespace qn
