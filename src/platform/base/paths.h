#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace qn {

/// Turns paths as the settings and tables store them into real ones. `\` separates, case is ignored when a name is
/// looked up, `X:\a` is `drives/X/a` under the working folder, `\a` lies on drive C, and `/a` stands as it is.
class Paths {
public:
    explicit Paths(const QString& workingFolder);

    const QString& workingFolder() const { return workingFolder_; }

    /// The absolute path, without a closing separator. What does not exist yet keeps its stored spelling.
    QString real(const QString& stored) const;
    bool exists(const QString& stored) const;

    /// The stored folders that `find` tries after the working folder.
    const QStringList& searchPath() const { return searchPath_; }
    void setSearchPath(const QStringList& folders) { searchPath_ = folders; }
    /// The real path of an existing file. Only a bare name is looked for along the search path.
    std::optional<QString> find(const QString& stored) const;

private:
    QString workingFolder_;
    QStringList searchPath_;
};

/// The path of the entry of a real folder that has this name in any case; with none, the name as given.
QString entryIgnoringCase(const QString& folder, const QString& name);

/// Whether a name from outside can stand in a file name: no separator, ':' or control character, and not "." or "..".
bool isPlainName(QStringView name);
/// A name from outside as a message may show it: each control character as \xNN, so that a newline or a NUL in it
/// can neither break the message nor hide what follows.
QString escapedName(QStringView name);

/// The parts of a real path before and after its last separator.
QString folderOf(const QString& path);
QString fileNameOf(const QString& path);

} // namespace qn
