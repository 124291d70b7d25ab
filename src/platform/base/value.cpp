/*
 * Tests a value for emptiness, writes it as text and orders it against another. The typed getters
 * give an empty value for a type that isn't held, and the order looks at the types first, so
 * contents are compared only within one type.
 */
#include "platform/base/value.h"

#include "platform/base/text.h"

namespace qn {

bool Value::isEmpty() const {
    // No switch is needed: the getters of the types not held give defaults, which pass their
    // tests, so only the held one can make this false.
    return isBlank(text()) && number().isZero() && !date().isValid() && !logical() && bytes().isEmpty() &&
           !dateTime().isValid();
}

QString Value::toString() const {
    switch (type()) {
    case Type::Number:
        return number().toString();
    case Type::Date:
        return date().toString(Qt::ISODate);
    case Type::Logical:
        return logical() ? "T" : "F";
    case Type::DateTime:
        return dateTime().isValid()
                   ? dateTime().toString(dateTime().time().msec() ? "yyyy-MM-dd hh:mm:ss.zzz" : "yyyy-MM-dd hh:mm:ss")
                   : QString{};
    default:
        return text();
    }
}

std::weak_ordering operator<=>(const Value& a, const Value& b) {
    if (a.type() != b.type())
        return a.type() <=> b.type();
    switch (a.type()) {
    case Value::Type::Text:
        return cp950::compare(a.text(), b.text());
    case Value::Type::Number:
        // An invalid number sorts before a valid one, and two invalid ones are equal.
        if (!a.number().isValid() || !b.number().isValid())
            return a.number().isValid() <=> b.number().isValid();
        // For 2 and 1 this is true <=> false, which is greater; equal numbers give false on both
        // sides.
        return (a.number() > b.number()) <=> (a.number() < b.number());
    case Value::Type::Date:
        return a.date().toJulianDay() <=> b.date().toJulianDay();
    case Value::Type::Logical:
        return a.logical() <=> b.logical();
    case Value::Type::DateTime:
        if (!a.dateTime().isValid() || !b.dateTime().isValid())
            return a.dateTime().isValid() <=> b.dateTime().isValid();
        return a.dateTime().toMSecsSinceEpoch() <=> b.dateTime().toMSecsSinceEpoch();
    default:
        return a.bytes().compare(b.bytes()) <=> 0;
    }
}

} // namespace qn
