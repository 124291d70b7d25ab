/*
 * Checks names that become part of a statement's text, since `?` marks can stand only for values.
 */
#include "platform/sql/database.h"

#include "platform/base/text.h"
#include "platform/base/tr.h"

namespace qn {

namespace {
struct DatabaseTexts {
    Q_DECLARE_TR_FUNCTIONS(DatabaseTexts)
};
} // namespace

Result<> checkSqlName(const QString& name) {
    // `dbo.orders` is checked as `dbo` and `orders`.
    if (!std::ranges::all_of(name.split('.'), [](const QString& part) { return isIdentifier(part); }))
        return fail(Error::Invalid, DatabaseTexts::tr("\"%1\" is not the name of a table or a field").arg(name));
    return {};
}

} // namespace qn
