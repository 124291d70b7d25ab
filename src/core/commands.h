#pragma once

#include "platform/table/cursor.h"

namespace qn {

class Runtime;

/// One command of the closed language of the launcher, the console and the maintenance codes:
/// `do NAME [ARG…]`, `sql STATEMENTS`, `reindex [TABLE]` or `pack [TABLE]`.
struct Command {
    enum class Verb { Do, Sql, Reindex, Pack };

    Verb verb = Verb::Do;
    QStringList words; ///< after the verb

    /// From a typed line, in which blanks part the words and quotes keep them together; statements stand as they are.
    static Result<Command> parse(const QString& line);
    /// From a program's arguments.
    static Result<Command> fromWords(const QStringList& words);
};

struct CommandOutput {
    Value result;               ///< of `do`; null for none
    std::vector<Cursor> tables; ///< the rows of each query of `sql`
};

/// `do` runs the form or procedure of that name, or else the script `prg/NAME.js`. Without a table, `reindex` and
/// `pack` take all tables of the catalogue.
Result<CommandOutput> runCommand(Runtime& runtime, const Command& command);
/// Whether the command can run as it stands, without running it: its statements prepare, the form, procedure or
/// script that it names is there, and so is its table.
Result<> checkCommand(Runtime& runtime, const Command& command);
Result<CommandOutput> runCommand(Runtime& runtime, const QString& line);

} // namespace qn
