/*
 * Compares the ten main settings strings with copies that are kept as variables among the
 * settings. A call with "INIT" has to come first, since "COMP" reads those copies; `compare` then
 * joins the differences of each string behind its label. The report is returned, and also shown
 * when `showComparison` holds '!'.
 */
#include "core/settings_comparison.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "core/secrets.h"

namespace qn {
namespace {

QString labelOf(const Runtime& runtime, Mark mark) {
    const QString ending = mark == Mark::One ? " " : variableOf(mark).right(1);
    return (mark <= Mark::Three ? "<參" : runtime.text("<參", "<Parameter")) + ending + u'>';
}

// From "01" to "011" this gives "原長:2新長:3,   3:^/1,": the shorter text is filled with '^' so that
// both can be read at every position.
QString changesOf(const Runtime& runtime, Mark mark) {
    const QString before = runtime.settings().variable(snapshotOf(mark)).text();
    const QString after = runtime.settings().string(mark);
    QString changes;
    if (before.size() != after.size())
        changes =
            runtime.text("原長:%1新長:%2,", "Original length:%1New length:%2,").arg(before.size()).arg(after.size());

    const qsizetype length = std::max(before.size(), after.size());
    const QString oldCharacters = before.leftJustified(length, u'^');
    const QString newCharacters = after.leftJustified(length, u'^');
    for (int i = 0; i < length; ++i) {
        if (oldCharacters[i] == newCharacters[i])
            continue;
        // For a secret the report gives the position but neither character.
        const QString change =
            isSecret(Switch{mark, i + 1}) ? "*/*" : QString{oldCharacters[i]} + u'/' + newCharacters[i];
        changes += QString::number(i + 1).rightJustified(4) + u':' + change + u',';
    }
    return changes;
}

QString compare(Runtime& runtime) {
    QString report;
    for (const Mark mark : mainMarks)
        if (const QString changes = changesOf(runtime, mark); !changes.isEmpty())
            report += labelOf(runtime, mark) + changes;
    if (runtime.settings().is(setting::showComparison, '!')) {
        // Only with the switch on does an unchanged state give a text; otherwise the report stays
        // empty.
        if (report.isEmpty())
            report = runtime.text("參數無異動", "Parameter no change");
        msgbox(runtime, u'S' + report);
    }
    return report;
}

} // namespace

QString chksysMark(Runtime& runtime, const QString& csvmtype) {
    if (csvmtype == "COMP")
        return compare(runtime);
    if (csvmtype == "INIT")
        for (const Mark mark : mainMarks)
            runtime.settings().setVariable(snapshotOf(mark), runtime.settings().string(mark));
    return "INIT";
}

} // namespace qn
