/*
 * Turns the page chooser's answer into two page numbers: "3-7" gives 3 and 7, and "2-5-9" gives 2
 * and 5, as later parts are not read.
 */
#include "output/choosers/page_scope.h"

#include "platform/base/decimal.h"

namespace qn {

std::optional<report::PageRange> pagesOfScope(const QString& lcPagescope) {
    if (lcPagescope == noPages)
        return {};
    if (!lcPagescope.contains('-'))
        return report::PageRange{0, 0};
    const auto side = [&](int index) {
        return static_cast<int>(Decimal::leading(lcPagescope.section('-', index, index)).toInteger().value_or(0));
    };
    return report::PageRange{side(0), side(1)};
}

} // namespace qn
