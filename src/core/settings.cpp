/*
 * Keeps variables and arrays in two maps under lower-case names, and reads and writes parts of the
 * settings strings among them. Access to a field goes through `variableOf` to the variable's name,
 * then through `partOf` or `withPart`, where positions count from 1. Writing a field builds the
 * whole string anew and stores it under the same name.
 */
#include "core/settings.h"

#include "platform/base/text.h"

#include <array>
#include <utility>

namespace qn {

QString variableOf(Mark mark) {
    // The order must follow the values of `Mark`, which index it; `at` throws for a value outside
    // the twenty.
    static const std::array<QString, 20> names{"_xsysmark",  "_xsysmark2", "_xsysmark3", "_xsysmark4", "_xsysmark5",
                                               "_xsysmark6", "_xsysmark7", "_xsysmark8", "_xsysmark9", "_xsysmark0",
                                               "_xsysmarka", "_xsysmarkb", "_xsysmarkc", "_xsysmarkd", "_xsysmarke",
                                               "_xsysmarkf", "_xsysmarkg", "_xsysmarkh", "_xsysmarki", "_xsysmarkj"};
    return names.at(std::to_underlying(mark));
}

// For example, the copy of "_xsysmark2" is "_ysysmark2".
QString snapshotOf(Mark mark) {
    return "_y" + variableOf(mark).mid(2);
}

Value Settings::variable(const QString& name) const {
    const auto found = variables_.find(name.toLower());
    return found == variables_.end() ? Value{} : found->second;
}

void Settings::setVariable(const QString& name, Value value) {
    variables_[name.toLower()] = std::move(value);
}

Settings::Array Settings::array(const QString& name) const {
    const auto found = arrays_.find(name.toLower());
    return found == arrays_.end() ? Array{} : found->second;
}

void Settings::setArray(const QString& name, Array rows) {
    arrays_[name.toLower()] = std::move(rows);
}

QString Settings::string(Mark mark) const {
    return variable(variableOf(mark)).text();
}

QChar Settings::at(Switch position) const {
    const QString characters = string(position.mark);
    return position.position >= 1 && position.position <= characters.size() ? characters[position.position - 1]
                                                                            : QChar{};
}

int Settings::number(Switch position) const {
    return number(SettingField{position.mark, position.position, 1});
}

QString Settings::raw(SettingField field) const {
    return partOf(string(field.mark), field.position, field.width);
}

QString Settings::text(SettingField field) const {
    return trim(raw(field));
}

int Settings::number(SettingField field) const {
    return static_cast<int>(Decimal::leading(raw(field)).toInteger().value_or(0));
}

void Settings::set(Switch position, QChar value) {
    set(SettingField{position.mark, position.position, 1}, QString{value});
}

void Settings::set(SettingField field, const QString& text) {
    setVariable(variableOf(field.mark), withPart(string(field.mark), field.position, field.width, text));
}

// The lookup ignores case, so "A" finds the same string as "a".
QString Settings::getNmark(const QString& which, int position, int length) const {
    return partOf(variable("_xsysmark" + trim(which)).text(), position, length);
}

// A part that runs past the end comes out short: of "ABCDE", position 4 and width 5 give "DE".
QString partOf(const QString& string, int position, int width) {
    return position < 1 || width < 1 ? QString{} : string.mid(position - 1, width);
}

// With "AB", position 4, width 2 and "x", the string first grows to five characters and then
// becomes "AB x ". Whatever stands after the field stays.
QString withPart(const QString& string, int position, int width, const QString& text) {
    QString piece = text.left(width);
    // A cut between the two halves of a surrogate pair would leave half a character; a blank takes
    // its place.
    if (!piece.isEmpty() && piece.back().isHighSurrogate())
        piece.chop(1);
    return string.leftJustified(position - 1 + width).replace(position - 1, width, piece.leftJustified(width));
}

} // namespace qn
