#include "output/manuals/manuals.h"

#include "platform/base/paths.h"
#include "platform/base/tr.h"

#include <QDir>

namespace qn {

Result<QString> manualPath(const Paths& paths, const QString& fileName) {
    if (!isPlainName(fileName))
        return fail(Error::Invalid, qn::tr("\"%1\" is not the name of a manual").arg(fileName));
    return entryIgnoringCase(paths.real("DOC"), fileName);
}

QStringList manualFiles(const Paths& paths) {
    return QDir{paths.real("DOC")}.entryList({"*.pdf"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

} // namespace qn
