#pragma once

#include "platform/table/definitions.h"

namespace qn {

/// One of the databases that we share with the family's other programs. Its lists are in the order of building.
struct DatabaseDefinition {
    QString name; ///< lower case
    std::vector<TableDefinition> tables;
    std::vector<ViewDefinition> views;

    /// "GA.DBC".
    QString fileName() const { return name.toUpper() + ".DBC"; }
    /// The procedure that makes it anew: "_indexga".
    QString builderName() const { return "_index" + name; }
};

/// The company.
DatabaseDefinition gaDatabase();
/// Customers, goods and sales persons.
DatabaseDefinition stDatabase();
/// Invoices, allowances, number ranges and the schedule.
DatabaseDefinition taxDatabase();

inline std::vector<DatabaseDefinition> allDatabases() {
    return {gaDatabase(), stDatabase(), taxDatabase()};
}

} // namespace qn
