#pragma once

#include "platform/base/result.h"

#include <QStringList>

namespace qn {

class Paths;

/// The real path of a file of `DOC`, whether or not it exists. A name that would lead elsewhere is refused.
Result<QString> manualPath(const Paths& paths, const QString& fileName);
/// The names of the PDF files of `DOC`, sorted; none when there is no such folder.
QStringList manualFiles(const Paths& paths);

} // namespace qn
