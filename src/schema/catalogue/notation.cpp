/*
 * Turns the short notation of the catalogue into table, tag and view definitions. table() expands
 * and parses the field list, database() marks each table with its database file, and the view
 * functions differ in which rows they take and whether edits are sent back. Settings that a
 * function does not name keep their defaults.
 */
#include "schema/catalogue/notation.h"

#include <QRegularExpression>

namespace qn::notation {
namespace {

QStringList fieldClauses(const QString& fields) {
    // Takes "rem1..5 C(60)" apart into "rem", 1, 5 and " C(60)". The part before the first number
    // may hold no digit, or the clause passes unexpanded. Numbers are written without leading
    // zeros, so "x01..03" would give x1 to x3.
    static const QRegularExpression family{R"(^(\D+)(\d+)\.\.(\d+)( .+)$)"};
    QStringList clauses;
    // The blank in the separator matters: "N(14,3)" holds a comma too and must stay whole.
    for (const QString& clause : fields.split(", ")) {
        const QRegularExpressionMatch match = family.match(clause);
        if (!match.hasMatch()) {
            clauses << clause;
            continue;
        }
        for (int number = match.captured(2).toInt(); number <= match.captured(3).toInt(); ++number)
            clauses << match.captured(1) + QString::number(number) + match.captured(4);
    }
    return clauses;
}

} // namespace

DatabaseDefinition database(const QString& name, std::vector<TableDefinition> tables,
                            std::vector<ViewDefinition> views) {
    DatabaseDefinition database{name, std::move(tables), std::move(views)};
    for (TableDefinition& table : database.tables)
        table.database = database.fileName();
    return database;
}

TableDefinition table(const QString& name, const QString& fields, std::vector<TagDefinition> tags) {
    const Result<Structure> structure = Structure::parse(fieldClauses(fields));
    // A field list that cannot be parsed is a mistake in the catalogue itself, so the program
    // stops with the table's name.
    if (!structure)
        qFatal("table %s: %s", qUtf8Printable(name), qUtf8Printable(structure.error().message));
    return {name, *structure, std::move(tags)};
}

TableDefinition captioned(TableDefinition table, std::vector<std::pair<QString, const char*>> captions) {
    table.captions = std::move(captions);
    return table;
}

TagDefinition candidate(const QString& name, const QString& expression) {
    return {.name = name, .expression = expression, .filter = liveRowsOnly, .candidate = true};
}

ViewDefinition lookupView(const QString& name, const QString& table, const QString& field, const QStringList& order) {
    return {.name = name, .table = table, .rows = Rows::FromParameter, .field = field, .order = order};
}

ViewDefinition listView(const QString& name, const QString& table, const QString& order) {
    return {.name = name, .table = table, .order = {order}};
}

ViewDefinition masterView(const QString& name, const QString& table, const QString& key) {
    return {.name = name, .table = table, .order = {key}, .sendUpdates = true, .keyFields = {key}};
}

ViewDefinition detailView(const QString& name, const QString& table, const QString& master, const QString& key,
                          const QStringList& order) {
    // The key alone is shared by all lines of one master row, so pkno has to tell them apart; the
    // table needs a field of that name.
    return {.name = name,
            .table = table,
            .rows = Rows::EqualToParameter,
            .field = key,
            .order = order,
            .sendUpdates = true,
            .keyFields = {key, "pkno"},
            .master = master};
}

ViewDefinition locked(ViewDefinition view) {
    view.updatable = false;
    return view;
}

} // namespace qn::notation
