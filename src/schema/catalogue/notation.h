#pragma once

#include "schema/catalogue.h"

/// The words in which the databases are written down. Other programs share the files, so the order, the types and
/// the spelling of fields and tags are a contract.
namespace qn::notation {

using Rows = ViewDefinition::Rows;

DatabaseDefinition database(const QString& name, std::vector<TableDefinition> tables,
                            std::vector<ViewDefinition> views);

/// Field clauses separated by a comma and a blank. "rem1..5 C(60)" stands for the fields `rem1` to `rem5`.
TableDefinition table(const QString& name, const QString& fields, std::vector<TagDefinition> tags = {});
/// The table with the captions of the fields that messages name, such as those of its candidate key.
TableDefinition captioned(TableDefinition table, std::vector<std::pair<QString, const char*>> captions);
/// Refuses a second live row with the same key.
TagDefinition candidate(const QString& name, const QString& expression);

/// The rows whose field is not below the form set's key.
ViewDefinition lookupView(const QString& name, const QString& table, const QString& field, const QStringList& order);
/// All rows, for reading.
ViewDefinition listView(const QString& name, const QString& table, const QString& order);
/// All rows in the order of their key, for editing.
ViewDefinition masterView(const QString& name, const QString& table, const QString& key);
/// The lines of the master view's current row, for editing; `key` and `pkno` identify a line.
ViewDefinition detailView(const QString& name, const QString& table, const QString& master, const QString& key,
                          const QStringList& order);
/// With no field marked as updatable.
ViewDefinition locked(ViewDefinition view);

} // namespace qn::notation
