#include "platform/table/tag.h"

#include "platform/base/bytes.h"
#include "platform/base/text.h"

#include <QRegularExpression>

#include <algorithm>
#include <bit>
#include <limits>

namespace qn {
namespace {

constexpr int maxKeyWidth = 240;

QString normalised(const QString& expression) {
    return expression.toLower().remove(u' ').remove(u'\t');
}

std::string doubleKey(double number) {
    constexpr std::uint64_t signBit = 1ULL << 63;
    const auto bits = std::bit_cast<std::uint64_t>(number);
    return toBigEndian(number < 0 ? ~bits : bits | signBit, 8);
}

std::string integerKey(Decimal number) {
    using Limits = std::numeric_limits<std::int32_t>;
    const Decimal kept = number < Limits::min() ? Limits::min() : number > Limits::max() ? Limits::max() : number;
    return toBigEndian(kept.toInteger().value_or(0) - Limits::min(), 4);
}

std::string printedKey(Decimal number, int width) {
    const std::string digits = number.toAscii(0);
    return std::ssize(digits) > width ? std::string(width, '*') : std::string(width - digits.size(), ' ') + digits;
}

std::string partKey(const Field& field, int printedWidth, const Value& value) {
    const Decimal number = value.number().isValid() ? value.number() : 0;
    if (printedWidth > 0)
        return printedKey(number, printedWidth);
    switch (field.type) {
    case FieldType::Number:
    case FieldType::Float:
        return doubleKey(number.toDouble());
    case FieldType::Integer:
        return integerKey(number);
    case FieldType::Date:
        return doubleKey(value.date().isValid() ? static_cast<double>(value.date().toJulianDay()) : 0);
    default:
        std::string key =
            value.type() == Value::Type::Bytes ? value.bytes().toStdString() : cp950::sortKey(value.text());
        key.resize(field.width, ' ');
        return key;
    }
}

} // namespace

KeyRange KeyRange::beyond(const std::string& entry, Direction direction) const {
    if (direction == Direction::Forward)
        return {std::max(low, entry + '\0'), high};
    return {low, std::min(high, entry)};
}

Tag::Tag(TagDefinition definition, const Structure& structure)
    : definition_(std::move(definition)), structure_(structure) {
    if (!parse())
        parts_.clear();
    findDependencies();
}

bool Tag::parse() {
    static const QStringList filters{"", ".not.deleted()", "!deleted()", "notdeleted()"};
    static const QRegularExpression printed{R"(^str\((\w+)(?:,([1-9]\d?)(?:,0)?)?\)$)"};
    const QStringList terms = normalised(definition_.expression).split(u'+');
    for (const QString& term : terms) {
        const QRegularExpressionMatch match = printed.match(term);
        const Field* field = structure_.find(match.hasMatch() ? match.captured(1) : term);
        if (!field || field->nullable)
            return false;
        const bool numeric =
            field->type == FieldType::Number || field->type == FieldType::Float || field->type == FieldType::Integer;
        const bool standsAlone = terms.size() == 1 && (numeric || field->type == FieldType::Date);
        if (match.hasMatch() ? !numeric : field->type != FieldType::Text && !standsAlone)
            return false;
        const int printedWidth = !match.hasMatch() ? 0 : match.hasCaptured(2) ? match.captured(2).toInt() : 10;
        parts_.push_back({field, printedWidth});
        keyWidth_ += static_cast<int>(partKey(*field, printedWidth, {}).size());
    }
    return keyWidth_ > 0 && keyWidth_ <= maxKeyWidth && filters.contains(normalised(definition_.filter));
}

void Tag::findDependencies() {
    // Any other name may be a variable or a function of the program that made the tag, and could read any field.
    static const QStringList harmless{"alltrim", "and",   "bintoc", "day",    "dtoc", "dtos", "empty", "f",    "iif",
                                      "left",    "lower", "ltrim",  "month",  "not",  "or",   "padl",  "padr", "recno",
                                      "right",   "rtrim", "str",    "substr", "t",    "trim", "upper", "val",  "year"};
    static const QRegularExpression word{R"([a-z_\x{80}-\x{FFFF}][\w\x{80}-\x{FFFF}]*)"};
    const QString text = (definition_.expression + u' ' + definition_.filter).toLower();
    for (const QRegularExpressionMatch& match : word.globalMatch(text)) {
        const QString name = match.captured();
        dependsOnDeletion_ = dependsOnDeletion_ || name == "deleted";
        if (const Field* field = structure_.find(name))
            dependencies_.push_back(field);
        else if (name != "deleted" && !harmless.contains(name))
            dependsOnAnything_ = true;
    }
    dependsOnAnything_ = dependsOnAnything_ || (dependencies_.empty() && !dependsOnDeletion_);
}

bool Tag::mayChange(const Record& before, const Record& after) const {
    if (dependsOnAnything_)
        return before.bytes != after.bytes;
    const auto changed = [&](const Field* field) {
        return before.raw(*field) != after.raw(*field) || before.isNull(*field) != after.isNull(*field);
    };
    return (dependsOnDeletion_ && before.isDeleted() != after.isDeleted()) ||
           std::ranges::any_of(dependencies_, changed);
}

std::vector<const Field*> Tag::fields() const {
    std::vector<const Field*> fields;
    std::ranges::transform(parts_, std::back_inserter(fields), &Part::field);
    return fields;
}

bool Tag::leadsWith(const Field& field) const {
    return isEvaluable() && parts_.front().field->name == field.name && parts_.front().printedWidth == 0;
}

char Tag::fillByte() const {
    return parts_.front().printedWidth > 0 || parts_.front().field->type == FieldType::Text ? ' ' : '\0';
}

std::string Tag::entry(const Record& record) const {
    std::string entry;
    appendEntry(record, entry);
    return entry;
}

void Tag::appendEntry(const Record& record, std::string& entries) const {
    for (const auto& [field, printedWidth] : parts_) {
        if (field->type == FieldType::Text)
            entries += record.raw(*field);
        else
            entries += partKey(*field, printedWidth, record.value(*field));
    }
    entries += toBigEndian(record.number, 4);
}

std::string Tag::keyOf(std::span<const Value> values) const {
    std::string key;
    for (std::size_t i = 0; i < std::min(values.size(), parts_.size()); ++i)
        key += partKey(*parts_[i].field, parts_[i].printedWidth, values[i]);
    return key;
}

KeyRange Tag::range(std::span<const Value> from, std::span<const Value> to) const {
    KeyRange range{keyOf(from), keyOf(to)};
    range.high.resize(keyWidth_ + 5, '\xFF');
    return range;
}

} // namespace qn
