/*
 * Runs SQL on the tables of a workspace, through SQLite statements. Each `prepare` compiles the
 * first statement of the text and moves the view past it, or answers false when only blanks and
 * remarks are left. Queries and single changes demand exactly one statement, while the two methods
 * for whole scripts walk through the text, one only compiling and the other running as it goes.
 */
#include "platform/sql/local_database.h"

#include "platform/base/tr.h"
#include "platform/sql/sqlite/statement.h"
#include "platform/table/workspace.h"

namespace qn {
namespace {

struct LocalDatabaseTexts {
    Q_DECLARE_TR_FUNCTIONS(LocalDatabaseTexts)
};

Result<LocalDatabase::Outcome> runOne(Workspace& tables, const QString& text, const Parameters& parameters) {
    // The views point into these bytes, which must outlive them.
    const std::string bytes = text.toStdString();
    std::string_view rest = bytes;
    sqlite::Statement statement{tables};
    // The second `prepare` must find nothing: `select 1;` passes, `select 1; select 2` is refused
    // before anything has run.
    if (!TRY(statement.prepare(rest)) || TRY(sqlite::Statement{tables}.prepare(rest)))
        return fail(Error::Invalid, LocalDatabaseTexts::tr("exactly one statement is expected"));
    return statement.run(parameters);
}

/// None when only blanks and remarks are left.
Result<std::optional<LocalDatabase::Outcome>> runNext(Workspace& tables, std::string_view& text) {
    sqlite::Statement statement{tables};
    if (!TRY(statement.prepare(text)))
        return std::nullopt;
    return TRY(statement.run({}));
}

} // namespace

Result<Cursor> LocalDatabase::query(const QString& statement, const Parameters& parameters) {
    Outcome outcome = TRY(runOne(tables_, statement, parameters));
    // A statement that gives no rows, such as an update, yields an empty cursor.
    return outcome.rows ? std::move(*outcome.rows) : Cursor::inMemory({});
}

Result<std::int64_t> LocalDatabase::execute(const QString& statement, const Parameters& parameters) {
    return TRY(runOne(tables_, statement, parameters)).changed;
}

Transactional& LocalDatabase::store() {
    return tables_;
}

Result<> LocalDatabase::prepareAll(const QString& statements) {
    const std::string bytes = statements.toStdString();
    int place = 0;
    for (std::string_view rest = bytes; !rest.empty();) {
        // `prepare` moves `rest` on, and the message needs the text where the failed statement
        // began.
        const std::string_view before = rest;
        sqlite::Statement statement{tables_};
        const Result<bool> prepared = statement.prepare(rest);
        if (prepared && !*prepared)
            break;
        ++place;
        if (!prepared) {
            QString opening = QString::fromUtf8(before).trimmed();
            // Without a semicolon `indexOf` gives -1, and `left(-1)` keeps the whole text.
            // `simplified` then puts it on one line.
            opening = opening.left(opening.indexOf(u';')).simplified();
            if (opening.size() > 60)
                opening = opening.left(60) + u'…';
            return fail(
                prepared.error().kind,
                LocalDatabaseTexts::tr("statement %1 (%2): %3").arg(place).arg(opening, prepared.error().message));
        }
    }
    return {};
}

Result<> LocalDatabase::executeAll(const QString& statements, const std::function<void(Outcome)>& report) {
    const std::string bytes = statements.toStdString();
    // Each statement is compiled only after the one before it has run, so it can use a table just
    // created. The first failure ends the loop; the outcomes before it have already been reported.
    for (std::string_view rest = bytes; !rest.empty();)
        if (std::optional<Outcome> outcome = TRY(runNext(tables_, rest)))
            report(std::move(*outcome));
    return {};
}

} // namespace qn
