#pragma once

#include "platform/table/structure.h"

struct sqlite3_context;
struct sqlite3_stmt;
struct sqlite3_value;

namespace qn::sqlite {

/// Whether the field can hold numbers that SQLite cannot; those travel as texts.
bool isWide(const Field& field);
/// Refuses a statement that spells out a number whose last digits SQLite would drop.
Result<> checkLiterals(const QString& statement);
/// The value as the field's type has it, when it has that meaning at all: '2024-05-17' as a date, '1.5' as a number.
std::optional<Value> asTypeOf(const Field& field, const Value& value);
/// A binary number is read as the shortest decimal that gives it, with no regard to where it came from.
Value plainValue(sqlite3_value* value);
/// A binary field's number as it is: the shortest decimal that gives it, or beyond a decimal's range its text,
/// as "1e+300".
Value doubleValue(double number);

/// Carries the values of one statement into SQLite and out of it.
///
/// SQLite computes with 64-bit integers and binary numbers, and the latter are good for 15 digits. This remembers
/// how large and how fine the amounts were that went in, and so knows which digits of a result are noise.
class Values {
public:
    Result<> bind(sqlite3_stmt* statement, int place, const Value& value);
    /// `decimals` are those of the value's field.
    void give(sqlite3_context* result, const Value& value, int decimals = 0);
    /// The value of a binary field, which is a double already and has no digits beyond its own to lose.
    void giveBinary(sqlite3_context* result, double number);
    /// A sum, exact as long as it holds no binary field's digits beyond those that a double keeps.
    void giveSum(sqlite3_context* result, Decimal amount, bool ofDoubles);
    /// Whether every number that went in as a double was a binary field's, so that a double coming out is sound as
    /// it stands.
    bool isBinaryOnly() const { return metBinary_ && !metFixed_; }
    /// Refuses a number that has lost digits.
    Result<Value> take(sqlite3_value* value) const;

private:
    using Carried = std::variant<std::monostate, std::int64_t, double, std::string, QByteArray>;

    Carried carry(const Value& value, int decimals);
    Carried carry(Decimal number, int decimals);

    int wholeDigits_ = 0;
    int places_ = 0;
    bool metWide_ = false;
    bool metBinary_ = false;
    bool metFixed_ = false;
};

} // namespace qn::sqlite
