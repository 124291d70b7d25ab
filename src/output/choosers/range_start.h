#pragma once

#include "platform/base/result.h"
#include "platform/base/value.h"

namespace qn {

class Runtime;

/// Where one end of a range takes its first value from.
struct RangeStart {
    enum End { Lowest = 1, Highest = 2 };

    End end = Lowest;
    QString column;
    QString source; ///< an open alias, a table or a view
};

// Each gives null when there is no row, refuses a name that is no identifier, and moves no open cursor.
/// The column's minimum or maximum.
Result<Value> extremeValue(Runtime& runtime, const RangeStart& start);
/// The same over a table of the server.
Result<Value> extremeOnServer(Runtime& runtime, const RangeStart& start);
/// The column in the first or the last row, in the source's present order and filter.
Result<Value> endValue(Runtime& runtime, const RangeStart& start);

} // namespace qn
