#pragma once

#include "platform/base/result.h"
#include "platform/base/value.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <source_location>
#include <stdexcept>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << testing::PrintToString(bytes.toStdString());
}

inline void PrintTo(QDate date, std::ostream* out) {
    PrintTo(date.toString(Qt::ISODate), out);
}

namespace qn {

#if defined(__SANITIZE_ADDRESS__)
#define QN_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QN_ADDRESS_SANITIZER 1
#endif
#endif

/// Whether this build runs under the address sanitizer. It reserves terabytes of address space for its shadow memory
/// as a program starts, so a program under a cap on its address space (`prlimit --as`, RLIMIT_AS) fails.
#ifdef QN_ADDRESS_SANITIZER
inline constexpr bool underAddressSanitizer = true;
#else
inline constexpr bool underAddressSanitizer = false;
#endif

/// Why a test that caps the address space is skipped under the address sanitizer.
inline constexpr const char* addressCapSkipped =
    "the address sanitizer takes terabytes of address space for its shadow memory, more than any cap on it leaves";

inline void PrintTo(Decimal number, std::ostream* out) {
    *out << number.toString().toStdString();
}

inline void PrintTo(const Value& value, std::ostream* out) {
    ::PrintTo(value.isNull() ? "(null)" : value.toString(), out);
}

/// The value of a result; a failure ends the test with its message.
template <typename T>
T must(Result<T> result, std::source_location place = std::source_location::current()) {
    if (!result)
        throw std::runtime_error{std::string{place.file_name()} + ':' + std::to_string(place.line()) + ": " +
                                 result.error().message.toStdString()};
    return takeValue(result);
}

/// For EXPECT_TRUE: the result is a failure of this kind whose message holds this text.
template <typename T>
testing::AssertionResult failed(const Result<T>& result, Error::Kind kind, const QString& naming = {}) {
    if (result)
        return testing::AssertionFailure() << "it succeeded";
    if (result.error().kind != kind || !result.error().message.contains(naming, Qt::CaseInsensitive))
        return testing::AssertionFailure()
               << "kind " << result.error().kind << ": " << result.error().message.toStdString();
    return testing::AssertionSuccess();
}

} // namespace qn
