#pragma once

#include "platform/base/dates.h"
#include "platform/base/value.h"

// The keys of the on-screen keyboard, and how a value becomes its text and back.
namespace qn::keyboard {

enum class Panel { Upper, Lower, Symbols, Phonetic };

struct Key {
    enum Action {
        None,
        Type,
        Compose,
        ClearComposition,
        Backspace,
        Left,
        Right,
        Clear,
        Enter,
        Close,
        TouchKeyboard,
        Switch,      ///< the caret and the selection stay
        SwitchToEnd, ///< the caret goes to the end
    };

    Action action = None;
    QString text; ///< what it types or composes; otherwise its caption, in English for the catalogue
    Panel target = Panel::Upper;
};

/// Cells run from 1 to 62.
Key keyAt(Panel panel, int cell);

/// A number is rounded to a whole one; 0 and the empty date are the empty text.
QString textOf(const Value& value, DateForm form);
/// What is no date gives the empty date, and what is no number 0.
Value valueOf(const QString& text, Value::Type type, DateForm form);

} // namespace qn::keyboard
