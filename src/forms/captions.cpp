/*
 * Doubles literal ampersands before the mark becomes one, so "R&D\<S" turns into "R&&D(&S)".
 */
#include "forms/captions.h"

namespace qn {

QString withHotKey(const QString& caption) {
    const QString mark = "\\<";
    QString text = QString{caption}.replace('&', "&&");
    const qsizetype at = text.indexOf(mark);
    if (at > 0 && at + mark.size() + 1 == text.size())
        return text.left(at) + "(&" + text.back() + ')';
    return text.replace(mark, "&");
}

} // namespace qn
