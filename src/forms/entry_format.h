#pragma once

#include "platform/base/dates.h"
#include "platform/table/structure.h"

#include <optional>

namespace qn {

/// How a value is shown for typing, what may be typed, and how it is read back.
struct EntryFormat {
    Value::Type type = Value::Type::Text;
    /// For a number a picture such as "9999.99". For a text one character for each place: 9 a digit, # also a sign,
    /// A a letter, N a letter or digit, X anything, ! anything in capitals; any other character stands as it is.
    QString mask;
    int maxBytes = 0; ///< of a text, in code page 950; 0 for any length
    bool upperCase = false;
    DateForm dateForm = DateForm::Dotted;

    /// Takes the field's type, and its size where none is set yet.
    void adopt(const Field& field);

    /// The room that its values need, in Latin characters; 20 when there is no telling.
    int width() const;
    QString show(const Value& value) const;
    /// None when the text names no day. A text loses its trailing blanks.
    std::optional<Value> read(const QString& text) const;
    /// What stands in the box after an edit has left this text; none when the edit is to be refused.
    std::optional<QString> admit(const QString& text, bool typedAtEnd) const;
    /// The fixed places of a date, a moment or a masked text, in QLineEdit's notation; empty for free typing.
    QString places() const;
};

} // namespace qn
