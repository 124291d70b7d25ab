#pragma once

#include "platform/table/structure.h"

namespace qn {
class Runtime;
}

namespace qn::orderpad {

/// The fields that the pad reads and writes on the host's order head `outp_v` and lines `opitem_v`.
Structure padHeadFields();
Structure padLineFields();

/// For a host that keeps its open order in memory: `outp_v` on one head row and `opitem_v` with these lines, in place
/// of any cursors under those aliases. What a row leaves out is blank.
Result<> openOrderInMemory(Runtime& runtime, const Changes& head, const std::vector<Changes>& lines = {});

} // namespace qn::orderpad
