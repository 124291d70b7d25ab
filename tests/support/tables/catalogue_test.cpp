/*
 * Starts a test runtime with the tables and views of all the catalogue's databases merged into one
 * `StartUp`. The tables are only declared by that; `makeTable` creates the ones a test needs from
 * their declarations.
 */
#include "support/tables/catalogue_test.h"

#include "platform/table/transaction.h"
#include "schema/catalogue.h"

namespace qn {

StartUp catalogueStartUp() {
    StartUp startUp;
    for (DatabaseDefinition& database : allDatabases()) {
        std::ranges::move(database.tables, std::back_inserter(startUp.tables));
        std::ranges::move(database.views, std::back_inserter(startUp.views));
    }
    return startUp;
}

CatalogueTest::CatalogueTest(StartUp startUp) : TestRuntime{std::move(startUp)} {}

void CatalogueTest::makeTable(const QString& name, const std::vector<Changes>& rows) {
    // Writing a file brings the `data` folder into being before the table is created there. The
    // name must be one the catalogue declares, as its declaration is dereferenced unchecked.
    folder.write("data/.keep", {});
    Workspace& tables = runtime.tables();
    const auto table = must(tables.create("data\\" + name, *tables.declaredTable(name)));
    Transaction transaction{tables};
    for (const Changes& row : rows)
        must(table->append(row));
    must(transaction.commit());
}

} // namespace qn
