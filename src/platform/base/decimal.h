#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qn {

/// An exact decimal number of up to 38 digits. Sums and products are exact; digits are dropped only where a
/// caller asks for it, and then half away from zero.
///
/// A result that does not fit, a division by zero and an unreadable field give the invalid number. It spreads
/// through arithmetic, is unordered, and fits no field, so it cannot pass for an amount.
class Decimal {
public:
    constexpr Decimal() = default;
    template <std::integral Integer>
    constexpr Decimal(Integer value) : units_(value) {}
    Decimal(bool) = delete;

    static constexpr Decimal invalid() { return {0, -1}; }

    /// Reads "-12.50", ".5" or "1.2E3", with blanks around it or not.
    static std::optional<Decimal> parse(std::string_view text);
    static std::optional<Decimal> parse(QStringView text);
    /// The number that a text begins with, after blanks; 0 when there is none.
    static Decimal leading(QStringView text);

    bool isValid() const { return places_ >= 0; }
    bool isZero() const { return isValid() && units_ == 0; }
    bool isNegative() const { return units_ < 0; }
    /// The decimal places carried, trailing zeros included.
    int places() const { return places_; }

    Decimal rounded(int places) const;
    /// Without its fraction, towards zero.
    Decimal truncated() const;
    Decimal abs() const { return isNegative() ? -*this : *this; }
    /// Times ten to the given power, exactly: `rate.shifted(-2)` makes a percentage a factor.
    Decimal shifted(int power) const;
    /// The quotient, rounded once.
    Decimal dividedBy(Decimal divisor, int places) const;

    /// The whole part; none when it is invalid or beyond 64 bits.
    std::optional<std::int64_t> toInteger() const;
    /// The nearest binary number: for index keys and scripts, never for sums.
    double toDouble() const;
    /// Plain notation with exactly that many decimals, as "-0.50"; "*" for the invalid number.
    std::string toAscii(int places) const;
    QString toString(int places) const { return QString::fromStdString(toAscii(places)); }
    /// Plain notation without trailing zeros.
    QString toString() const;

    Decimal operator-() const { return {-units_, places_}; }
    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a, Decimal b) { return a + -b; }
    friend Decimal operator*(Decimal a, Decimal b);
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }
    Decimal& operator*=(Decimal other) { return *this = *this * other; }

    friend std::partial_ordering operator<=>(Decimal a, Decimal b);
    friend bool operator==(Decimal a, Decimal b) { return (a <=> b) == 0; }

private:
    using Units = __int128;

    constexpr Decimal(Units units, int places) : units_(units), places_(places) {}
    static Decimal checked(std::optional<Units> units, int places);
    Decimal stripped() const;

    Units units_ = 0;
    int places_ = 0;
};

/// An exact literal: `33.5_d`.
inline Decimal operator""_d(const char* digits) {
    return Decimal::parse(std::string_view{digits}).value_or(Decimal::invalid());
}

} // namespace qn
