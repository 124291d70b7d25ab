#include "output/manuals/manuals.h"

#include "platform/base/paths.h"

#include <QDir>

namespace qn {

Result<QString> manualPath(const Paths& paths, const QString& fileName) {
    if (!isPlainName(fileName))
        return fail(Error::Invalid, '"' + fileName + "\" is not the name of a manual");
    return entryIgnoringCase(paths.real("DOC"), fileName);
}

QStringList manualFiles(const Paths& paths) {
    return QDir{paths.real("DOC")}.entryList({"*.pdf"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

} // namespace qn
