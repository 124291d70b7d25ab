/*
 * Decides in which form a value crosses into SQLite and how far a binary number that comes back
 * can be believed. Both `bind` and `give` go through `carry`, which picks integer, double or text
 * and records in the `Values` object the most whole digits and places it has met. `take` reads
 * that record to round noise away or to refuse a result, so one object has to see a statement's
 * inputs before its results are taken. The free functions keep no such record; they check literals
 * and convert single values.
 */
#include "platform/sql/sqlite/values.h"

#include "platform/base/text.h"
#include "platform/base/tr.h"

#include <QRegularExpression>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace qn::sqlite {
namespace {

struct ValuesTexts {
    Q_DECLARE_TR_FUNCTIONS(ValuesTexts)
};

constexpr int binaryDigits = 15;
constexpr int integerDigits = 18;

// Counts the digits before the point by growing a power of ten: 999 passes 1, 10 and 100 and gives
// 3, while 0.5 passes none and gives 0. The cap of 40 ends the loop for infinity, which no limit
// exceeds.
int wholeDigitsOf(double number) {
    int digits = 0;
    for (double limit = 1; digits < 40 && limit <= std::abs(number); ++digits)
        limit *= 10;
    return digits;
}

// Counts the places without trailing zeros: 1.50 equals itself rounded to one place but not to
// none, so it has 1. Counting the zero would make an amount seem finer than it is and use up the
// 15 digits too early.
int placesOf(Decimal number) {
    int places = number.places();
    while (places > 0 && number.rounded(places - 1) == number)
        --places;
    return places;
}

Decimal shortestDecimal(double number) {
    // Anything this close to zero counts as zero. Other numbers go through the shortest text that
    // reads back as the same double, so 0.1 stays 0.1 and does not become its long binary
    // expansion.
    if (std::abs(number) < 1e-20)
        return 0;
    std::array<char, 32> text{};
    const char* end = std::to_chars(text.begin(), text.end(), number).ptr;
    return Decimal::parse(std::string_view{text.data(), end}).value_or(Decimal::invalid());
}

/// The places that keep 15 significant digits of a number.
int significantPlaces(double number) {
    // 123.45 has magnitude 3 and keeps 12 places; 0.00123 has -2 and keeps 17. Zero is set apart
    // because it has no logarithm.
    const int magnitude = number == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::abs(number)))) + 1;
    return std::clamp(binaryDigits - magnitude, 0, 30);
}

std::unexpected<Error> tooLong(const QString& number) {
    return fail(Error::Invalid,
                ValuesTexts::tr("SQL cannot compute with %1 exactly: it has more than 15 digits").arg(number));
}

std::optional<Value> asDate(const QString& text) {
    // Only text that the parsed date writes back unchanged is accepted, so a date in another shape
    // is refused and not reinterpreted.
    const QDate date = QDate::fromString(text, Qt::ISODate);
    return date.toString(Qt::ISODate) == text ? std::optional<Value>{date} : std::nullopt;
}

/// As SQLite's own date functions write it: "2024-05-17 09:30:15", perhaps with ".250" or a 'T'.
std::optional<Value> asMoment(const QString& text) {
    if (text.isEmpty())
        return QDateTime{};
    for (const char* form : {"yyyy-MM-dd hh:mm:ss.zzz", "yyyy-MM-dd hh:mm:ss", "yyyy-MM-dd hh:mm",
                             "yyyy-MM-ddThh:mm:ss.zzz", "yyyy-MM-ddThh:mm:ss", "yyyy-MM-dd"}) {
        QDateTime moment = QDateTime::fromString(text, form);
        if (moment.isValid()) {
            // Changes the time's zone and keeps its clock reading, so 09:30 stays 09:30 whatever
            // the zone of the machine.
            moment.setTimeSpec(Qt::UTC);
            return moment;
        }
    }
    return std::nullopt;
}

} // namespace

bool isWide(const Field& field) {
    // With decimals, one character of the width goes to the point: a width of 16 leaves 15 digits,
    // which a double keeps, and 17 is wide. Without them, any 18 digits fit a 64-bit integer.
    return field.type == FieldType::Number && field.width > (field.decimals > 0 ? binaryDigits + 1 : integerDigits);
}

Result<> checkLiterals(const QString& statement) {
    // Quoted texts, quoted names and comments match the alternatives before the group, so numbers
    // inside them are swallowed whole and not captured as words.
    static const QRegularExpression tokens{R"('[^']*'|"[^"]*"|`[^`]*`|\[[^]]*]|--[^\n]*|/\*.*?\*/|([\w.]+))",
                                           QRegularExpression::DotMatchesEverythingOption};
    for (const QRegularExpressionMatch& token : tokens.globalMatch(statement)) {
        const QString word = token.captured(1);
        // An integer within 64 bits passes at any length, since SQLite keeps it exactly. Other
        // numbers are counted: 1234567890.123456 has 10 whole digits and 6 places, 16 in all, and
        // is refused.
        bool isInteger = false;
        word.toLongLong(&isInteger);
        const std::optional<Decimal> number = isInteger ? std::nullopt : Decimal::parse(word);
        if (number && wholeDigitsOf(number->toDouble()) + placesOf(*number) > binaryDigits)
            return fail(Error::Invalid, ValuesTexts::tr("%1 has more than 15 digits: put it in quotes").arg(word));
    }
    return {};
}

std::optional<Value> asTypeOf(const Field& field, const Value& value) {
    const bool isText = value.type() == Value::Type::Text;
    const bool isNumber = value.type() == Value::Type::Number;
    // Nulls, dates, logicals and bytes come back as they are; only texts and numbers are fitted to
    // the field's type.
    if (!isText && !isNumber)
        return value;
    switch (field.type) {
    case FieldType::Number:
    case FieldType::Integer:
    case FieldType::Float:
    case FieldType::Currency:
    case FieldType::Double:
        return isNumber ? std::optional{value} : std::optional<Value>{Decimal::parse(value.text())};
    case FieldType::Date:
        return isText ? asDate(trim(value.text())) : std::nullopt;
    case FieldType::DateTime:
        return isText ? asMoment(trim(value.text())) : std::nullopt;
    case FieldType::Logical:
        // 0 and 1 are the only values with a logical meaning; 2, for one, gives no value at all.
        return value == 0 || value == 1 ? std::optional<Value>{value == 1} : std::nullopt;
    default:
        return isText ? std::optional{value} : std::nullopt;
    }
}

Value doubleValue(double number) {
    std::array<char, 32> text{};
    const char* end = std::to_chars(text.begin(), text.end(), number).ptr;
    const std::string_view shortest{text.data(), end};
    if (const std::optional<Decimal> decimal = Decimal::parse(shortest); decimal && decimal->isValid())
        return *decimal;
    return QString::fromLatin1(QByteArrayView{shortest.data(), std::ssize(shortest)});
}

Value plainValue(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return sqlite3_value_int64(value);
    case SQLITE_FLOAT:
        return shortestDecimal(sqlite3_value_double(value));
    case SQLITE_TEXT: {
        // The text must be asked for before its length: this call may convert the value to UTF-8,
        // and `sqlite3_value_bytes` then counts the bytes of that form.
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
        return QString::fromUtf8(text, sqlite3_value_bytes(value));
    }
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
        return QByteArray{bytes, sqlite3_value_bytes(value)};
    }
    default:
        return {};
    }
}

Result<> Values::bind(sqlite3_stmt* statement, int place, const Value& value) {
    // A null binds nothing, so the place keeps what it had, which is NULL in a newly prepared
    // statement. SQLITE_TRANSIENT makes SQLite copy texts and bytes, as `carried` ends with this
    // call.
    const Carried carried = carry(value, 0);
    int status = SQLITE_OK;
    if (const auto* integer = std::get_if<std::int64_t>(&carried))
        status = sqlite3_bind_int64(statement, place, *integer);
    else if (const auto* binary = std::get_if<double>(&carried))
        status = sqlite3_bind_double(statement, place, *binary);
    else if (const auto* text = std::get_if<std::string>(&carried))
        status = sqlite3_bind_text64(statement, place, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    else if (const auto* bytes = std::get_if<QByteArray>(&carried))
        status = sqlite3_bind_blob64(statement, place, bytes->constData(), bytes->size(), SQLITE_TRANSIENT);
    if (status != SQLITE_OK)
        return fail(Error::Invalid, sqlite3_errstr(status));
    return {};
}

void Values::give(sqlite3_context* result, const Value& value, int decimals) {
    const Carried carried = carry(value, decimals);
    if (const auto* integer = std::get_if<std::int64_t>(&carried))
        sqlite3_result_int64(result, *integer);
    else if (const auto* binary = std::get_if<double>(&carried))
        sqlite3_result_double(result, *binary);
    else if (const auto* text = std::get_if<std::string>(&carried))
        sqlite3_result_text64(result, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    else if (const auto* bytes = std::get_if<QByteArray>(&carried))
        sqlite3_result_blob64(result, bytes->constData(), bytes->size(), SQLITE_TRANSIENT);
}

void Values::giveBinary(sqlite3_context* result, double number) {
    // `places_` and `wholeDigits_` stay untouched: they describe fixed amounts, while `take`
    // measures a binary field's number by its own size.
    metBinary_ = true;
    sqlite3_result_double(result, number);
}

void Values::giveSum(sqlite3_context* result, Decimal amount, bool ofDoubles) {
    const bool isLong = amount.isValid() && wholeDigitsOf(amount.toDouble()) + placesOf(amount) > binaryDigits;
    // Where `carry` would turn a long sum into text, one that involves binary fields goes out as a
    // double. In the other branch a sum of doubles claims 1 decimal, which keeps a whole total
    // such as 12 from becoming an integer.
    if (ofDoubles && metBinary_ && amount.isValid() && (!metFixed_ || isLong))
        sqlite3_result_double(result, amount.toDouble());
    else
        give(result, amount, ofDoubles ? 1 : 0);
}

Result<Value> Values::take(sqlite3_value* value) const {
    Value plain = plainValue(value);
    if (sqlite3_value_type(value) != SQLITE_FLOAT || !plain.number().isValid() || isBinaryOnly())
        return plain;
    const int wholeDigits = wholeDigitsOf(sqlite3_value_double(value));
    const int soundPlaces = binaryDigits - wholeDigits;
    // Too few sound places do not condemn a result by themselves: after amounts with 2 places,
    // 12345678901234.5 has 1 sound place and shows only 1, so it passes unless a wide number went
    // in too.
    if (soundPlaces < 0 || (soundPlaces < places_ && (metWide_ || plain.number().places() > soundPlaces)))
        return tooLong(plain.toString());
    // A small difference of large amounts carries their noise; a binary field's number has 15 digits of its own,
    // and a product of it keeps them.
    const int kept = metBinary_ ? significantPlaces(sqlite3_value_double(value))
                                : std::min(soundPlaces, std::max(binaryDigits - wholeDigits_, places_));
    // Without binary fields, 1000000.10 - 1000000 arrives as about 0.09999999998. The larger
    // amount had 7 whole digits, so 8 places are kept, which gives 0.10000000, and the next line
    // drops the zeros to leave 0.1.
    const Decimal number = plain.number().rounded(kept);
    return number.rounded(placesOf(number));
}

Values::Carried Values::carry(const Value& value, int decimals) {
    switch (value.type()) {
    case Value::Type::Null:
        return {};
    case Value::Type::Number:
        return carry(value.number(), decimals);
    case Value::Type::Logical:
        return std::int64_t{value.logical()};
    case Value::Type::Bytes:
        return value.bytes();
    default:
        return value.toString().toStdString();
    }
}

Values::Carried Values::carry(Decimal number, int decimals) {
    // Infinity spreads through arithmetic as the invalid number does, and comes back as it.
    if (!number.isValid())
        return HUGE_VAL;
    const int places = placesOf(number);
    // A number that leaves as an integer is not recorded, since it brings no binary noise into the
    // result.
    if (const auto whole = number.toInteger(); whole && places == 0 && decimals == 0)
        return *whole;
    const double binary = number.toDouble();
    const int wholeDigits = wholeDigitsOf(binary);
    metFixed_ = true;
    places_ = std::max(places_, places);
    // 12345678901.5 from a field with 6 decimals counts as 11 + 6 = 17 digits and travels as text.
    // Its places are recorded, but for its whole digits only `metWide_` speaks.
    if (wholeDigits + std::max(places, decimals) > binaryDigits) {
        metWide_ = true;
        return number.toAscii(places);
    }
    wholeDigits_ = std::max(wholeDigits_, wholeDigits);
    // Binary even when it is whole, or `amount / 2` would be a division of integers.
    return binary;
}

} // namespace qn::sqlite
