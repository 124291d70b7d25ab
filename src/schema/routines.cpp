/*
 * Turns the schema's procedures into routines that the registry can run by name, and puts together
 * the start-up value with the catalogue. One builder comes from each database definition, the two
 * back-ups share one wrapper, and the three repairs share another that turns a negative code into
 * a readable failure. Each wrapper keeps what it needs inside its run lambda, so a routine does
 * not depend on the call that registered it.
 */
#include "schema/routines.h"

#include "core/runtime.h"
#include "platform/base/tr.h"
#include "schema/backup.h"
#include "schema/builders.h"
#include "schema/header_repair.h"

#include <algorithm>
#include <map>

namespace qn {
namespace {

struct RoutinesTexts {
    Q_DECLARE_TR_FUNCTIONS(RoutinesTexts)
};

const QString dataFolder = "data";

// Cursors are closed before the tables are touched, and stay closed when the build fails, so a
// caller cannot go on with one it had open.
Result<> build(Runtime& runtime, const QString& folder, std::span<const DatabaseDefinition> databases) {
    runtime.cursors().closeAll();
    return buildDatabases(runtime.tables(), folder, databases,
                          {.displayStatus = [&](const QString& text) { runtime.prompts().showWait(text); }});
}

/// Its one argument is the folder, by default `data`.
Routine builder(const DatabaseDefinition& database) {
    // The definition is captured by copy, since the one in the registering loop is gone when the
    // routine runs; the span of one points at this copy.
    const auto run = [database](Runtime& runtime, const Arguments& arguments) -> Result<Value> {
        TRY(build(runtime, arguments.empty() ? dataFolder : textArgument(arguments, 0), {&database, 1}));
        return {};
    };
    return {.name = database.builderName(), .run = run};
}

// A failure of the procedure is still returned by the lambda; `onFailure` only travels beside it
// in the routine.
Routine withoutResult(const QString& name, Result<> (*procedure)(Runtime&), Value onFailure) {
    const auto run = [procedure](Runtime& runtime, const Arguments&) -> Result<Value> {
        TRY(procedure(runtime));
        return {};
    };
    return {.name = name, .run = run, .answerOnFailure = std::move(onFailure)};
}

/// A negative result is a failure, whose message says what the number means; the user reads no number.
Routine repairer(const QString& name, int (*mend)(Runtime&, const Arguments&)) {
    const auto run = [mend](Runtime& runtime, const Arguments& arguments) -> Result<Value> {
        const int code = mend(runtime, arguments);
        if (code >= 0)
            return code;
        // Every negative code a repair can return needs an entry here, as `at` throws for a
        // missing one. The texts are only marked for translation; `tr` looks up the chosen one, so
        // that -11 becomes "the file is too short".
        const std::map<int, const char*> reasons{
            {repair::noFileChosen, QT_TRANSLATE_NOOP("RoutinesTexts", "no file was chosen")},
            {repair::cannotOpen, QT_TRANSLATE_NOOP("RoutinesTexts", "the file cannot be opened or copied")},
            {repair::refused, QT_TRANSLATE_NOOP("RoutinesTexts", "the file cannot be read and written")},
            {repair::tooShort, QT_TRANSLATE_NOOP("RoutinesTexts", "the file is too short")},
            {repair::unknownType,
             QT_TRANSLATE_NOOP("RoutinesTexts",
                               "the file is of no known table type; launcher do FixTable mends its type byte")},
            {repair::badLengths,
             QT_TRANSLATE_NOOP("RoutinesTexts", "the header's length or the rows' length is impossible")},
        };
        const QString reason = RoutinesTexts::tr(reasons.at(code));
        return arguments.empty() ? fail(Error::Failed, reason)
                                 : fail(textArgument(arguments, 0), {Error::Failed, reason});
    };
    return {.name = name, .run = run};
}

} // namespace

void addSchemaProcedures(Registry& registry) {
    for (const DatabaseDefinition& database : allDatabases())
        registry.add(builder(database));
    registry.add(withoutResult("backup7", backup7, false));
    registry.add(withoutResult("backupcld", backupcld, false));
    registry.add(repairer("UFIXDBF", [](Runtime& runtime, const Arguments& arguments) {
        return UFIXDBF(runtime.paths(), textArgument(arguments, 0));
    }));
    registry.add(repairer("UFIXFPT", [](Runtime& runtime, const Arguments& arguments) {
        return UFIXFPT(runtime, textArgument(arguments, 0));
    }));
    // The second and third arguments are switches that only the number 1 turns on: 1 and 0 ask for
    // the copy but not for the steps.
    registry.add(repairer("FixTable", [](Runtime& runtime, const Arguments& arguments) {
        return FixTable(runtime, textArgument(arguments, 0),
                        {numberArgument(arguments, 1) == 1, numberArgument(arguments, 2) == 1});
    }));
}

// Tables and views are moved out of the definitions, which are not used again here: the building
// calls `allDatabases` afresh when it runs.
StartUp startUpWithCatalogue() {
    StartUp startUp{.buildDatabases = [](Runtime& runtime) { return build(runtime, dataFolder, allDatabases()); }};
    for (DatabaseDefinition& database : allDatabases()) {
        std::ranges::move(database.tables, std::back_inserter(startUp.tables));
        std::ranges::move(database.views, std::back_inserter(startUp.views));
    }
    return startUp;
}

} // namespace qn
