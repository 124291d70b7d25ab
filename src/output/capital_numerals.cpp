/*
 * Writes an amount in capital numerals by splitting its whole units into two groups of four
 * digits, with "萬" after the upper one.
 */
#include "output/capital_numerals.h"
#include "platform/base/tr.h"

namespace qn {
namespace {

struct CapitalNumeralsTexts {
    Q_DECLARE_TR_FUNCTIONS(CapitalNumeralsTexts)
};

/// Of up to four digits.
QString groupText(std::int64_t group) {
    // The zero is there only so that a digit is its own index.
    constexpr QStringView numerals = u"零壹貳參肆伍陸柒捌玖";
    constexpr std::pair<int, const char*> places[] = {{1000, "仟"}, {100, "佰"}, {10, "拾"}, {1, ""}};
    QString text;
    // 1005 gives "壹仟伍".
    for (const auto& [worth, unit] : places) {
        if (const std::int64_t digit = group / worth % 10; digit != 0)
            text += numerals[digit] + QString{unit};
    }
    return text;
}

} // namespace

Result<QString> capprice(Decimal amount) {
    constexpr int myriad = 10'000;
    const std::optional<std::int64_t> whole = amount.abs().rounded(0).toInteger();
    // Checked after rounding; the largest amount taken is 99,999,999.
    if (!whole || *whole / myriad >= myriad)
        return fail(
            Error::Invalid,
            CapitalNumeralsTexts::tr("%1: too large to be written in eight capital numerals").arg(amount.toString()));
    // 120,045 splits into 12 and 45: "壹拾貳萬肆拾伍圓整".
    const QString upper = *whole >= myriad ? groupText(*whole / myriad) + "萬" : "";
    return (amount.isNegative() ? "＜負＞" : "") + upper + groupText(*whole % myriad) + "圓整";
}

} // namespace qn
