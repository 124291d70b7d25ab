/*
 * Gives a SQLite connection its orders for texts and numbers, and replaces the built-in sum,
 * total, avg and round by versions that calculate in decimals. The functions reach `Values`
 * through SQLite's user data, so that object must live as long as they can be called. A running
 * sum lies in SQLite's aggregate memory, where `addToSum` updates it and the functions that give
 * results only read it.
 */
#include "platform/sql/sqlite/functions.h"

#include "platform/base/text.h"
#include "platform/base/tr.h"
#include "platform/sql/sqlite/values.h"

#include <sqlite3.h>

#include <cstring>

namespace qn::sqlite {
namespace {

struct FunctionsTexts {
    Q_DECLARE_TR_FUNCTIONS(FunctionsTexts)
};

int sign(std::weak_ordering order) {
    return (order > 0) - (order < 0);
}

int compareTexts(void* /*unused*/, int sizeA, const void* a, int sizeB, const void* b) {
    const auto* left = static_cast<const char*>(a);
    const auto* right = static_cast<const char*>(b);
    for (int i = 0; i < std::max(sizeA, sizeB); ++i) {
        // The shorter text is continued with blanks, so 'ab' equals 'ab  '.
        const unsigned char x = i < sizeA ? left[i] : ' ';
        const unsigned char y = i < sizeB ? right[i] : ' ';
        if (x == y)
            continue;
        // A byte below 0x80 is a whole character in UTF-8, and the bytes decide: 'A' (65) comes
        // before 'b' (98). Two other characters need the order of the code page, which UTF-8 bytes
        // do not follow.
        if (x < 0x80 || y < 0x80)
            return x - y;
        // Characters that the code page lacks may share their place in its order, and still differ.
        const int order = sign(cp950::compare(QString::fromUtf8(left, sizeA), QString::fromUtf8(right, sizeB)));
        return order != 0 ? order : x - y;
    }
    return 0;
}

int compareNumbers(void* /*unused*/, int sizeA, const void* a, int sizeB, const void* b) {
    const auto read = [](const void* text, int size) -> Value {
        return Decimal::parse(std::string_view(static_cast<const char*>(text), size)).value_or(Decimal::invalid());
    };
    return sign(read(a, sizeA) <=> read(b, sizeB));
}

Values& valuesOf(sqlite3_context* call) {
    return *static_cast<Values*>(sqlite3_user_data(call));
}

/// None for a null, and after a failure, which has then ended the statement.
std::optional<Decimal> numberFrom(sqlite3_context* call, sqlite3_value* argument) {
    const Result<Value> value = valuesOf(call).take(argument);
    if (value && value->isNull())
        return {};
    if (value && value->type() == Value::Type::Number)
        return value->number();
    const std::optional<Decimal> number = value ? Decimal::parse(value->text()) : std::nullopt;
    if (!number)
        sqlite3_result_error(call,
                             qUtf8Printable(value ? FunctionsTexts::tr("'%1' is not a number").arg(value->text())
                                                  : value.error().message),
                             -1);
    return number;
}

struct Sum {
    Decimal amount;
    std::int64_t count = 0;
    bool isBinary = false;
};

// SQLite hands out zeroed memory that is aligned for 8 bytes only, so a sum is copied out and in.
Sum sumOf(sqlite3_context* call) {
    Sum sum;
    // The first call gets zeroed memory, which stands for a sum of 0 over no rows. `Sum` must
    // therefore stay a type that can be copied by its bytes and whose zero bytes mean just that.
    if (const void* kept = sqlite3_aggregate_context(call, sizeof sum))
        std::memcpy(&sum, kept, sizeof sum);
    return sum;
}

// With 1 it adds a row, with -1 it takes out one that leaves a window's frame. Nulls are neither
// added nor counted.
template <int Times>
void addToSum(sqlite3_context* call, int /*count*/, sqlite3_value** arguments) {
    const std::optional<Decimal> number = numberFrom(call, arguments[0]);
    if (!number)
        return;
    Sum sum = sumOf(call);
    sum.amount += Times > 0 ? *number : -*number;
    sum.count += Times;
    sum.isBinary |= sqlite3_value_type(arguments[0]) == SQLITE_FLOAT;
    if (void* kept = sqlite3_aggregate_context(call, sizeof sum))
        std::memcpy(kept, &sum, sizeof sum);
    else
        sqlite3_result_error_nomem(call);
}

void giveTotal(sqlite3_context* call) {
    const Sum sum = sumOf(call);
    valuesOf(call).giveSum(call, sum.amount, sum.isBinary);
}

void giveSum(sqlite3_context* call) {
    // Without a result set, SQLite gives null. So `sum` over no numbers is null, while `total` is
    // 0.
    if (sumOf(call).count > 0)
        giveTotal(call);
}

void giveAverage(sqlite3_context* call) {
    const Sum sum = sumOf(call);
    if (sum.count == 0)
        return;
    if (!sum.amount.isValid())
        sqlite3_result_double(call, HUGE_VAL);
    else if (sum.isBinary && valuesOf(call).isBinaryOnly())
        sqlite3_result_double(call, sum.amount.toDouble() / static_cast<double>(sum.count));
    else
        sqlite3_result_double(call, sum.amount.dividedBy(sum.count, 15).toDouble());
}

void giveRounded(sqlite3_context* call, int count, sqlite3_value** arguments) {
    // Without a second argument it rounds to 0 places; 100 is cut to 30.
    const int places = count > 1 ? std::clamp(sqlite3_value_int(arguments[1]), -30, 30) : 0;
    if (const std::optional<Decimal> number = numberFrom(call, arguments[0]))
        valuesOf(call).give(call, number->rounded(places), 1);
}

} // namespace

void addFunctions(sqlite3* connection, Values& values) {
    sqlite3_create_collation(connection, textOrder, SQLITE_UTF8, nullptr, compareTexts);
    sqlite3_create_collation(connection, numberOrder, SQLITE_UTF8, nullptr, compareNumbers);

    // The same function serves as final and as current value, which works because it leaves the
    // sum untouched. The last one, `addToSum<-1>`, is the inverse that moving windows need.
    for (const auto& [name, give] : {std::pair{"sum", &giveSum}, {"total", &giveTotal}, {"avg", &giveAverage}})
        sqlite3_create_window_function(connection, name, 1, SQLITE_UTF8, &values, addToSum<1>, give, give, addToSum<-1>,
                                       nullptr);
    // SQLite tells functions apart by their number of arguments too, so both forms of `round` must
    // be replaced.
    for (const int arguments : {1, 2})
        sqlite3_create_function(connection, "round", arguments, SQLITE_UTF8, &values, giveRounded, nullptr, nullptr);
}

} // namespace qn::sqlite
