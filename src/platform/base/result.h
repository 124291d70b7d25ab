#pragma once

#include <QString>

#include <expected>
#include <type_traits>
#include <utility>

namespace qn {

/// A failure caused by the user's data or the machine. The message names the file, table or key, and the reason.
struct Error {
    enum Kind {
        Failed,    ///< the machine refused: disk, permission, network
        Missing,   ///< no such file, table, field or tag
        Busy,      ///< someone else holds the file or the lock; trying again may help
        Damaged,   ///< a file does not follow its format
        Invalid,   ///< a value or a request that cannot be accepted
        Duplicate, ///< a candidate key is taken
        Conflict,  ///< someone else changed the row since it was read
    };

    Kind kind = Failed;
    QString message;
    /// The user has been told in a box of its own; whoever reports failures says it no further.
    bool shown = false;
};

template <typename T = void>
class [[nodiscard]] Result : public std::expected<T, Error> {
public:
    using std::expected<T, Error>::expected;
};

inline std::unexpected<Error> fail(Error::Kind kind, QString message) {
    return std::unexpected(Error{kind, std::move(message)});
}

inline std::unexpected<Error> fail(Error error) {
    return std::unexpected(std::move(error));
}

/// Passes a failure on with the name of the file, table or key that it concerns in front.
std::unexpected<Error> fail(const QString& subject, const Error& cause);

/// Says that a failure is of no consequence here.
template <typename T>
void ignore(const Result<T>& /*result*/) {}

template <typename T>
T takeValue(Result<T>& result) {
    if constexpr (!std::is_void_v<T>)
        return std::move(*result);
}

} // namespace qn

#define QN_JOIN_(a, b) a##b
#define QN_JOIN(a, b) QN_JOIN_(a, b)
// NOLINTBEGIN(bugprone-macro-parentheses)
#define QN_TRY(name, ...)                                                                                              \
    ({                                                                                                                 \
        auto name = (__VA_ARGS__);                                                                                     \
        if (!name) [[unlikely]]                                                                                        \
            return ::qn::fail(std::move(name).error());                                                                \
        ::qn::takeValue(name);                                                                                         \
    })
// NOLINTEND(bugprone-macro-parentheses)

/// The value of a Result; on failure the enclosing function returns the error.
/// Keep it out of braced initialisers, where g++ 12 leaks the members already built.
#define TRY(...) QN_TRY(QN_JOIN(tried, __COUNTER__), __VA_ARGS__)
