/*
 * Prepares a form that is being opened. `takeRights` fills the form's menu position and rights
 * from the arguments; the other functions work through the runtime, and those that return a
 * `Result` hand the error back instead of showing it. `checkCompanyChosen` and `lastKey` both
 * refuse when `_xcpymk` is 1 and `_xStitleno` is null.
 */
#include "forms/opening.h"

#include "core/change_log.h"
#include "core/rights.h"
#include "core/runtime.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"

#include <QRegularExpression>

namespace qn {
namespace {

struct OpeningTexts {
    Q_DECLARE_TR_FUNCTIONS(OpeningTexts)
};

const QString allRights = "1111111111";

// Adding 100 keeps the leading zero: 7 becomes 107 and then "07". Meant for 0 to 99, as a longer
// number keeps just its last two digits.
QString twoDigits(int number) {
    return QString::number(100 + number).right(2);
}

} // namespace

void takeRights(FormProperties& form, const Settings& settings, const Arguments& arguments) {
    if (arguments.size() != 2) {
        form.pUserright = allRights;
        return;
    }
    const int column = static_cast<int>(numberArgument(arguments, 0).toInteger().value_or(0));
    const int row = static_cast<int>(numberArgument(arguments, 1).toInteger().value_or(0));
    // Row 0 marks a function number, which stays a number because it may need more than two
    // digits: (120, 0) gives 120 and 0, while (3, 7) gives "03" and "07".
    const bool fromTree = row == 0;
    form.pMenucol = fromTree ? Value{column} : twoDigits(column);
    form.pMenurow = fromTree ? Value{0} : twoDigits(row);
    if (settings.isOn(setting::rightsCheck))
        form.pUserright =
            (fromTree ? treeRights(settings, column) : menuRights(settings, column, row)).value_or(allRights);
}

Result<> checkCompanyChosen(const Runtime& runtime) {
    if (runtime.settings().variable("_xcpymk").integer() == 1 && runtime.settings().variable("_xStitleno").isNull())
        return fail(
            Error::Missing,
            OpeningTexts::tr("No company is chosen (%1); choose one, then open the form again").arg("_xStitleno"));
    return {};
}

Result<std::optional<Value>> lastKey(Runtime& runtime, const FormProperties& form) {
    const QString field = trim(form.pSqlmainfield);
    const QString table = trim(form.pSqlmaindbf);
    // Names cannot be bound as parameters, so both become part of the statement's text and have to
    // pass this check first.
    TRY(checkSqlName(field));
    TRY(checkSqlName(table));

    // Trimmed so that a leading "where" stands at the very start, where the pattern below looks
    // for it. With a company, "where a = 1 or b = 2" becomes "where (a = 1 or b = 2) and titleno =
    // ?".
    QString where = form.pSqlwhere.trimmed();
    Parameters parameters;
    if (runtime.settings().variable("_xcpymk").integer() == 1) {
        const Value company = runtime.settings().variable("_xStitleno");
        if (company.isNull())
            return fail(Error::Missing, OpeningTexts::tr("%1: no company is chosen").arg("_xStitleno"));
        // Without the brackets, an "or" of the host's would let other companies' records through.
        static const QRegularExpression keyword{"^where\\b", QRegularExpression::CaseInsensitiveOption};
        where = where.isEmpty() ? "where titleno = ?" : "where (" + where.remove(keyword) + ") and titleno = ?";
        parameters.push_back(company);
    }
    const auto server = TRY(runtime.server());
    const Cursor last = TRY(server->query("select max(" + field + ") as exp from " + table + ' ' + where, parameters));
    // `max` without grouping gives one row even when no record matches, so an empty table normally
    // arrives as a null value, not as none.
    return last.hasRow() ? std::optional{last["exp"]} : std::nullopt;
}

// Stops at the first view that fails; those after it keep their old rows.
Result<> requeryViews(Runtime& runtime, const FormProperties& form) {
    for (const QString& alias : QStringList{trim(form.pSqlmaintable)} + form.itemViews()) {
        const auto view = TRY(runtime.cursors().get(alias));
        TRY(view->requery());
    }
    return {};
}

void logEntry(Runtime& runtime, const QString& caption) {
    const bool toServer = trim(runtime.settings().variable("_xprgver").text()) == "SQL";
    if (runtime.settings().isOn(setting::changeLog) && (toServer || hasLocalLog(runtime)))
        insertlog(runtime, {.sysname = caption,
                            .tradeno = runtime.text("進入處理", "Enter ther form"),
                            .cmdname = "Form1",
                            .target = toServer ? LogTarget::Server : LogTarget::Local});
}

} // namespace qn
