#pragma once

#include <QString>
#include <QStringList>

namespace qn {

/// One line without its line end. A cell is quoted when it holds a comma, a quote or a line break.
QString csvLine(const QStringList& cells);

} // namespace qn
