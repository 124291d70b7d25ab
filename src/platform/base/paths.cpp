/*
 * Maps stored paths to real ones by walking them name by name and matching each against the disk
 * whatever its case, and holds small helpers that split, vet and escape names. Paths::find builds
 * its candidates as stored paths and sends them through Paths::real, which leans on
 * entryIgnoringCase for each name it keeps.
 */
#include "platform/base/paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace qn {
namespace {

bool isSeparator(QChar c) {
    return c == u'/' || c == u'\\' || c == u':';
}

bool hasDrive(const QString& stored) {
    return stored.size() >= 2 && stored[1] == u':' && stored[0].unicode() < 0x80 && stored[0].isLetter();
}

} // namespace

Paths::Paths(const QString& workingFolder) : workingFolder_(QDir{workingFolder}.absolutePath()) {}

QString Paths::real(const QString& stored) const {
    QString rest = stored;
    // For "c:\a\b" this gives "drives/C/\a\b"; the doubled separator vanishes in the split below,
    // which leaves drives, C, a and b.
    if (hasDrive(stored))
        rest = "drives/" + stored.left(1).toUpper() + u'/' + stored.mid(2);
    else if (stored.startsWith(u'\\'))
        rest = "drives/C" + stored;

    // An empty start stands for the root, since each step adds a "/" before the name.
    QString path = stored.startsWith(u'/') ? QString{} : workingFolder_;
    for (const QString& name : rest.replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts))
        if (name != ".")
            path = entryIgnoringCase(path, name);
    return path.isEmpty() ? "/" : path;
}

bool Paths::exists(const QString& stored) const {
    return QFileInfo::exists(real(stored));
}

std::optional<QString> Paths::find(const QString& stored) const {
    QStringList candidates{stored};
    if (std::ranges::none_of(stored, isSeparator))
        for (const QString& folder : searchPath_)
            if (!folder.isEmpty())
                candidates << folder + u'\\' + stored;
    for (const QString& candidate : candidates)
        if (QString path = real(candidate); QFileInfo{path}.isFile())
            return path;
    return {};
}

QString entryIgnoringCase(const QString& folder, const QString& name) {
    // Tries three spellings before the scan below, so an exact match wins over an entry that
    // differs only in case.
    for (const QString& spelling : {name, name.toUpper(), name.toLower()})
        if (QString path = folder + u'/' + spelling; QFileInfo::exists(path))
            return path;
    for (QDirIterator entries{folder + u'/', QDir::AllEntries | QDir::Hidden | QDir::System}; entries.hasNext();) {
        entries.next();
        if (entries.fileName().compare(name, Qt::CaseInsensitive) == 0)
            return folder + u'/' + entries.fileName();
    }
    return folder + u'/' + name;
}

bool isPlainName(QStringView name) {
    const auto unsafe = [](QChar c) { return isSeparator(c) || c.category() == QChar::Other_Control; };
    return !name.isEmpty() && name != u"." && name != u".." && std::ranges::none_of(name, unsafe);
}

QString escapedName(QStringView name) {
    QString shown;
    shown.reserve(name.size());
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            shown += QString{"\\x%1"}.arg(c.unicode(), 2, 16, QChar{u'0'});
        else
            shown += c;
    }
    return shown;
}

QString folderOf(const QString& path) {
    const qsizetype separator = path.lastIndexOf(u'/');
    // For "/a" the separator is at 0, and taking at least one character gives "/" and not an empty
    // path; "a" has no separator and gives ".".
    return separator < 0 ? "." : path.left(std::max<qsizetype>(separator, 1));
}

QString fileNameOf(const QString& path) {
    return path.mid(path.lastIndexOf(u'/') + 1);
}

} // namespace qn
