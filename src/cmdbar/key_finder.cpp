#include "cmdbar/key_finder.h"

#include "core/runtime.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"

#include <QRegularExpression>

namespace qn {
namespace {

struct KeyFinderTexts {
    Q_DECLARE_TR_FUNCTIONS(KeyFinderTexts)
};

/// The host's condition without its leading "where", bracketed so that an "or" in it cannot let through the rows
/// that our own conditions keep out.
QString hostCondition(const QString& where) {
    static const QRegularExpression keyword{R"(^\s*where\b)", QRegularExpression::CaseInsensitiveOption};
    QString condition = where.trimmed();
    condition.remove(keyword);
    return isBlank(condition) ? QString{} : '(' + condition.trimmed() + ')';
}

} // namespace

Result<std::optional<Value>> KeyFinder::ask(const char* aggregate, const char* comparison, const Value& key) {
    TRY(checkSqlName(trim(query_.table)));
    TRY(checkSqlName(trim(query_.field)));
    const QString field = trim(query_.field);
    const Settings& settings = runtime_.settings();

    QStringList conditions;
    Parameters parameters;
    if (const QString host = hostCondition(query_.where); !host.isEmpty())
        conditions << host;
    if (query_.company && settings.variable("_xcpymk").integer() == 1) {
        const Value company = settings.variable("_xStitleno");
        if (company.isNull())
            return fail(Error::Missing, KeyFinderTexts::tr("%1: no company is chosen").arg("_xStitleno"));
        conditions << "titleno = ?";
        parameters.push_back(company);
    }
    if (query_.dataGroups && settings.variable("_xdtgmark").integer() == 1) {
        // A blank group lies within every list, as the empty text lies within every text.
        conditions << "instr(?, trim(dtgno)) > 0";
        parameters.push_back(settings.variable("_xdtglist").text());
    }
    if (comparison) {
        conditions << field + ' ' + comparison + " ?";
        parameters.push_back(Value{trimRight(key.text())});
    }
    QString statement = QString{"select %1(%2) as exp from %3"}.arg(aggregate, field, trim(query_.table));
    if (!conditions.isEmpty())
        statement += " where " + conditions.join(" and ");
    const Cursor answer = TRY(database_.query(statement, parameters));
    if (!answer.hasRow() || answer["exp"].isNull())
        return std::nullopt;
    return answer["exp"];
}

} // namespace qn
