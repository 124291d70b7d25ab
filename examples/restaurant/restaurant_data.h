#pragma once

#include "platform/base/result.h"
#include "platform/table/row.h"

#include <vector>

namespace qn {
class Runtime;
}

namespace qn::restaurant {

/// The two layouts of the table map: one `tstable` row a table, or the older one row an area with 25 tables in it.
/// Both are called `tstable` in a folder, so a folder holds one of them; on the server the area layout is
/// `ts_tstable` and the other `st_tstable`.
enum class MapLayout { OneATable, Area };

/// A sample table: its fields as "name C(10)" clauses, its rows and the fields that have a tag.
struct SampleTable {
    const char* name;
    QString fields;
    std::vector<Changes> rows;
    QStringList tagged;
};

/// The sample menu, with sizes, seasonings, set meals, tastes and a promotion, and two floors of tables.
std::vector<SampleTable> restaurantSamples(MapLayout layout);
/// The name of a sample table on the server.
QString serverNameOf(const QString& name, MapLayout layout);

/// The restaurant's own folder below the working folder, one for each layout: "restaurant" and "restaurant-area".
QString restaurantFolder(MapLayout layout);
/// Makes the samples in the layout's folder and puts that folder in front of the search path, so that the
/// restaurant's tables are never taken for another program's of the same name (the shop's `promotion1`, say). The
/// goods and customers are the company's where it has them. A table that is there already is left as it is, so the
/// restaurant keeps its state from one start to the next; a `tstable` of the other layout is refused.
Result<> makeRestaurantTables(Runtime& runtime, MapLayout layout = MapLayout::OneATable);

/// The settings under which the example runs: the company's decimal places (settings 250 to 252), the customer's
/// rate on each line, tax on "三聯", the timed promotion price, operators from the login, and the two-level pad's
/// flavour sets, scale and paired promotions.
/// A station is a desktop one unless its settings file gives `_xMobilemark`.
void useRestaurantSettings(Runtime& runtime);

} // namespace qn::restaurant
