/*
 * Checks the first and last page that pagesOf reads from a range: "9-2" gives 2 and 9, "5-" gives
 * 5 twice, "ALL" gives two zeros.
 */
#include "output/reports/conversion.h"
#include "support/checks.h"

namespace qn {
namespace {

TEST(PageRanges, AreReadAsThePreviewerDoes) {
    const std::tuple<const char*, int, int> cases[] = {{"ALL", 0, 0}, {"", 0, 0},   {"5-", 5, 5},     {"0-3", 1, 3},
                                                       {"9-2", 2, 9}, {"-4", 1, 4}, {"3  -7  ", 3, 7}};
    for (const auto& [scope, first, last] : cases) {
        EXPECT_EQ(pagesOf(scope).first, first) << scope;
        EXPECT_EQ(pagesOf(scope).last, last) << scope;
    }
}

} // namespace
} // namespace qn
