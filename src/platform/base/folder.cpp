/*
 * Opens, lists, creates, renames and removes entries through open descriptors, so that a folder's
 * path is not resolved again between steps. Folder::open gives the first descriptor, folder and
 * makeFolder derive further ones from it, and the methods that act on a named entry pass the name
 * through checkName first. Listing and tree removal share their helpers with the free functions
 * listFolder and removeTree, which start from a path instead. Failures are told apart by errno, so
 * it must be read or saved before another call can change it.
 */
#include "platform/base/folder.h"

#include "platform/base/paths.h"
#include "platform/base/tr.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace qn {
namespace {

struct FolderTexts {
    Q_DECLARE_TR_FUNCTIONS(FolderTexts)
};

QByteArray native(const QString& path) {
    return path.toUtf8();
}

EntryKind kindOf(const struct stat& info) {
    if (S_ISLNK(info.st_mode))
        return EntryKind::Link;
    if (S_ISDIR(info.st_mode))
        return EntryKind::Folder;
    return S_ISREG(info.st_mode) ? EntryKind::File : EntryKind::Other;
}

FileStatus statusFrom(const struct stat& info) {
    return {info.st_dev, info.st_ino, info.st_size, info.st_mtim.tv_sec * 1'000'000'000 + info.st_mtim.tv_nsec};
}

std::unexpected<Error> linkRefused(const QString& path) {
    return fail(Error::Damaged,
                FolderTexts::tr("%1: it is a link, and links are not followed here; remove the link").arg(path));
}

/// The failure of opening an entry that had to be a folder, said as what is there instead.
std::unexpected<Error> notAFolder(int parent, const QByteArray& name, const QString& path, const char* action) {
    // The look below may overwrite errno, and the closing message needs the code of the failed
    // open, so callers must come here straight after that open.
    const int code = errno;
    struct stat info {};
    if (::fstatat(parent, name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(info.st_mode))
            return linkRefused(path);
        if (!S_ISDIR(info.st_mode))
            return fail(
                Error::Damaged,
                FolderTexts::tr("%1: it is a file where a folder belongs, and not ours to remove; move it aside")
                    .arg(path));
    }
    errno = code;
    return systemFailure(path, action);
}

/// The names in an open folder, which stays open.
Result<QStringList> namesIn(int folder, const QString& path) {
    // closedir closes the descriptor it was given, so the listing gets a duplicate and the
    // caller's stays open. The two share one read position, which is why it is rewound: a second
    // listing of the same folder would otherwise begin at the end.
    const int copy = ::dup(folder);
    DIR* listing = copy < 0 ? nullptr : ::fdopendir(copy);
    if (listing == nullptr) {
        if (copy >= 0)
            ::close(copy);
        return systemFailure(path, "list");
    }
    ::rewinddir(listing);
    QStringList names;
    // readdir returns null both at the end and on an error, and only errno tells them apart, so it
    // is cleared before each call.
    errno = 0;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name{entry->d_name};
        if (name != "." && name != "..")
            names << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        errno = 0;
    }
    // Taken before closedir, which may set errno itself.
    const int code = errno;
    ::closedir(listing);
    if (code != 0) {
        errno = code;
        return systemFailure(path, "list");
    }
    names.sort();
    return names;
}

/// Removes the entry `name` of the open folder `parent`, which `path` names.
Result<> removeAt(int parent, const QByteArray& name, const QString& path) {
    struct stat info {};
    if (::fstatat(parent, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Result<>{} : systemFailure(path, "remove");
    if (S_ISDIR(info.st_mode)) {
        // O_NOFOLLOW makes this fail if a link has taken the folder's place since fstatat, so the
        // removal cannot wander into the link's target. One descriptor stays open per level of
        // nesting.
        const int folder = ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folder < 0)
            return systemFailure(path, "remove");
        Result<QStringList> names = namesIn(folder, path);
        for (const QString& entry : names.value_or(QStringList{})) {
            if (Result<> removed = removeAt(folder, native(entry), path + u'/' + entry); !removed) {
                ::close(folder);
                return removed;
            }
        }
        ::close(folder);
        if (!names)
            return fail(names.error());
    }
    // The kind seen at the start picks the flag, since unlinkat removes a folder only with
    // AT_REMOVEDIR, and only once it is empty. An entry that someone else removed first counts as
    // done.
    if (::unlinkat(parent, name.constData(), S_ISDIR(info.st_mode) ? AT_REMOVEDIR : 0) != 0 && errno != ENOENT)
        return systemFailure(path, "remove");
    return {};
}

Result<std::vector<FolderEntry>> entriesOf(int descriptor, const QString& path) {
    const QStringList names = TRY(namesIn(descriptor, path));
    std::vector<FolderEntry> entries;
    entries.reserve(names.size());
    for (const QString& name : names) {
        struct stat info {};
        // One that went in the meantime is not listed.
        if (::fstatat(descriptor, native(name).constData(), &info, AT_SYMLINK_NOFOLLOW) == 0)
            entries.push_back({name, path + u'/' + name, kindOf(info)});
    }
    return entries;
}

} // namespace

Result<Folder> Folder::open(const QString& path, Links links) {
    Folder folder;
    folder.path_ = path;
    const int noFollow = links == Links::Refuse ? O_NOFOLLOW : 0;
    // O_NOFOLLOW concerns the last part of the path alone; links in the folders above it are
    // followed either way.
    folder.descriptor_ = ::open(native(path).constData(), O_RDONLY | O_DIRECTORY | noFollow | O_CLOEXEC);
    if (!folder.isOpen())
        return notAFolder(AT_FDCWD, native(path), path, "open");
    return folder;
}

// Swapping hands this object's old descriptor to `other`, whose destructor closes it. A move
// construction starts from -1, so the source is left closed and nothing is closed twice.
Folder& Folder::operator=(Folder&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    path_.swap(other.path_);
    return *this;
}

Folder::~Folder() {
    if (isOpen())
        ::close(descriptor_);
}

QString Folder::pathOf(const QString& name) const {
    return path_ + u'/' + name;
}

// Device and inode together identify a folder, so two different paths to it compare equal; an
// inode number alone may recur on another device.
Result<bool> Folder::isSameAs(const Folder& other) const {
    struct stat mine {};
    struct stat theirs {};
    if (::fstat(descriptor_, &mine) != 0)
        return systemFailure(path_, "examine");
    if (::fstat(other.descriptor_, &theirs) != 0)
        return systemFailure(other.path_, "examine");
    return mine.st_dev == theirs.st_dev && mine.st_ino == theirs.st_ino;
}

// Keeps each call to a single entry of this folder: a name such as "../x" or "a/b" would lead
// openat elsewhere. It must run before the name reaches the system.
Result<> Folder::checkName(const QString& name) const {
    if (!isPlainName(name))
        return fail(Error::Invalid,
                    FolderTexts::tr("\"%1\" is not a plain name of a file of the folder %2; nothing was done")
                        .arg(escapedName(name), path_));
    return {};
}

Result<Folder> Folder::folder(const QString& name) const {
    TRY(checkName(name));
    Folder folder;
    folder.path_ = pathOf(name);
    const QByteArray entry = native(name);
    folder.descriptor_ = ::openat(descriptor_, entry.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (!folder.isOpen())
        return notAFolder(descriptor_, entry, folder.path_, "open");
    return folder;
}

Result<Folder> Folder::makeFolder(const QString& name, unsigned permissions) const {
    TRY(checkName(name));
    // An existing name is no failure yet: folder() then opens it, and refuses a link or a file
    // there. Only a folder made here needs this one synced, so that the new entry lasts.
    if (::mkdirat(descriptor_, native(name).constData(), permissions) == 0)
        TRY(sync());
    else if (errno != EEXIST)
        return systemFailure(pathOf(name), "make the folder");
    return folder(name);
}

Result<std::optional<EntryStatus>> Folder::status(const QString& name) const {
    TRY(checkName(name));
    struct stat info {};
    if (::fstatat(descriptor_, native(name).constData(), &info, AT_SYMLINK_NOFOLLOW) == 0)
        return EntryStatus{kindOf(info), statusFrom(info)};
    if (errno == ENOENT)
        return std::nullopt;
    return systemFailure(pathOf(name), "examine");
}

Result<std::vector<FolderEntry>> Folder::list() const {
    return entriesOf(descriptor_, path_);
}

Result<File> Folder::openFile(const QString& name, File::Mode mode, unsigned permissions) const {
    // Indexed by the mode's value, so the order here must match that of File::Mode.
    static constexpr std::array flags{O_RDONLY, O_RDWR, O_RDWR | O_CREAT, O_RDWR | O_CREAT | O_EXCL};
    TRY(checkName(name));
    File file;
    file.path_ = pathOf(name);
    file.writable_ = mode != File::Read;
    // Not blocking keeps a fifo planted under a file's name from holding us up until it is refused below.
    file.descriptor_ =
        ::openat(descriptor_, native(name).constData(), flags[mode] | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, permissions);
    // With O_NOFOLLOW, ELOOP means that the name itself is a link.
    if (!file.isOpen())
        return errno == ELOOP ? linkRefused(file.path_)
                              : systemFailure(file.path_, mode == File::CreateNew ? "create" : "open");
    // Examines the opened file and not the name, so a swap after the open cannot make the check
    // speak of something else.
    struct stat info {};
    if (::fstat(file.descriptor_, &info) != 0)
        return systemFailure(file.path_, "examine");
    if (!S_ISREG(info.st_mode))
        return fail(Error::Damaged,
                    FolderTexts::tr("%1: it is not a plain file, and is not used; move it aside").arg(file.path_));
    ::fcntl(file.descriptor_, F_SETFL, ::fcntl(file.descriptor_, F_GETFL) & ~O_NONBLOCK);
    return file;
}

Result<> Folder::removeFile(const QString& name) const {
    TRY(checkName(name));
    if (::unlinkat(descriptor_, native(name).constData(), 0) != 0 && errno != ENOENT)
        return errno == EISDIR
                   ? fail(Error::Damaged, FolderTexts::tr("%1: it is a folder where a file belongs, and not ours to "
                                                          "remove; move it aside")
                                              .arg(pathOf(name)))
                   : systemFailure(pathOf(name), "remove");
    return {};
}

Result<> Folder::removeTree(const QString& name) const {
    TRY(checkName(name));
    return removeAt(descriptor_, native(name), pathOf(name));
}

Result<> Folder::rename(const QString& from, const Folder& into, const QString& to) const {
    TRY(checkName(from));
    TRY(into.checkName(to));
    if (::renameat(descriptor_, native(from).constData(), into.descriptor_, native(to).constData()) != 0)
        return systemFailure(into.pathOf(to), "replace");
    return {};
}

Result<> Folder::renameNew(const QString& from, const Folder& into, const QString& to) const {
    TRY(checkName(from));
    TRY(into.checkName(to));
    // RENAME_NOREPLACE lets the kernel test and rename in one step; testing for `to` beforehand
    // would leave a gap in which another program could create it and lose it to the rename.
    if (::renameat2(descriptor_, native(from).constData(), into.descriptor_, native(to).constData(),
                    RENAME_NOREPLACE) != 0)
        return systemFailure(into.pathOf(to), "replace");
    return {};
}

Result<> Folder::sync() const {
    // Some network file systems have no such operation, and need none.
    if (::fsync(descriptor_) != 0 && errno != EINVAL)
        return systemFailure(path_, "sync");
    return {};
}

Result<std::vector<FolderEntry>> listFolder(const QString& folder, Links links) {
    if (links == Links::Refuse)
        return TRY(Folder::open(folder)).list();
    const int descriptor = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return systemFailure(folder, "list");
    Result<std::vector<FolderEntry>> entries = entriesOf(descriptor, folder);
    ::close(descriptor);
    return entries;
}

Result<> removeTree(const QString& path) {
    // The whole path serves as the entry name here, taken from the current folder when relative,
    // and is not put through checkName, which would refuse its separators.
    return removeAt(AT_FDCWD, native(path), path);
}

} // namespace qn
