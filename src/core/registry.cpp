/*
 * Reads arguments by position as texts or numbers, and keeps the routines that can be reached by
 * name. The lenient readers take what they can, while the exact one refuses a text that is no
 * number.
 */
#include "core/registry.h"

#include "platform/base/text.h"
#include "platform/base/tr.h"

#include <algorithm>

namespace qn {
namespace {

struct RegistryTexts {
    Q_DECLARE_TR_FUNCTIONS(RegistryTexts)
};

auto named(const QString& name) {
    // Holds a reference to the name, so the result must not outlive it.
    return [&name](const Routine& routine) { return routine.name.compare(name, Qt::CaseInsensitive) == 0; };
}

} // namespace

QString textArgument(const Arguments& arguments, std::size_t index) {
    return index < arguments.size() ? arguments[index].toString() : QString{};
}

Decimal numberArgument(const Arguments& arguments, std::size_t index) {
    return Decimal::leading(textArgument(arguments, index));
}

Result<Decimal> exactNumberArgument(const Arguments& arguments, std::size_t index) {
    if (index >= arguments.size())
        return Decimal{0};
    // A number that is not valid falls through and is judged by its text.
    if (arguments[index].type() == Value::Type::Number && arguments[index].number().isValid())
        return arguments[index].number();
    const QString text = arguments[index].toString();
    if (isBlank(text))
        return Decimal{0};
    if (const std::optional<Decimal> number = Decimal::parse(QStringView{text}))
        return *number;
    // Users count from 1: index 0 is named as argument 1.
    return fail(Error::Invalid, RegistryTexts::tr("argument %1, \"%2\", is not a number that it can take")
                                    .arg(QString::number(index + 1), text));
}

void Registry::add(Routine routine) {
    // Must come before the move, which would empty the name being compared. A replaced routine
    // goes to the end of the order.
    std::erase_if(routines_, named(routine.name));
    routines_.push_back(std::move(routine));
}

const Routine* Registry::find(const QString& name) const {
    const auto found = std::ranges::find_if(routines_, named(name));
    // Points into the vector, so a later `add` can leave it dangling.
    return found == routines_.end() ? nullptr : &*found;
}

} // namespace qn
