#include "platform/sql/database.h"

#include "platform/base/text.h"

namespace qn {

Result<> checkSqlName(const QString& name) {
    if (!std::ranges::all_of(name.split('.'), [](const QString& part) { return isIdentifier(part); }))
        return fail(Error::Invalid, '"' + name + "\" is not the name of a table or a field");
    return {};
}

} // namespace qn
