/*
 * Governs how one entry field shows, reads and limits its text. A format can adopt type, length
 * and mask from a database field; the other methods then go by these. Numbers are checked against
 * the mask as a picture of digits, while texts and dates turn theirs into a Qt input mask.
 */
#include "forms/entry_format.h"

#include "platform/base/text.h"

#include <algorithm>

namespace qn {
namespace {

struct Digits {
    qsizetype whole = 0; ///< the sign takes one of them
    qsizetype decimals = 0;
};

// Counts the places before and after the point, without the commas: "1,234.50" gives 4 and 2. It
// serves typed numbers and pictures alike.
Digits digitsOf(const QString& number) {
    const QString bare = QString{number}.remove(',');
    return {bare.section('.', 0, 0).size(), bare.section('.', 1).size()};
}

// The point takes one place of the width: width 8 with 2 decimals gives "99999.99", which leaves
// five whole places.
QString pictureOf(const Field& field) {
    if (field.type == FieldType::Integer)
        return QString(10, '9');
    QString picture(field.width, '9');
    if (field.decimals > 0 && field.decimals < field.width)
        picture[field.width - field.decimals - 1] = '.';
    return picture;
}

// Unfinished input such as "", "-" or "12." has to pass, or the number could not be typed key by
// key.
bool beginsNumber(const QString& text) {
    const QString digits = text.mid(text.startsWith('-') ? 1 : 0);
    return digits.count('.') <= 1 &&
           std::ranges::all_of(digits, [](QChar c) { return c == '.' || (c >= '0' && c <= '9'); });
}

bool fitsPicture(const QString& number, const QString& picture) {
    const Digits room = picture.isEmpty() ? Digits{18, 8} : digitsOf(picture);
    const Digits typed = digitsOf(number);
    // The last test refuses "12." for a picture without decimals, where counting the decimals
    // alone would let the point in.
    return typed.whole <= room.whole && typed.decimals <= room.decimals && (room.decimals > 0 || !number.contains('.'));
}

QString placeFor(QChar letter) {
    static const QHash<QChar, QString> places{{'9', "0"}, {'#', "#"}, {'A', "a"}, {'N', "n"}, {'X', "x"}, {'!', ">x!"}};
    return places.value(letter, QString{'\\'} + letter);
}

} // namespace

// The type is always taken over, but a length or mask that was set beforehand wins over the
// field's.
void EntryFormat::adopt(const Field& field) {
    type = field.blank().type();
    if (field.type == FieldType::Text && maxBytes == 0)
        maxBytes = field.width;
    if (type == Value::Type::Number && mask.isEmpty())
        mask = pictureOf(field);
}

int EntryFormat::width() const {
    if (type == Value::Type::Date)
        return static_cast<int>(datePattern(dateForm).size());
    // The nine extra places hold " hh:mm:ss".
    if (type == Value::Type::DateTime)
        return static_cast<int>(datePattern(dateForm).size()) + 9;
    if (!mask.isEmpty())
        return static_cast<int>(mask.size());
    return maxBytes > 0 ? maxBytes : 20;
}

QString EntryFormat::show(const Value& value) const {
    switch (value.type()) {
    case Value::Type::Number:
        // Without a mask a number keeps its own decimals.
        return value.number().toString(mask.isEmpty() ? value.number().places() : int(digitsOf(mask).decimals));
    case Value::Type::Date:
        return formatDate(value.date(), dateForm);
    case Value::Type::DateTime:
        return formatMoment(value.dateTime(), dateForm);
    default:
        return trimRight(value.toString());
    }
}

std::optional<Value> EntryFormat::read(const QString& text) const {
    switch (type) {
    case Value::Type::Number:
        return Decimal::leading(text);
    case Value::Type::Date:
        return parseDate(text, dateForm);
    case Value::Type::DateTime:
        return parseMoment(text, dateForm);
    default:
        return trimRight(text);
    }
}

// Answers the text to put in the box, which may differ from what was typed, or nothing to refuse
// it. Full-width "１,２３４．５" comes back as "1234.5".
std::optional<QString> EntryFormat::admit(const QString& text, bool typedAtEnd) const {
    if (type == Value::Type::Number) {
        // An input method in full-width mode sends "１２．５".
        const QString number = trim(text.normalized(QString::NormalizationForm_KC)).remove(',');
        return beginsNumber(number) && fitsPicture(number, mask) ? std::optional{number} : std::nullopt;
    }
    QString typed = upperCase ? text.toUpper() : text;
    if (type != Value::Type::Text || maxBytes == 0 || cp950::width(trimRight(typed)) <= maxBytes)
        return typed;
    // Text too long is cut when typed at the end: with 4 bytes, "發票A" becomes "發票". Elsewhere it
    // is refused, as a cut would drop characters at the end that the user did not touch.
    return typedAtEnd ? std::optional{cp950::left(typed, maxBytes)} : std::nullopt;
}

QString EntryFormat::places() const {
    QString places;
    if (type == Value::Type::Date || type == Value::Type::DateTime) {
        // Pattern letters become digit places and the rest is escaped, so yyyy/MM/dd gives
        // "0000\/00\/00". A number gets no input mask; admit checks it.
        for (const QChar letter : datePattern(dateForm) + (type == Value::Type::DateTime ? " hh:mm:ss" : ""))
            places += placeFor(letter.isLetter() ? '9' : letter);
    } else if (type == Value::Type::Text) {
        for (const QChar letter : mask)
            places += placeFor(letter);
    }
    return places;
}

} // namespace qn
