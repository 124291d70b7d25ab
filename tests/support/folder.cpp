/*
 * Writes, reads and lists the files of a test's temporary folder. A file that cannot be opened, or
 * not written whole, throws, so the test does not go on with wrong content.
 */
#include "support/folder.h"

#include <QDirIterator>

#include <stdexcept>

namespace qn {

void TestFolder::write(const QString& name, const QByteArray& content) const {
    QFileInfo{path(name)}.dir().mkpath(".");
    QFile file{path(name)};
    if (!file.open(QFile::WriteOnly) || file.write(content) != content.size())
        throw std::runtime_error{"cannot write " + name.toStdString()};
}

QByteArray TestFolder::read(const QString& name) const {
    QFile file{path(name)};
    if (!file.open(QFile::ReadOnly))
        throw std::runtime_error{"cannot read " + name.toStdString()};
    return file.readAll();
}

bool TestFolder::exists(const QString& name) const {
    return QFileInfo::exists(path(name));
}

QMap<QString, QByteArray> TestFolder::files(const QString& below) const {
    const QDir top{path(below)};
    QMap<QString, QByteArray> found;
    for (QDirIterator entries{top.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories};
         entries.hasNext();) {
        const QString name = top.relativeFilePath(entries.next());
        // With "sub" as `below`, the file sub/a/b.txt gets the key a/b.txt but is read as
        // sub/a/b.txt, because read() starts from the top folder.
        found[name] = read(below + u'/' + name);
    }
    return found;
}

} // namespace qn
