#pragma once

#include "platform/base/file.h"

#include <QString>

#include <optional>
#include <vector>

namespace qn {

enum class EntryKind { File, Folder, Link, Other };

struct FolderEntry {
    QString name;
    QString path;
    EntryKind kind = EntryKind::Other;
};

/// What an entry of a folder is itself: a link is a `Link`, whatever it points to.
struct EntryStatus {
    EntryKind kind = EntryKind::Other;
    FileStatus file;
};

/// A folder opened once, never through a link, and everything below it checked and acted on through that one
/// descriptor. Whatever is swapped in for the folder's path after it was opened, or for one of its entries between a
/// check and an act, changes nothing outside it: every act names an entry of this folder, and no entry that is a
/// link is ever followed.
///
/// Names given here are plain names (`isPlainName`); anything else is refused as damage of `source`, when one is
/// given, or as an invalid name.
class Folder {
public:
    /// The folder at `path`, which may not itself be a link. The folders above it are taken as the path gives them:
    /// they are the user's set-up, not something found in a shared folder. With `Links::Follow` the folder itself may
    /// be a link too, for a folder that a setting names, which is set-up as well.
    static Result<Folder> open(const QString& path, Links links = Links::Refuse);

    Folder() = default;
    Folder(Folder&& other) noexcept { *this = std::move(other); }
    Folder& operator=(Folder&& other) noexcept;
    ~Folder();

    bool isOpen() const { return descriptor_ >= 0; }
    const QString& path() const { return path_; }
    /// The path of an entry, for messages and for those who must hand a path on.
    QString pathOf(const QString& name) const;
    /// Whether two open folders are one and the same.
    Result<bool> isSameAs(const Folder& other) const;

    /// The sub-folder `name`, which may not be a link.
    Result<Folder> folder(const QString& name) const;
    /// The sub-folder `name`, made when missing; a link or a file there is refused.
    Result<Folder> makeFolder(const QString& name, unsigned permissions = 0777) const;

    /// None when nothing has that name.
    Result<std::optional<EntryStatus>> status(const QString& name) const;
    /// The entries but "." and "..", by name, each as what it is itself.
    Result<std::vector<FolderEntry>> list() const;

    /// Opens or makes a file of this folder; a link there is refused, for reading too.
    Result<File> openFile(const QString& name, File::Mode mode, unsigned permissions = 0666) const;

    /// Removes a file or a link itself; what is missing counts as removed. A folder is refused.
    Result<> removeFile(const QString& name) const;
    /// Removes an entry of any kind, a folder with all it holds; a link anywhere is removed itself, never followed.
    Result<> removeTree(const QString& name) const;
    /// Moves an entry, replacing what `to` names in `into` unless that is a folder that holds something.
    Result<> rename(const QString& from, const Folder& into, const QString& to) const;
    /// As `rename`, but fails when `to` exists.
    Result<> renameNew(const QString& from, const Folder& into, const QString& to) const;

    /// Makes the folder's own entries (what was made, removed or renamed in it) survive a power cut.
    Result<> sync() const;

private:
    Result<> checkName(const QString& name) const;

    int descriptor_ = -1;
    QString path_;
};

/// The entries of a folder but "." and "..", by name, each as what it is itself: a link is a `Link`, whatever it
/// points to. With `Links::Refuse`, a folder that is itself a link is refused.
Result<std::vector<FolderEntry>> listFolder(const QString& folder, Links links = Links::Follow);

/// Removes a file, or a folder with all it holds. A link, at the top or anywhere below, is removed itself and never
/// followed. What is missing counts as removed.
Result<> removeTree(const QString& path);

} // namespace qn
