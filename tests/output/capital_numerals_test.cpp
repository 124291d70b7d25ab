/*
 * Checks that capprice rounds to whole units, halves away from zero, before writing capitals: 2.5
 * becomes three and -24.5 minus twenty-five.
 */
#include "output/capital_numerals.h"
#include "support/checks.h"

namespace qn {
namespace {

TEST(CapitalNumerals, WriteWholeUnitsWithoutZeros) {
    const std::pair<Decimal, QString> cases[] = {
        {87654321, "捌仟柒佰陸拾伍萬肆仟參佰貳拾壹圓整"},
        {99999999.4_d, "玖仟玖佰玖拾玖萬玖仟玖佰玖拾玖圓整"},
        {10, "壹拾圓整"},
        {10000, "壹萬圓整"},
        {30005, "參萬伍圓整"},
        {1010101, "壹佰壹萬壹佰壹圓整"},
        {0.4_d, "圓整"},
        {2.5_d, "參圓整"},
        {-24.5_d, "＜負＞貳拾伍圓整"},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(must(capprice(amount)), text);
    // Rounds to 100000000, one more than the largest amount accepted above.
    EXPECT_TRUE(failed(capprice(99999999.5_d), Error::Invalid));
    EXPECT_TRUE(failed(capprice(Decimal::invalid()), Error::Invalid));
}

} // namespace
} // namespace qn
