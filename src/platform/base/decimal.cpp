/*
 * Decimal arithmetic on a 128-bit whole number of units and a count of places: 12.50 is 1250 units
 * with 2 places. Results that might grow too large go through `checked`, which keeps them below 38
 * digits' limit or gives the invalid value. An invalid operand makes the result of a sum, product
 * or quotient invalid too, so a caller can test once at the end. Scaling by powers of ten, from
 * one table, underlies comparing, rounding and dividing.
 */
#include "platform/base/decimal.h"

#include "platform/base/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <utility>

namespace qn {
namespace {

using Units = __int128;
// 10 to the 38th is the highest power of ten that a signed 128-bit number holds.
constexpr int maxDigits = 38;

constexpr auto powersOfTen = [] {
    std::array<Units, maxDigits + 1> powers{1};
    for (int i = 1; i <= maxDigits; ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

Units magnitude(Units units) {
    return units < 0 ? -units : units;
}

std::optional<Units> product(Units a, Units b) {
    Units result = 0;
    if (__builtin_mul_overflow(a, b, &result))
        return {};
    return result;
}

// Zero is returned first, since it stays zero at any power. `power` must not be negative, as it
// indexes the table.
std::optional<Units> scaledUp(Units units, int power) {
    if (units == 0 || power == 0)
        return units;
    return power > maxDigits ? std::nullopt : product(units, powersOfTen[power]);
}

// Rounds halves away from zero: -25 by 10 gives -2 with a rest of 5, and so -3. Comparing the rest
// with the divisor less the rest avoids doubling it, which could overflow.
Units roundedQuotient(Units dividend, Units divisor) {
    const Units rest = magnitude(dividend % divisor);
    const Units away = (dividend < 0) == (divisor < 0) ? 1 : -1;
    return dividend / divisor + (rest >= magnitude(divisor) - rest ? away : 0);
}

bool takeSign(std::string_view& text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    return negative;
}

/// The units and places of what nearly every stored number is: up to 18 digits, with or without a point.
std::optional<std::pair<std::int64_t, int>> parseShortAndPlain(std::string_view text) {
    // Eighteen digits always fit 64 bits, so the loop needs no overflow check.
    if (text.empty() || text.size() > 18 || text == ".")
        return {};
    std::int64_t units = 0;
    // -1 means no point yet. In "12.50" the point at index 2 sets 5 - 2 - 1 = 2 places; a second
    // point finds them already set and fails.
    int places = -1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            units = units * 10 + (text[i] - '0');
        else if (text[i] != '.' || std::exchange(places, static_cast<int>(text.size() - i) - 1) >= 0)
            return {};
    }
    return std::pair{units, std::max(places, 0)};
}

std::optional<int> parseExponent(std::string_view text) {
    const bool negative = takeSign(text);
    // Eight bits limit the exponent to 255 either way; a larger one makes the whole text fail.
    std::uint8_t power = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), power);
    if (error != std::errc{} || end != text.end())
        return {};
    return negative ? -power : power;
}

} // namespace

Decimal Decimal::checked(std::optional<Units> units, int places) {
    if (!units || places > maxDigits || *units >= powersOfTen[maxDigits] || *units <= -powersOfTen[maxDigits])
        return invalid();
    return {*units, places};
}

Decimal Decimal::stripped() const {
    Decimal result = *this;
    while (result.places_ > 0 && result.units_ % 10 == 0)
        result = {result.units_ / 10, result.places_ - 1};
    return result;
}

std::optional<Decimal> Decimal::parse(std::string_view text) {
    text = trim(text);
    const bool negative = takeSign(text);
    // Longer texts, and those with an exponent, go on to the loop below, with the sign already
    // taken off.
    if (const auto plain = parseShortAndPlain(text))
        return Decimal{negative ? -plain->first : plain->first, plain->second};
    Units units = 0;
    int places = 0;
    int power = 0;
    bool hasDigits = false;
    bool hasPoint = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A digit is taken only while the units are below 10 to the 37th, which keeps them under
        // 38 digits' limit. One digit too many ends in the last branch and fails the parse;
        // leading zeros don't count.
        if (c >= '0' && c <= '9' && units < powersOfTen[maxDigits - 1]) {
            units = units * 10 + (c - '0');
            places += hasPoint ? 1 : 0;
            hasDigits = true;
        } else if (c == '.' && !hasPoint) {
            hasPoint = true;
        } else {
            const auto exponent = c == 'E' || c == 'e' ? parseExponent(text.substr(i + 1)) : std::nullopt;
            if (!exponent)
                return {};
            power = *exponent;
            break;
        }
    }
    // "1.5E3" is 15 with 1 place, shifted by 3 to 1500. Texts such as "." or "E5" get this far
    // without a digit and give none.
    const Decimal result = checked(negative ? -units : units, places).shifted(power);
    return hasDigits && result.isValid() ? std::optional{result} : std::nullopt;
}

std::optional<Decimal> Decimal::parse(QStringView text) {
    return parse(text.toUtf8().toStdString());
}

Decimal Decimal::leading(QStringView text) {
    const std::string bytes = text.toUtf8().toStdString();
    const std::string_view number = trim(std::string_view{bytes});
    std::string_view digits = number;
    takeSign(digits);
    // Finds the longest start that reads as a plain number: "12.5kg" gives 12.5. "kg" leaves
    // nothing to parse and gives 0, as does a number with too many digits.
    std::size_t end = digits.find_first_not_of("0123456789");
    if (end < digits.size() && digits[end] == '.')
        end = digits.find_first_not_of("0123456789", end + 1);
    return parse(number.substr(0, number.size() - digits.size() + std::min(end, digits.size()))).value_or(0);
}

Decimal Decimal::rounded(int places) const {
    if (!isValid() || places >= places_)
        return *this;
    // The units are below 10 to the 38th, so dropping more places than that leaves less than a
    // tenth, which rounds to 0. It also keeps the index within the table.
    if (places_ - places > maxDigits)
        return 0;
    // Negative `places` round before the point: 1250 to -2 places is 13, shifted back to 1300.
    return Decimal{roundedQuotient(units_, powersOfTen[places_ - places]), 0}.shifted(-places);
}

Decimal Decimal::truncated() const {
    return places_ <= 0 ? *this : Decimal{units_ / powersOfTen[places_], 0};
}

Decimal Decimal::shifted(int power) const {
    if (!isValid())
        return *this;
    // Moving the point is enough while there are places to use up; beyond that the units are
    // multiplied, so the places never become negative.
    return power <= places_ ? checked(units_, places_ - power) : checked(scaledUp(units_, power - places_), 0);
}

Decimal Decimal::dividedBy(Decimal divisor, int places) const {
    if (!isValid() || !divisor.isValid() || divisor.isZero())
        return invalid();
    // Scales the dividend so that the whole quotient has the wanted places: 1 by 3 to 2 places is
    // 100 / 3 = 33, or 0.33. A negative power scales the divisor instead.
    const int power = places + divisor.places_ - places_;
    const auto above = scaledUp(units_, std::max(power, 0));
    const auto below = scaledUp(divisor.units_, std::max(-power, 0));
    return above && below ? Decimal{roundedQuotient(*above, *below), 0}.shifted(-places) : invalid();
}

std::optional<std::int64_t> Decimal::toInteger() const {
    const Units whole = truncated().units_;
    // The bound is the same for both signs, so the lowest 64-bit number also gives none.
    if (!isValid() || magnitude(whole) > std::numeric_limits<std::int64_t>::max())
        return {};
    return static_cast<std::int64_t>(whole);
}

double Decimal::toDouble() const {
    if (!isValid())
        return std::numeric_limits<double>::quiet_NaN();
    // While both are exact as doubles, one division rounds correctly.
    if (magnitude(units_) < (Units{1} << 53) && places_ <= 22)
        return static_cast<double>(units_) / static_cast<double>(powersOfTen[places_]);
    // Other values go through their exact decimal text, so that `from_chars` rounds only once.
    const std::string text = toAscii(places_);
    double result = 0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

std::string Decimal::toAscii(int places) const {
    if (!isValid())
        return "*";
    const Decimal value = rounded(places);
    // The digits are gathered last first and reversed at the end, so this starts with the zeros
    // that fill up the places: 1.5 to 3 places begins with "00".
    std::string text(std::max(places - value.places_, 0), '0');
    Units rest = magnitude(value.units_);
    // Divides in 128 bits only until the rest fits 64, where division is cheaper.
    for (; rest > std::numeric_limits<std::uint64_t>::max(); rest /= 10)
        text += static_cast<char>('0' + rest % 10);
    // Goes on until there is a digit before the point: 5 units with 2 places give "500", and so
    // 0.05.
    for (auto small = static_cast<std::uint64_t>(rest); small > 0 || std::ssize(text) <= std::max(places, 0);
         small /= 10)
        text += static_cast<char>('0' + small % 10);
    if (value.isZero())
        text.resize(std::max(places, 0) + 1);
    if (places > 0)
        text.insert(places, 1, '.');
    // The sign is that of the rounded value, so -0.004 to 2 places has no minus.
    if (value.isNegative())
        text += '-';
    std::ranges::reverse(text);
    return text;
}

QString Decimal::toString() const {
    return toString(stripped().places_);
}

Decimal operator+(Decimal a, Decimal b) {
    if (!a.isValid() || !b.isValid())
        return Decimal::invalid();
    // Both sides are brought to the larger number of places: 1.5 + 0.25 is 150 + 25, or 1.75.
    const int places = std::max(a.places_, b.places_);
    const auto left = scaledUp(a.units_, places - a.places_);
    const auto right = scaledUp(b.units_, places - b.places_);
    Units sum = 0;
    if (!left || !right || __builtin_add_overflow(*left, *right, &sum))
        return Decimal::invalid();
    return Decimal::checked(sum, places);
}

Decimal operator*(Decimal a, Decimal b) {
    if (!a.isValid() || !b.isValid())
        return Decimal::invalid();
    const auto multiply = [](Decimal x, Decimal y) {
        return Decimal::checked(product(x.units_, y.units_), x.places_ + y.places_);
    };
    // Trailing zeros can push a product past the limit on digits or places, so it is tried again
    // without them before it counts as invalid.
    const Decimal result = multiply(a, b);
    return result.isValid() ? result : multiply(a.stripped(), b.stripped());
}

std::partial_ordering operator<=>(Decimal a, Decimal b) {
    if (!a.isValid() || !b.isValid())
        return std::partial_ordering::unordered;
    // Only the side with fewer places is scaled, so at most one of the two can overflow.
    const int places = std::max(a.places_, b.places_);
    const auto left = scaledUp(a.units_, places - a.places_);
    const auto right = scaledUp(b.units_, places - b.places_);
    // A side that overflows when it is scaled has the larger magnitude.
    if (!left)
        return a.units_ <=> 0;
    if (!right)
        return 0 <=> b.units_;
    return *left <=> *right;
}

} // namespace qn
