/*
 * Resolves and lists the manuals of the folder `DOC`, reading it afresh at each call and keeping
 * no state.
 */
#include "output/manuals/manuals.h"

#include "platform/base/paths.h"
#include "platform/base/tr.h"

#include "platform/base/folder.h"

namespace qn {

namespace {
struct ManualsTexts {
    Q_DECLARE_TR_FUNCTIONS(ManualsTexts)
};
} // namespace

Result<QString> manualPath(const Paths& paths, const QString& fileName) {
    if (!isPlainName(fileName))
        return fail(Error::Invalid, ManualsTexts::tr("\"%1\" is not the name of a manual").arg(fileName));
    return entryIgnoringCase(paths.real("DOC"), fileName);
}

QStringList manualFiles(const Paths& paths) {
    QStringList manuals;
    // A folder that cannot be listed counts as an empty one, so callers cannot tell that failure
    // from having no manuals.
    for (const FolderEntry& entry : listFolder(paths.real("DOC")).value_or(std::vector<FolderEntry>{}))
        if (entry.kind != EntryKind::Folder && entry.name.endsWith(".pdf", Qt::CaseInsensitive))
            manuals << entry.name;
    manuals.sort(Qt::CaseInsensitive);
    return manuals;
}

} // namespace qn
