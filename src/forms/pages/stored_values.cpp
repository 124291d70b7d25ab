/*
 * Translates between a setting's stored text and the value that its control shows. `read` and
 * `write` reach the place, `shownValue` and `storedText` convert in the two directions, and
 * `canShow` tells whether the control can represent what is stored. Ask `canShow` before storing a
 * control's value, because a number that is not on offer is shown as 0 and would be written back
 * as 0.
 */
#include "forms/pages/stored_values.h"

#include "core/secrets.h"
#include "core/settings.h"
#include "platform/base/text.h"

namespace qn::page {
namespace {

// Text that gives no whole number, and a negative one, count as 0.
std::int64_t numberIn(const QString& stored) {
    return std::max<std::int64_t>(Decimal::leading(stored).toInteger().value_or(0), 0);
}

} // namespace

QString read(const Settings& settings, const Place& place) {
    // The variable's name decides: a place with a variable also has a field, but at a filler
    // position 0 that must not be read.
    return place.variable.isEmpty() ? settings.raw(place.field) : settings.variable(place.variable).text();
}

void write(Settings& settings, const Place& place, const QString& stored) {
    if (place.variable.isEmpty())
        settings.set(place.field, stored);
    else
        settings.setVariable(place.variable, stored);
}

bool isSecret(const Place& place) {
    return place.variable.isEmpty() ? qn::isSecret(Switch{place.field.mark, place.field.position})
                                    : qn::isSecret(place.variable);
}

Value shownValue(const Entry& entry, const QString& stored) {
    switch (entry.kind) {
    case Entry::Text:
        return (entry.trims ? trim(stored) : stored).left(entry.place.field.width);
    case Entry::Options:
        // The control counts its options from 1 and 0 means none chosen, so a stored "2" is shown
        // as 3.
        return canShow(entry, stored) ? numberIn(stored) + 1 : 0;
    case Entry::Digit:
        return numberIn(stored);
    default:
        return canShow(entry, stored) ? numberIn(stored) : 0;
    }
}

QString storedText(const Entry& entry, const Value& shown) {
    if (entry.kind == Entry::Text)
        return entry.trims ? trim(shown.text()) : shown.text();
    const std::int64_t number = shown.integer() - (entry.kind == Entry::Options ? 1 : 0);
    // Pads on the left: 7 in a width of 3 is stored as two blanks and "7". A longer number is not
    // cut.
    return QString::number(std::max<std::int64_t>(number, 0)).rightJustified(entry.place.field.width);
}

bool canShow(const Entry& entry, const QString& stored) {
    // Trailing blanks do not count, so a padded text still fits its box.
    return entry.kind == Entry::Text ? trimRight(stored).size() <= entry.place.field.width
                                     : numberIn(stored) <= entry.most;
}

} // namespace qn::page
