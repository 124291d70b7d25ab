/*
 * Tells whether a position in a settings string, or a variable, is among the listed secrets.
 */
#include "core/secrets.h"

#include <algorithm>

namespace qn {

bool isSecret(Switch position) {
    return std::ranges::any_of(secretFields, [&](SettingField field) {
        // The end is exclusive: a field at 82 of width 20 covers 82 to 101.
        return field.mark == position.mark && position.position >= field.position &&
               position.position < field.position + field.width;
    });
}

bool isSecret(const QString& variable) {
    return secretVariables.contains(variable, Qt::CaseInsensitive);
}

} // namespace qn
