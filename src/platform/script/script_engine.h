#pragma once

#include "platform/table/row.h"

#include <chrono>
#include <cstdint>
#include <functional>

class QObject;

namespace qn {

class Paths;

/// The real path of the script `prg/NAME.js`, when it exists. A name that is not plain is refused.
Result<std::optional<QString>> findScript(const Paths& paths, const QString& name);
/// The size that no real script of `prg/` reaches: a larger one is refused unread.
inline constexpr std::int64_t largestScript = 16 << 20;

struct SyntaxError {
    int line = 0;
    QString message;
};

/// Runs JavaScript: the programs of `prg`, and the expressions of properties, lists and reports. A script reaches
/// nothing but what it is handed here. Making an engine takes milliseconds; an evaluation, microseconds.
///
/// A date is a `Date` at its local midnight (the empty one is invalid), and so is a moment of a date-time field, at
/// its time of the local clock; a `Date` that comes back with a time of day other than midnight is such a moment.
/// Script numbers are binary and come back rounded to 15 digits, so sum money outside; an expression that is just a
/// field's name gives its value exactly.
class ScriptEngine {
public:
    /// A failure is thrown in the script.
    using Function = std::function<Result<Value>(const std::vector<Value>& arguments)>;

    ScriptEngine();
    ~ScriptEngine();

    /// The script can read and set the object's properties, call its slots, and reach the objects below it by their
    /// names in any case: `ooKey.getkey1.text1.text = "A"`. The object stays the caller's.
    void expose(const QString& name, QObject* object);
    void define(const QString& name, Function function);
    void setVariable(const QString& name, const Value& value);
    /// Null when there is none.
    Value variable(const QString& name) const;

    /// Gives the value of the script's last statement. The error names the file and the line.
    Result<Value> runFile(const QString& realPath);
    /// The row's fields are variables, in any case. ".t." and ".f." stand for true and false.
    Result<Value> evaluate(const QString& expression, const Row& row = Row{});
    /// Runs nothing.
    static std::optional<SyntaxError> checkSyntax(const QString& source);

    /// A script that computes for this long without waiting for the user is interrupted and has failed.
    void setPatience(std::chrono::milliseconds patience);
    /// A script that makes the program take this much more memory (1 GB unless set), or half of what its limit on
    /// memory leaves, is stopped and has failed. One that the memory fails even so is stopped too, and the engine
    /// then runs no more scripts; the program goes on.
    void setMemoryLimit(std::int64_t bytes);

private:
    class Machine;
    std::unique_ptr<Machine> machine_;
};

} // namespace qn
