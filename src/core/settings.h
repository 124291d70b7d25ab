#pragma once

#include "core/positions.h"
#include "platform/base/value.h"

#include <array>
#include <map>
#include <vector>

namespace qn {

/// The name of the variable that holds a settings string.
QString variableOf(Mark mark);

/// The strings that always have 500 characters at the start, and of which `chksysMark` keeps a copy.
inline constexpr std::array mainMarks{Mark::One, Mark::Two,   Mark::Three, Mark::Four, Mark::Five,
                                      Mark::Six, Mark::Seven, Mark::Eight, Mark::Nine, Mark::Zero};
/// The name of the variable that holds that copy.
QString snapshotOf(Mark mark);

// `Settings::raw` and `Settings::set` on any text.
QString partOf(const QString& string, int position, int width);
QString withPart(const QString& string, int position, int width, const QString& text);

/// The public variables by name, in any case; the twenty settings strings are among them.
class Settings {
public:
    /// Rows of elements, as the rights `_xur` and `_xurt`.
    using Array = std::vector<std::vector<Value>>;

    /// Whether it is declared; it may still be null.
    bool has(const QString& name) const { return variables_.contains(name.toLower()); }
    /// Null when there is none.
    Value variable(const QString& name) const;
    void setVariable(const QString& name, Value value);
    /// By lower-case name.
    const std::map<QString, Value>& variables() const { return variables_; }

    /// Empty when there is none.
    Array array(const QString& name) const;
    void setArray(const QString& name, Array rows);
    const std::map<QString, Array>& arrays() const { return arrays_; }

    QString string(Mark mark) const;

    /// The null character past the end of the string.
    QChar at(Switch position) const;
    bool is(Switch position, char value) const { return at(position) == QLatin1Char{value}; }
    bool isOn(Switch position) const { return is(position, '1'); }
    /// 0 unless it holds a digit.
    int number(Switch position) const;

    /// As it is stored, blanks and all; shorter when the string ends earlier.
    QString raw(SettingField field) const;
    /// Without the blanks around it.
    QString text(SettingField field) const;
    /// The number that it begins with, or 0.
    int number(SettingField field) const;

    // No other position moves; a string that is too short is filled with blanks.
    void set(Switch position, QChar value);
    /// Left-aligned, and cut or filled to the field's width.
    void set(SettingField field, const QString& text);

    // By number, for scripts and tools; our own code names its positions.
    QString getmark(int position, int length) const { return raw({Mark::One, position, length}); }
    QString get2mark(int position, int length) const { return raw({Mark::Two, position, length}); }
    /// `which` is "", "2" to "9", "0" or "a" to "j"; any other gives the empty text.
    QString getNmark(const QString& which, int position, int length) const;

private:
    std::map<QString, Value> variables_;
    std::map<QString, Array> arrays_;
};

} // namespace qn
