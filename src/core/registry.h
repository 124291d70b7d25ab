#pragma once

#include "platform/base/result.h"
#include "platform/base/value.h"

#include <functional>
#include <vector>

namespace qn {

class Runtime;

/// Those of a typed command are all texts.
using Arguments = std::vector<Value>;

// Counting from 0. One that was not given is empty, or 0.
QString textArgument(const Arguments& arguments, std::size_t index);
/// Also reads a text that spells a number.
Decimal numberArgument(const Arguments& arguments, std::size_t index);
/// For a procedure that computes with the number: a text must spell one whole, within what a decimal holds, or it is
/// refused, naming the argument. One that was not given, or is blank, is 0.
Result<Decimal> exactNumberArgument(const Arguments& arguments, std::size_t index);

/// A form or a stand-alone procedure that can be reached by its name.
struct Routine {
    enum Kind {
        Form,      ///< needs a display, and returns when it has closed
        Procedure, ///< speaks through the prompts only
    };

    QString name;
    Kind kind = Procedure;
    /// Null for no result.
    std::function<Result<Value>(Runtime&, const Arguments&)> run;
    /// A form that has one is in the launcher's menu. One given in English is marked
    /// `QT_TRANSLATE_NOOP("Menu", "…")`; one given in Chinese is shown as it stands.
    QString menuCaption;
    /// What a command prints beside the error when `run` fails, such as the "0" of the message writer.
    Value answerOnFailure;
};

/// Filled by the programs, so that a form can open one that lies further down in the link order.
class Registry {
public:
    /// In place of any of that name.
    void add(Routine routine);
    /// Names match in any case. Null when there is none.
    const Routine* find(const QString& name) const;
    /// In the order in which they were added.
    const std::vector<Routine>& all() const { return routines_; }

private:
    std::vector<Routine> routines_;
};

} // namespace qn
