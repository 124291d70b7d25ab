/*
 * Turns a tag's expression into parts that build keys from values or from records, and accepts
 * only a small set of expressions and filters. The constructor parses once; any failure empties
 * `parts_`, which marks the tag as not evaluable. Each part has a fixed width and sorts by its
 * plain bytes, so joined parts line up. `entry` adds the row number to a key, and `range` builds
 * bounds to compare with such entries. Dependencies are gathered apart from the parsing, so
 * `mayChange` also answers for tags that could not be parsed.
 */
#include "platform/table/tag.h"

#include "platform/base/bytes.h"
#include "platform/base/dates.h"
#include "platform/base/text.h"

#include <QRegularExpression>

#include <algorithm>
#include <bit>
#include <limits>

namespace qn {
namespace {

// The open end of a default `KeyRange` relies on this limit: the longest entry has 240 + 4 = 244
// bytes, fewer than the 256 bytes of 0xFF there.
constexpr int maxKeyWidth = 240;

// Blanks go too, so that `NOT DELETED()` becomes `notdeleted()`, as `parse` lists it.
QString normalised(const QString& expression) {
    return expression.toLower().remove(u' ').remove(u'\t');
}

// Makes the bytes of a double sort as its value. Setting the sign bit puts positive numbers above
// negative ones, and inverting negative ones reverses their order: 1.0 goes from 3FF0... to
// BFF0..., and -1.0 from BFF0... to 400F.... Minus zero is not below 0, so it gets the same key as
// zero.
std::string doubleKey(double number) {
    constexpr std::uint64_t signBit = 1ULL << 63;
    const auto bits = std::bit_cast<std::uint64_t>(number);
    return toBigEndian(number < 0 ? ~bits : bits | signBit, 8);
}

std::string integerKey(Decimal number) {
    using Limits = std::numeric_limits<std::int32_t>;
    // Numbers beyond 32 bits are held at the nearest limit, so that they sort at the ends and do
    // not wrap round. Taking away the minimum makes the key unsigned: -1 gives 7FFFFFFF and 0
    // gives 80000000.
    const Decimal kept = number < Limits::min() ? Limits::min() : number > Limits::max() ? Limits::max() : number;
    return toBigEndian(kept.toInteger().value_or(0) - Limits::min(), 4);
}

/// As STR() prints it: with fewer decimals where the number would not fit with them, stars where it never fits.
std::string printedKey(Decimal number, int width, int decimals) {
    // With width 5 and 2 decimals, 1234 fits only once both decimals are dropped, and becomes "
    // 1234"; 123456 never fits and gives five stars.
    for (int places = decimals; places >= 0; --places)
        if (const std::string digits = number.toAscii(places); std::ssize(digits) <= width)
            return std::string(width - digits.size(), ' ') + digits;
    return std::string(width, '*');
}

std::string bareKey(const Field& field, const Value& value) {
    const Decimal number = value.number().isValid() ? value.number() : 0;
    switch (field.type) {
    case FieldType::Number:
    case FieldType::Float:
        return doubleKey(number.toDouble());
    case FieldType::Integer:
        return integerKey(number);
    case FieldType::Date:
        // An empty date takes the key of 0, below that of any date with a positive Julian day.
        return doubleKey(value.date().isValid() ? static_cast<double>(value.date().toJulianDay()) : 0);
    default:
        // Bytes are taken as a finished sort key; text is converted first. Both are then padded or
        // cut to the field's width.
        std::string key =
            value.type() == Value::Type::Bytes ? value.bytes().toStdString() : field.texts().sortKey(value.text());
        key.resize(field.width, ' ');
        return key;
    }
}

} // namespace

int Tag::Part::width() const {
    if (printedWidth > 0)
        return printedWidth;
    // The key of an empty value is as long as any other: 8 bytes for numbers and dates, 4 for
    // integers.
    if (!isText())
        return static_cast<int>(bareKey(*field, {}).size());
    int width = printedDate ? 8 : field->width;
    // A cut cannot reach past the text it works on: from 3 for 20 bytes of a 10-byte text leaves
    // min(20, 10 - 3 + 1) = 8. A start past the end leaves 0.
    for (const TextStep& step : steps)
        if (!step.upper)
            width = std::clamp(std::min(step.length, width - step.from + 1), 0, width);
    return width;
}

std::string Tag::Part::textKey(std::string bytes) const {
    // The text is filled to its full width before the steps run, so that positions mean the same
    // for short values as for long ones.
    bytes.resize(printedDate ? 8 : field->width, ' ');
    for (const TextStep& step : steps) {
        if (step.upper)
            bytes = field->texts().upper(bytes);
        else
            bytes = std::string{std::string_view{bytes}.substr(std::min<std::size_t>(step.from - 1, bytes.size()),
                                                               static_cast<std::size_t>(step.length))};
    }
    bytes.resize(width(), ' ');
    return bytes;
}

std::string Tag::Part::key(const Value& value) const {
    if (printedWidth > 0)
        return printedKey(value.number().isValid() ? value.number() : 0, printedWidth, printedDecimals);
    if (printedDate)
        return textKey(value.date().isValid() ? toDigits(value.date()).toStdString() : std::string{});
    if (field->type != FieldType::Text)
        return bareKey(*field, value);
    return textKey(value.type() == Value::Type::Bytes ? value.bytes().toStdString()
                                                      : field->texts().sortKey(value.text()));
}

// A range includes `low` but not `high`. The entry with a zero byte added is the smallest string
// above it, so going forward leaves the entry out; going backward, the entry itself serves as
// `high`. The `max` and `min` keep the range from growing.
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

// Works from the outside in: a function around a text parses its argument first and then adds its
// own step, so `upper(substr(f,2,3))` cuts before it converts. Nullable fields are refused.
// `alone` says that the term is the whole expression; only then may a bare number or date field
// stand, since `+` between such fields adds instead of joining.
std::optional<Tag::Part> Tag::parseTerm(const QString& term, bool alone) const {
    static const QRegularExpression printed{R"(^str\((\w+)(?:,([1-9]\d?)(?:,(\d\d?))?)?\)$)"};
    static const QRegularExpression date{R"(^dtos\((\w+)\)$)"};
    static const QRegularExpression upper{R"(^upper\((.+)\)$)"};
    static const QRegularExpression part{R"(^(substr|left)\((.+?),([1-9]\d{0,2})(?:,([1-9]\d{0,2}))?\)$)"};
    const auto fieldOf = [&](const QString& name) -> const Field* {
        const Field* field = structure_.find(name);
        return field && !field->nullable ? field : nullptr;
    };
    const auto isNumeric = [](const Field& field) {
        return field.type == FieldType::Number || field.type == FieldType::Float || field.type == FieldType::Integer;
    };
    if (const QRegularExpressionMatch match = upper.match(term); match.hasMatch()) {
        std::optional<Part> inner = parseTerm(match.captured(1), false);
        if (inner && inner->isText())
            inner->steps.push_back({true});
        return inner && inner->isText() ? inner : std::nullopt;
    }
    if (const QRegularExpressionMatch match = part.match(term); match.hasMatch()) {
        std::optional<Part> inner = parseTerm(match.captured(2), false);
        const bool isLeft = match.captured(1) == "left";
        if (!inner || !inner->isText() || (isLeft == match.hasCaptured(4)))
            return std::nullopt;
        const int from = isLeft ? 1 : match.captured(3).toInt();
        const int length = isLeft ? match.captured(3).toInt() : match.hasCaptured(4) ? match.captured(4).toInt() : 255;
        inner->steps.push_back({false, from, length});
        // A cut that leaves nothing is refused, such as one from 11 in a 10-byte text.
        return inner->width() > 0 ? inner : std::nullopt;
    }
    if (const QRegularExpressionMatch match = printed.match(term); match.hasMatch()) {
        const Field* field = fieldOf(match.captured(1));
        if (!field || !isNumeric(*field))
            return std::nullopt;
        const int width = match.hasCaptured(2) ? match.captured(2).toInt() : 10;
        const int decimals = match.hasCaptured(3) ? match.captured(3).toInt() : 0;
        return decimals < width ? std::optional{Part{field, width, decimals}} : std::nullopt;
    }
    if (const QRegularExpressionMatch match = date.match(term); match.hasMatch()) {
        const Field* field = fieldOf(match.captured(1));
        return field && field->type == FieldType::Date ? std::optional{Part{field, 0, 0, true}} : std::nullopt;
    }
    const Field* field = fieldOf(term);
    if (!field || (field->type != FieldType::Text && !(alone && (isNumeric(*field) || field->type == FieldType::Date))))
        return std::nullopt;
    return Part{field};
}

bool Tag::parse() {
    static const QStringList filters{"", ".not.deleted()", "!deleted()", "notdeleted()"};
    const QStringList terms = normalised(definition_.expression).split(u'+');
    for (const QString& term : terms) {
        std::optional<Part> part = parseTerm(term, terms.size() == 1);
        if (!part)
            return false;
        keyWidth_ += part->width();
        parts_.push_back(std::move(*part));
    }
    // Since only these filters pass, `holds` can take any filter of an evaluable tag to mean live
    // rows only.
    return keyWidth_ > 0 && keyWidth_ <= maxKeyWidth && filters.contains(normalised(definition_.filter));
}

void Tag::findDependencies() {
    // Any other name may be a variable or a function of the program that made the tag, and could read any field.
    static const QStringList harmless{"alltrim", "and",   "bintoc", "day",    "dtoc", "dtos", "empty", "f",    "iif",
                                      "left",    "lower", "ltrim",  "month",  "not",  "or",   "padl",  "padr", "recno",
                                      "right",   "rtrim", "str",    "substr", "t",    "trim", "upper", "val",  "year"};
    static const QRegularExpression word{R"([a-z_\x{80}-\x{FFFF}][\w\x{80}-\x{FFFF}]*)"};
    const QString text = (definition_.expression + u' ' + definition_.filter).toLower();
    // Words inside quotes count as names too, which can only make `mayChange` say yes more often.
    // A field that shares its name with a listed function is taken as a field.
    for (const QRegularExpressionMatch& match : word.globalMatch(text)) {
        const QString name = match.captured();
        dependsOnDeletion_ = dependsOnDeletion_ || name == "deleted";
        if (const Field* field = structure_.find(name))
            dependencies_.push_back(field);
        else if (name != "deleted" && !harmless.contains(name))
            dependsOnAnything_ = true;
    }
    // With no field and no deletion mark to compare, as in `recno()` alone, any difference in the
    // record counts.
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

// Later parts only settle ties in the first. A first part such as `upper(name)` does not count, as
// its order is not that of `name`.
bool Tag::leadsWith(const Field& field) const {
    return isEvaluable() && parts_.front().field->name == field.name && parts_.front().isBare();
}

// The first part decides for the whole key, because a bare number or date is accepted only as the
// single part.
char Tag::fillByte() const {
    return parts_.front().printedWidth > 0 || parts_.front().isText() ? ' ' : '\0';
}

std::string Tag::entry(const Record& record) const {
    std::string entry;
    appendEntry(record, entry);
    return entry;
}

// Text and `DTOS()` parts are built from the stored bytes, without making a value first. These
// must agree with what `key` gives for the same value, or ranges would miss entries. The row
// number, high byte first, keeps equal keys apart and in row order.
void Tag::appendEntry(const Record& record, std::string& entries) const {
    for (const Part& part : parts_) {
        if (part.field->type == FieldType::Text && part.isBare())
            entries += record.raw(*part.field);
        else if (part.isText())
            entries += part.textKey(std::string{record.raw(*part.field)});
        else
            entries += part.key(record.value(*part.field));
    }
    entries += toBigEndian(record.number, 4);
}

// Fewer values than parts give a prefix of the key; surplus values are ignored.
std::string Tag::keyOf(std::span<const Value> values) const {
    std::string key;
    for (std::size_t i = 0; i < std::min(values.size(), parts_.size()); ++i)
        key += parts_[i].key(values[i]);
    return key;
}

// `low` stays a bare prefix, which sorts before every entry that begins with it. `high` is filled
// with 0xFF to one byte more than an entry has: for a 10-byte key, 15 against 14. So entries that
// begin with the upper values stay below it.
KeyRange Tag::range(std::span<const Value> from, std::span<const Value> to) const {
    KeyRange range{keyOf(from), keyOf(to)};
    range.high.resize(keyWidth_ + 5, '\xFF');
    return range;
}

} // namespace qn
