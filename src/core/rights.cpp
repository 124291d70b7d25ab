/*
 * Finds rights strings in two arrays of the settings, one by menu place and one by function
 * number, and answers from the first whether a form is withheld.
 */
#include "core/rights.h"

namespace qn {
namespace {

constexpr int menuColumns = 60;
constexpr int menuRows = 200;
constexpr int treeFunction = 2;
constexpr int treeRightsString = 4;

Value element(const std::vector<Value>& elements, int number) {
    // Numbers count from 1, so 1 is index 0; one out of range gives an empty value instead of
    // reading past the end.
    return number >= 1 && number <= std::ssize(elements) ? elements[number - 1] : Value{};
}

std::optional<QString> textOf(const Value& value) {
    return value.type() == Value::Type::Text ? std::optional{value.text()} : std::nullopt;
}

} // namespace

std::optional<QString> menuRights(const Settings& settings, int column, int row) {
    const Settings::Array columns = settings.array("_xur");
    // The column is used as an index below and must be checked here; a row under 1 is left to
    // `element`.
    if (column < 1 || column > menuColumns || column > std::ssize(columns) || row > menuRows)
        return {};
    return textOf(element(columns[column - 1], row));
}

std::optional<QString> treeRights(const Settings& settings, int function) {
    for (const std::vector<Value>& row : settings.array("_xurt"))
        if (element(row, treeFunction) == Value{function})
            return textOf(element(row, treeRightsString));
    return {};
}

bool isgetright(const Settings& settings, int column, int row) {
    // Only the first character counts: "01" withholds the form, "10" does not.
    return settings.isOn(setting::rightsCheck) && menuRights(settings, column, row).value_or("").startsWith(u'0');
}

} // namespace qn
