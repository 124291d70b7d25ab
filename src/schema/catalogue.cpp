/*
 * Flattens the tables and views of all databases into two lists and declares them to a workspace
 * in one call.
 */
#include "schema/catalogue.h"

#include "platform/table/workspace.h"

#include <algorithm>

namespace qn {

std::vector<DatabaseDefinition> allDatabases() {
    return {gaDatabase(), stDatabase(), taxDatabase()};
}

void declareDatabases(Workspace& workspace) {
    std::vector<TableDefinition> tables;
    std::vector<ViewDefinition> views;
    // The vector is a temporary of this loop, so its lists can be moved out.
    for (DatabaseDefinition& database : allDatabases()) {
        std::ranges::move(database.tables, std::back_inserter(tables));
        std::ranges::move(database.views, std::back_inserter(views));
    }
    workspace.declare(std::move(tables), std::move(views));
}

} // namespace qn
