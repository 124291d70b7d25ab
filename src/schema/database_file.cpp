#include "schema/database_file.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace qn {
namespace {

QJsonObject describe(const TableDefinition& table) {
    QJsonArray fields;
    for (const Field& field : table.structure.fields())
        fields << field.name + u' ' + field.typeText() + (field.nullable ? " NULL" : " NOT NULL");
    QJsonArray tags;
    for (const TagDefinition& tag : table.tags)
        tags << QJsonObject{{"Name", tag.name},
                            {"Expression", tag.expression},
                            {"Filter", tag.filter},
                            {"Candidate", tag.candidate},
                            {"Collation", "MACHINE"}};
    const QString name = table.name.toUpper();
    return {{"Name", name}, {"File", name + ".DBF"}, {"Fields", fields}, {"Tags", tags}};
}

QString whereClause(const ViewDefinition& view) {
    using enum ViewDefinition::Rows;
    const QString parameter = view.master.isEmpty() ? "?pKeyvalue" : u'?' + view.master + u'.' + view.field;
    switch (view.rows) {
    case All:
        return {};
    case FromParameter:
        return " WHERE " + view.field + " >= " + parameter;
    case EqualToParameter:
        return " WHERE " + view.field + " = " + parameter;
    case BeginningWithParameter:
        // The key's own wildcards, and SQL Server's '[', match only themselves.
        return " WHERE " + view.field + " LIKE REPLACE(REPLACE(REPLACE(REPLACE(" + parameter +
               ", '!', '!!'), '%', '!%'), '_', '!_'), '[', '![') || '%' ESCAPE '!'";
    case NotEmpty:
        return " WHERE " + view.field + " <> 0";
    case None:
        return " WHERE rowid = -1";
    }
    std::unreachable();
}

QString query(const ViewDefinition& view, const QString& source) {
    return "SELECT * FROM " + source + whereClause(view) +
           (view.order.isEmpty() ? QString{} : " ORDER BY " + view.order.join(", "));
}

QJsonObject viewProperties(const ViewDefinition& view, const QString& source) {
    return {
        {"UpdateType", 1},
        {"WhereType", 3},
        {"FetchMemo", true},
        {"SendUpdates", view.sendUpdates},
        {"UseMemoSize", 255},
        {"FetchSize", 100},
        {"MaxRecords", -1},
        {"Tables", source},
        {"Prepared", false},
        {"CompareMemo", true},
        {"FetchAsNeeded", false},
        {"Comment", ""},
        {"BatchUpdateCount", 1},
        {"ShareConnection", false},
        {"AllowSimultaneousFetch", false},
    };
}

} // namespace

void DatabaseFile::addView(const ViewDefinition& view) {
    const QString source = database_.name + u'!' + view.table;
    const TableDefinition& table = *std::ranges::find(database_.tables, view.table, &TableDefinition::name);
    QJsonArray fields;
    for (const Field& field : table.structure.fields())
        fields << QJsonObject{{"Name", field.name},
                              {"KeyField", view.keyFields.contains(field.name)},
                              {"Updatable", view.updatable},
                              {"UpdateName", QString{source + u'.' + field.name}},
                              {"DataType", field.typeText()}};
    views_ << QJsonObject{{"Name", view.name.toUpper()},
                          {"Query", query(view, source)},
                          {"Properties", viewProperties(view, source)},
                          {"Fields", fields}};
}

std::string DatabaseFile::bytes() const {
    QJsonArray tables;
    for (const TableDefinition& table : database_.tables)
        tables << describe(table);
    const QJsonObject content{{"Database", database_.name}, {"Tables", tables}, {"Views", views_}};
    return QJsonDocument{content}.toJson().toStdString();
}

} // namespace qn
