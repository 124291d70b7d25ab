/*
 * Prepares values as spreadsheet cells and joins cells into CSV lines.
 */
#include "platform/base/csv.h"

#include <algorithm>

namespace qn {

QString csvLine(const QStringList& cells) {
    QStringList written = cells;
    // Inner quotes are doubled before the outer ones go on: a"b becomes "a""b".
    for (QString& cell : written)
        if (std::ranges::any_of(std::as_const(cell), [](QChar c) { return QStringView{u",\"\r\n"}.contains(c); }))
            cell = u'"' + cell.replace(u'"', "\"\"") + u'"';
    return written.join(u',');
}

QString spreadsheetCell(const Value& value) {
    const QString text = value.text();
    if (!text.isEmpty() && QStringView{u"=+-@\t\r"}.contains(text.front()))
        return u'\'' + text;
    return value.toString();
}

} // namespace qn
