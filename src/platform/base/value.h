#pragma once

#include "platform/base/decimal.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <compare>
#include <variant>

namespace qn {

/// What a field, a parameter or a public variable holds.
class Value {
public:
    enum class Type { Null, Text, Number, Date, Logical, Bytes, DateTime };

    Value() = default;
    Value(QString text) : held_(std::move(text)) {}
    Value(const char* text) : held_(QString{text}) {}
    Value(Decimal number) : held_(number) {}
    template <std::integral Integer>
    Value(Integer number) : held_(Decimal{number}) {}
    Value(QDate date) : held_(date) {}
    Value(bool logical) : held_(logical) {}
    Value(QByteArray bytes) : held_(std::move(bytes)) {}
    /// A moment of the calendar, without a time zone: it is kept in UTC, where every moment exists once.
    Value(QDateTime moment) : held_(moment) {}
    Value(double) = delete;
    Value(char) = delete;

    Type type() const { return static_cast<Type>(held_.index()); }
    bool isNull() const { return type() == Type::Null; }
    /// Null, a blank text, 0, the empty date or moment, false, or no bytes.
    bool isEmpty() const;

    // Each gives the empty value of its type when another type is held; none converts.
    QString text() const { return as<QString>(); }
    Decimal number() const { return as<Decimal>(); }
    QDate date() const { return as<QDate>(); }
    bool logical() const { return as<bool>(); }
    QByteArray bytes() const { return as<QByteArray>(); }
    QDateTime dateTime() const { return as<QDateTime>(); }
    /// The whole part of the number; 0 when there is none.
    std::int64_t integer() const { return number().toInteger().value_or(0); }

    /// For messages and exports: a date as yyyy-mm-dd, a moment as yyyy-mm-dd hh:mm:ss (and .zzz when it has
    /// milliseconds), a logical as T or F, null and bytes as nothing.
    QString toString() const;

    /// The order of keys: texts by their code page 950 bytes, trailing blanks aside; unlike types as in `Type`.
    friend std::weak_ordering operator<=>(const Value& a, const Value& b);
    friend bool operator==(const Value& a, const Value& b) { return (a <=> b) == 0; }

private:
    template <typename T>
    T as() const {
        const T* value = std::get_if<T>(&held_);
        return value ? *value : T{};
    }

    std::variant<std::monostate, QString, Decimal, QDate, bool, QByteArray, QDateTime> held_;
};

} // namespace qn
