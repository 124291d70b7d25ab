#pragma once

#include "core/positions.h"
#include "platform/base/dates.h"
#include "platform/base/value.h"
#include "schema/console_screen.h"

namespace qn {

/// A public variable as the console edits it: it keeps its type, a settings string keeps its length, and no secret
/// is shown.
class VariableEntry {
public:
    VariableEntry(const QString& name, Value value, DateForm dateForm);

    /// It accepts what `valueOf` can read, and must not outlive this object.
    ConsoleEntry entry(const QString& prompt) const;
    std::optional<Value> valueOf(const QString& typed) const;

private:
    QString shownText() const;
    /// With the old character wherever a secret position still holds its mask.
    QString unmasked(QString text) const;

    Value value_;
    DateForm dateForm_;
    bool secret_;
    std::optional<Mark> mark_; ///< for a settings string
};

} // namespace qn
