#include "platform/table/record.h"

#include "platform/base/bytes.h"
#include "platform/base/dates.h"
#include "platform/base/text.h"

#include <algorithm>

namespace qn {
namespace {

/// Some programs fill fields with zero bytes.
std::string_view withoutFill(std::string_view bytes) {
    while (!bytes.empty() && (bytes.back() == ' ' || bytes.back() == '\0'))
        bytes.remove_suffix(1);
    return bytes;
}

std::string rightAligned(std::string text, int width) {
    if (std::ssize(text) > width)
        text.erase(text.find('0'), 1);
    return std::string(width - text.size(), ' ') + text;
}

std::string encode(const Field& field, const Value& value) {
    switch (field.type) {
    case FieldType::Text:
        if (value.type() == Value::Type::Bytes)
            return std::string{cp950::left(value.bytes().toStdString(), field.width)};
        return cp950::sortKey(value.text());
    case FieldType::Number:
        return value.isNull() ? std::string{} : rightAligned(value.number().toAscii(field.decimals), field.width);
    case FieldType::Integer:
        return toLittleEndian(value.integer(), 4);
    case FieldType::Date:
        return toDigits(value.date()).toStdString();
    case FieldType::Logical:
        return value.isNull() ? " " : value.logical() ? "T" : "F";
    default:
        return value.bytes().toStdString();
    }
}

} // namespace

bool Record::isNull(const Field& field) const {
    return field.nullable && (bytes[field.nullPosition / 8] >> (field.nullPosition % 8) & 1) != 0;
}

QString Record::text(const Field& field) const {
    return trimRight(cp950::decode(withoutFill(raw(field))));
}

Decimal Record::decimal(const Field& field) const {
    if (field.type == FieldType::Integer)
        return static_cast<std::int32_t>(littleEndian(bytes, field.offset, 4));
    const std::string_view digits = withoutFill(raw(field));
    return digits.empty() ? Decimal{} : Decimal::parse(digits).value_or(Decimal::invalid());
}

QDate Record::date(const Field& field) const {
    return dateFromDigits(raw(field));
}

Value Record::value(const Field& field) const {
    if (isNull(field))
        return {};
    switch (field.type) {
    case FieldType::Text:
        return text(field);
    case FieldType::Number:
    case FieldType::Integer:
        return decimal(field);
    case FieldType::Date:
        return date(field);
    case FieldType::Logical:
        return std::string_view{"TtYy"}.contains(bytes[field.offset]);
    default:
        return field.isInMemoFile() ? field.blank() : QByteArray{&bytes[field.offset], field.width};
    }
}

std::uint32_t Record::memoBlock(const Field& field) const {
    if (field.width == 4)
        return raw(field) == "    " ? 0 : littleEndian(bytes, field.offset, 4);
    // A garbled number must not pass for "no memo".
    return decimal(field).toInteger().value_or(UINT32_MAX);
}

void Record::put(const Field& field, const Value& fitted) {
    if (field.nullable) {
        const int bit = 1 << (field.nullPosition % 8);
        char& flags = bytes[field.nullPosition / 8];
        flags = static_cast<char>(fitted.isNull() ? flags | bit : flags & ~bit);
    }
    if (field.isInMemoFile())
        return;
    std::string encoded = encode(field, fitted);
    encoded.resize(field.width, ' ');
    std::ranges::copy(encoded, bytes.begin() + field.offset);
}

void Record::putMemoBlock(const Field& field, std::uint32_t block) {
    const std::string encoded =
        field.width == 4 ? toLittleEndian(block, 4) : rightAligned(block ? std::to_string(block) : "", field.width);
    std::ranges::copy(encoded, bytes.begin() + field.offset);
}

} // namespace qn
