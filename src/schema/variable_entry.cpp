/*
 * Converts a variable to editable text and the typed text back to a value of the same type. A name
 * that belongs to a `Mark` is treated as a string of single-character settings, whose secret
 * positions are masked on the way out and restored on the way in.
 */
#include "schema/variable_entry.h"

#include "core/secrets.h"
#include "core/settings.h"
#include "platform/base/text.h"

namespace qn {
namespace {

constexpr QChar mask = u'*';

// Only the given name is lowered, so it matches whatever its case as long as `variableOf` answers
// in lower case.
std::optional<Mark> markHeldBy(const QString& variable) {
    for (int i = 0; i <= std::to_underlying(Mark::J); ++i)
        if (variableOf(Mark{i}) == variable.toLower())
            return Mark{i};
    return {};
}

// Dots, blanks and case do not count: ".t." and " Y " are true, while "true" is no answer.
std::optional<bool> parseLogical(const QString& typed) {
    const QString letter = trim(typed).remove(u'.').toUpper();
    if (letter == "T" || letter == "Y")
        return true;
    if (letter == "F" || letter == "N")
        return false;
    return {};
}

} // namespace

VariableEntry::VariableEntry(const QString& name, Value value, DateForm dateForm)
    : value_(std::move(value)), dateForm_(dateForm), secret_(isSecret(name)), mark_(markHeldBy(name)) {}

ConsoleEntry VariableEntry::entry(const QString& prompt) const {
    return {.name = "value",
            .prompt = prompt,
            .text = shownText(),
            .columns = 30,
            .style = secret_ ? ConsoleEntry::Concealed
                     : mark_ ? ConsoleEntry::Overtyped
                             : ConsoleEntry::Plain,
            .accepts = [this](const QString& typed) { return valueOf(typed).has_value(); }};
}

std::optional<Value> VariableEntry::valueOf(const QString& typed) const {
    // A character more or less would shift every later setting.
    if (mark_)
        return typed.size() == value_.text().size() ? std::optional{unmasked(typed)} : std::nullopt;
    switch (value_.type()) {
    case Value::Type::Number:
        return Decimal::parse(typed);
    case Value::Type::Date:
        return parseDate(typed, dateForm_);
    case Value::Type::Logical:
        return parseLogical(typed);
    default:
        return trim(typed);
    }
}

QString VariableEntry::shownText() const {
    if (!mark_)
        return value_.type() == Value::Type::Date ? formatDate(value_.date(), dateForm_) : trim(value_.toString());
    // Positions are counted from 1, the string's characters from 0.
    QString text = value_.text();
    for (int i = 0; i < text.size(); ++i)
        if (isSecret(Switch{*mark_, i + 1}))
            text[i] = mask;
    return text;
}

// If "A7B" has a secret second position, it is shown as "A*B": typing "C*B" gives "C7B", and "C9B"
// stays as typed. The text must be as long as the old one, which `valueOf` checks first.
QString VariableEntry::unmasked(QString text) const {
    const QString old = value_.text();
    for (int i = 0; i < text.size(); ++i)
        if (text[i] == mask && isSecret(Switch{*mark_, i + 1}))
            text[i] = old[i];
    return text;
}

} // namespace qn
