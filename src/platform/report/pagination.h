#pragma once

#include "platform/report/form.h"

namespace qn::report {

/// A band at its place on a page.
struct PlacedBand {
    const Band* band;
    QPointF corner;
};

/// For each page its bands from the top: the title on the first page, the head, a detail band for each row that fits,
/// the summary after the last of all, and the foot at the lower margin.
Result<std::vector<std::vector<PlacedBand>>> paginate(const Form& form, const Paper& paper, std::size_t rowCount);

} // namespace qn::report
