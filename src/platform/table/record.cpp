/*
 * Translates between the raw bytes of a table row and typed values. Reading goes through
 * `Record::value`, which checks the null flag and then decodes by field type; writing goes through
 * `Record::put`, which sets the flag and lays down what `encode` returns. Memo fields hold just a
 * block number here, handled by `memoBlock` and `putMemoBlock`. Numbers that cannot be read become
 * the invalid `Decimal`, so that they are not mistaken for 0.
 */
#include "platform/table/record.h"

#include "platform/base/bytes.h"
#include "platform/base/code_page.h"
#include "platform/base/dates.h"
#include "platform/base/text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>

namespace qn {
namespace {

/// Some programs fill fields with zero bytes.
std::string_view withoutFill(std::string_view bytes) {
    while (!bytes.empty() && (bytes.back() == ' ' || bytes.back() == '\0'))
        bytes.remove_suffix(1);
    return bytes;
}

/// A Julian day number, as `QDate` counts it, and the milliseconds since midnight; empty when both are 0 or blank.
QDateTime momentFrom(std::string_view bytes) {
    if (withoutFill(bytes).empty())
        return {};
    const auto day = static_cast<std::int32_t>(littleEndian(bytes, 0, 4));
    const auto milliseconds = static_cast<std::int32_t>(littleEndian(bytes, 4, 4));
    if (day == 0 && milliseconds == 0)
        return {};
    // Adding the milliseconds to midnight lets a count beyond the day carry over: 86400000 gives
    // midnight of the next day, where a `QTime` made from it would be invalid.
    return QDateTime{QDate::fromJulianDay(day), QTime::fromMSecsSinceStartOfDay(0), Qt::UTC}.addMSecs(milliseconds);
}

// An invalid moment becomes eight zero bytes, which `momentFrom` reads back as empty.
std::string momentBytes(const QDateTime& moment) {
    if (!moment.isValid())
        return std::string(8, '\0');
    return toLittleEndian(static_cast<std::uint32_t>(moment.date().toJulianDay()), 4) +
           toLittleEndian(static_cast<std::uint32_t>(moment.time().msecsSinceStartOfDay()), 4);
}

/// The shortest decimal that reads back as the same binary number.
Decimal shortestDecimal(double number) {
    // Room enough for any double in shortest form; -2.2250738585072014e-308 takes 24 characters.
    std::array<char, 32> text{};
    const char* end = std::to_chars(text.begin(), text.end(), number).ptr;
    return Decimal::parse(std::string_view{text.data(), end}).value_or(Decimal::invalid());
}

// A text one character too wide gives up its first zero: "-0.5" in width 3 becomes "-.5". Callers
// must pass nothing wider, and nothing too wide whose first zero is a significant digit.
std::string rightAligned(std::string text, int width) {
    if (std::ssize(text) > width)
        text.erase(text.find('0'), 1);
    return std::string(width - text.size(), ' ') + text;
}

// Expects a value already fitted to the field. Text forms may come back shorter than the field, as
// a null number does with an empty string; `put` pads them.
std::string encode(const Field& field, const Value& value) {
    switch (field.type) {
    case FieldType::Text:
        if (value.type() == Value::Type::Bytes)
            return std::string{field.texts().left(value.bytes().toStdString(), field.width)};
        return field.texts().sortKey(value.text());
    case FieldType::Number:
    case FieldType::Float:
        return value.isNull() ? std::string{} : rightAligned(value.number().toAscii(field.decimals), field.width);
    case FieldType::Integer:
        return toLittleEndian(value.integer(), 4);
    case FieldType::Currency:
        // Stored as a whole number of ten-thousandths: 12.5 becomes 125000, and `Record::decimal`
        // shifts it back.
        return toLittleEndian(value.number().shifted(4).toInteger().value_or(0), 8);
    case FieldType::Double:
        return toLittleEndian(std::bit_cast<std::uint64_t>(value.number().toDouble()), 8);
    case FieldType::DateTime:
        return momentBytes(value.dateTime());
    case FieldType::Date:
        return toDigits(value.date()).toStdString();
    case FieldType::Logical:
        return value.isNull() ? " " : value.logical() ? "T" : "F";
    default:
        return value.bytes().toStdString();
    }
}

} // namespace

// Makes the same `sortKey` call as `encode`, so the bytes equal those that `put` stores, before
// padding.
Value inCodePageOf(const Field& field, const Value& fitted) {
    if (fitted.type() != Value::Type::Text)
        return fitted;
    return QByteArray::fromStdString(field.texts().sortKey(fitted.text()));
}

bool Record::isNull(const Field& field) const {
    // `nullPosition` counts bits from the start of the record, not from the flag field: position
    // 83 is bit 3 of byte 10.
    return field.nullable && (bytes[field.nullPosition / 8] >> (field.nullPosition % 8) & 1) != 0;
}

QString Record::text(const Field& field) const {
    return trimRight(field.texts().decode(withoutFill(raw(field))));
}

Decimal Record::decimal(const Field& field) const {
    // The casts to signed types matter: four bytes of 0xFF must read as -1, not as 4294967295.
    if (field.type == FieldType::Integer)
        return static_cast<std::int32_t>(littleEndian(bytes, field.offset, 4));
    if (field.type == FieldType::Currency)
        return Decimal{static_cast<std::int64_t>(littleEndian(bytes, field.offset, 8))}.shifted(-4);
    if (field.type == FieldType::Double) {
        const double number = binary(field);
        // Infinities and NaN have no decimal form and give the invalid number; `binary` still
        // returns them.
        return std::isfinite(number) ? shortestDecimal(number) : Decimal::invalid();
    }
    const std::string_view digits = withoutFill(raw(field));
    return digits.empty() ? Decimal{} : Decimal::parse(digits).value_or(Decimal::invalid());
}

double Record::binary(const Field& field) const {
    return std::bit_cast<double>(littleEndian(bytes, field.offset, 8));
}

QDate Record::date(const Field& field) const {
    return dateFromDigits(raw(field));
}

Value Record::value(const Field& field) const {
    // Must come first, since the bytes of a null field may look like an ordinary value.
    if (isNull(field))
        return {};
    switch (field.type) {
    case FieldType::Text:
        return text(field);
    case FieldType::Number:
    case FieldType::Integer:
    case FieldType::Float:
    case FieldType::Currency:
    case FieldType::Double:
        return decimal(field);
    case FieldType::Date:
        return date(field);
    case FieldType::DateTime:
        return momentFrom(raw(field));
    case FieldType::Logical:
        // '?' is the engines' "not yet known", which they read as null.
        if (bytes[field.offset] == '?')
            return {};
        // Anything else, a blank included, reads as false.
        return std::string_view{"TtYy"}.contains(bytes[field.offset]);
    default:
        return field.isInMemoFile() ? field.blank() : QByteArray{&bytes[field.offset], field.width};
    }
}

std::uint32_t Record::memoBlock(const Field& field) const {
    // Four-byte fields hold a binary number, wider ones digits. Four spaces mean no memo; read as
    // binary they would be block 538976288.
    if (field.width == 4)
        return raw(field) == "    " ? 0 : littleEndian(bytes, field.offset, 4);
    // A garbled number must not pass for "no memo".
    return decimal(field).toInteger().value_or(UINT32_MAX);
}

// Overwrites bytes in place without a bounds check, so `bytes` must already have the full length
// of a record.
void Record::put(const Field& field, const Value& fitted) {
    if (field.nullable) {
        const int bit = 1 << (field.nullPosition % 8);
        char& flags = bytes[field.nullPosition / 8];
        // A value that is not null clears the flag, or the field would go on reading as null.
        flags = static_cast<char>(fitted.isNull() ? flags | bit : flags & ~bit);
    }
    if (field.isInMemoFile())
        return;
    std::string encoded = encode(field, fitted);
    // Pads with spaces and also cuts, so an encoding of the wrong length cannot spill into the
    // next field.
    encoded.resize(field.width, ' ');
    std::ranges::copy(encoded, bytes.begin() + field.offset);
}

// Block 0 means no memo: four zero bytes in a binary field, blanks in a text one. `memoBlock`
// reads both as 0. Block 57 in width 10 is eight spaces and "57".
void Record::putMemoBlock(const Field& field, std::uint32_t block) {
    const std::string encoded =
        field.width == 4 ? toLittleEndian(block, 4) : rightAligned(block ? std::to_string(block) : "", field.width);
    std::ranges::copy(encoded, bytes.begin() + field.offset);
}

} // namespace qn
