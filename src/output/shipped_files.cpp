/*
 * Reads files from the program's built-in resources, and copies one into the working folder when
 * it is missing there.
 */
#include "output/shipped_files.h"

#include "platform/base/durable_file.h"
#include "platform/base/paths.h"
#include "platform/base/tr.h"

#include <QFile>

namespace qn {

namespace {
struct ShippedFilesTexts {
    Q_DECLARE_TR_FUNCTIONS(ShippedFilesTexts)
};
} // namespace

std::optional<QByteArray> shippedFile(const QString& name) {
    QFile file{":/shipped/" + name};
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

Result<> supplyShippedFile(const Paths& paths, const QString& name) {
    // The working folder is addressed with backslashes, so "prg/stdrptexport.js" becomes
    // "prg\stdrptexport.js"; the resource lookup below keeps the slashes.
    const QString stored = QString{name}.replace(u'/', u'\\');
    if (paths.exists(stored))
        return {};
    const std::optional<QByteArray> content = shippedFile(name);
    if (!content)
        return fail(Error::Missing, ShippedFilesTexts::tr("%1: no such file comes with the program").arg(name));
    const QString path = paths.real(stored);
    // The folder may not exist yet, so it is made before the file is written.
    TRY(makeFolder(folderOf(path)));
    return replaceFile(path, content->toStdString());
}

} // namespace qn
