/*
 * Copies settings strings between the running settings and a program's row in `sysinit`. Both
 * directions use `marksByColumn`, which pairs a column with its string, and `readRow`. Saving
 * blanks the secret fields in a copy and then updates or inserts, so loading has to put the local
 * secrets back once the strings are in.
 */
#include "core/server_settings.h"

#include "core/runtime.h"
#include "core/secrets.h"
#include "core/server_access.h"
#include "platform/base/text.h"

namespace qn {
namespace {

constexpr int columnLength = 500;

// The keys are the variable names without "_x": "_xsysmark2" becomes the column "sysmark2".
std::map<QString, Mark> marksByColumn() {
    std::map<QString, Mark> marks;
    for (int i = 0; i <= std::to_underlying(Mark::J); ++i)
        marks[variableOf(Mark{i}).toLower().remove("_x")] = Mark{i};
    return marks;
}

Result<Cursor> readRow(Runtime& runtime, const QString& program) {
    return queryServer(runtime, "select * from sysinit where prgname = ?", {program});
}

// `settings` is taken by value, so the blanks do not reach the running settings. The result has
// exactly 500 characters.
QString withoutSecrets(Settings settings, Mark mark) {
    for (const SettingField& secret : secretFields)
        settings.set(secret, "");
    return settings.string(mark).leftJustified(columnLength, ' ', true);
}

} // namespace

int savesqlmark(Runtime& runtime, const QString& program, const QString& markname) {
    const std::map<QString, Mark> marks = marksByColumn();
    const auto found = marks.find(trim(markname).toLower());
    if (found == marks.end())
        return -4;
    // The column comes from the map and not from `markname`, as it is joined into the statement's
    // text.
    const auto& [column, mark] = *found;
    const Result<Cursor> row = readRow(runtime, program);
    if (!row)
        return -1;
    const Parameters values{withoutSecrets(runtime.settings(), mark), program};
    if (row->hasRow())
        return sqlrun(runtime, "update sysinit set " + column + " = ? where prgname = ?", values) ? 1 : -2;
    return sqlrun(runtime, "insert into sysinit (" + column + ", prgname) values (?, ?)", values) ? 1 : -3;
}

int getsqlmark(Runtime& runtime, const QString& program) {
    const Result<Cursor> row = readRow(runtime, program);
    if (!row)
        return -1;
    if (!row->hasRow())
        return -2;
    Settings& settings = runtime.settings();
    const Settings before = settings;
    for (const auto& [column, mark] : marksByColumn()) {
        const QString variable = variableOf(mark);
        if (mark >= Mark::A && settings.variable(variable).type() != Value::Type::Text)
            settings.setVariable(variable, QString(columnLength, '0'));
        else if (const Value stored = row->value(column); !stored.isNull())
            settings.setVariable(variable, stored.text().leftJustified(columnLength));
    }
    // A saved row has blanks where the secrets were, so a field that loads blank takes back its
    // earlier text.
    for (const SettingField& secret : secretFields)
        if (isBlank(settings.raw(secret)))
            settings.set(secret, before.raw(secret));
    return 1;
}

} // namespace qn
