#include "core/registry.h"

#include <algorithm>

namespace qn {
namespace {

auto named(const QString& name) {
    return [&name](const Routine& routine) { return routine.name.compare(name, Qt::CaseInsensitive) == 0; };
}

} // namespace

QString textArgument(const Arguments& arguments, std::size_t index) {
    return index < arguments.size() ? arguments[index].toString() : QString{};
}

Decimal numberArgument(const Arguments& arguments, std::size_t index) {
    return Decimal::leading(textArgument(arguments, index));
}

void Registry::add(Routine routine) {
    std::erase_if(routines_, named(routine.name));
    routines_.push_back(std::move(routine));
}

const Routine* Registry::find(const QString& name) const {
    const auto found = std::ranges::find_if(routines_, named(name));
    return found == routines_.end() ? nullptr : &*found;
}

} // namespace qn
