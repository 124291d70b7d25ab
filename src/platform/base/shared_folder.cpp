#include "platform/base/shared_folder.h"

#include "platform/base/paths.h"
#include "platform/base/tr.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace qn {
namespace {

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

/// The names in an open folder, which stays open.
Result<QStringList> namesIn(int folder, const QString& path) {
    const int copy = ::dup(folder);
    DIR* listing = copy < 0 ? nullptr : ::fdopendir(copy);
    if (listing == nullptr) {
        if (copy >= 0)
            ::close(copy);
        return systemFailure(path, "list");
    }
    ::rewinddir(listing);
    QStringList names;
    errno = 0;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name{entry->d_name};
        if (name != "." && name != "..")
            names << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        errno = 0;
    }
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
    if (::unlinkat(parent, name.constData(), S_ISDIR(info.st_mode) ? AT_REMOVEDIR : 0) != 0 && errno != ENOENT)
        return systemFailure(path, "remove");
    return {};
}

QString megabytes(std::int64_t bytes) {
    return QString::number(static_cast<double>(bytes) / (1 << 20), 'f', 1);
}

} // namespace

Result<QString> entryIn(const QString& folder, const QString& name, const QString& source) {
    if (!isPlainName(name))
        return fail(Error::Damaged, qn::tr("%1 names \"%2\", which is not a file of its own folder %3; nothing was "
                                           "done. Someone has put a damaged or forged file there: check the folder, "
                                           "then move the file aside.")
                                        .arg(source, name, folder));
    return folder + u'/' + name;
}

Result<bool> isLink(const QString& path) {
    struct stat info {};
    if (::lstat(native(path).constData(), &info) == 0)
        return S_ISLNK(info.st_mode);
    if (errno == ENOENT || errno == ENOTDIR)
        return false;
    return systemFailure(path, "examine");
}

Result<> refuseLink(const QString& path) {
    if (TRY(isLink(path)))
        return fail(Error::Damaged,
                    qn::tr("%1: it is a link, and links are not followed here; remove the link").arg(path));
    return {};
}

Result<std::vector<FolderEntry>> listFolder(const QString& folder, Links links) {
    const int noFollow = links == Links::Refuse ? O_NOFOLLOW : 0;
    const int descriptor = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | noFollow | O_CLOEXEC);
    if (descriptor < 0) {
        // A link that a folder may not be shows as no folder at all.
        struct stat info {};
        if (links == Links::Refuse && ::lstat(native(folder).constData(), &info) == 0 && S_ISLNK(info.st_mode))
            errno = ELOOP;
        return systemFailure(folder, "list");
    }
    Result<QStringList> names = namesIn(descriptor, folder);
    std::vector<FolderEntry> entries;
    for (const QString& name : names.value_or(QStringList{})) {
        struct stat info {};
        // One that went in the meantime is not listed.
        if (::fstatat(descriptor, native(name).constData(), &info, AT_SYMLINK_NOFOLLOW) == 0)
            entries.push_back({name, folder + u'/' + name, kindOf(info)});
    }
    ::close(descriptor);
    if (!names)
        return fail(names.error());
    return entries;
}

Result<> removeTree(const QString& path) {
    return removeAt(AT_FDCWD, native(path), path);
}

Result<> checkSize(const QString& path, std::int64_t claimed, std::int64_t available, std::int64_t limit) {
    if (claimed < 0 || claimed > available)
        return fail(Error::Damaged, qn::tr("%1: it gives a size of %2 bytes, but holds only %3; the file is damaged")
                                        .arg(path)
                                        .arg(claimed)
                                        .arg(available));
    if (claimed > limit)
        return fail(Error::Damaged, qn::tr("%1: it gives a size of %2 MB, more than the %3 MB that any real one "
                                           "reaches; the file is damaged or not ours. Move it aside.")
                                        .arg(path, megabytes(claimed), megabytes(limit)));
    return {};
}

Result<std::string> readBounded(const QString& path, std::int64_t limit, Links links) {
    const File file = TRY(File::open(path, File::Read, 0666, links));
    const std::int64_t size = TRY(file.status()).size;
    if (size > limit)
        return fail(Error::Damaged, qn::tr("%1: the file holds %2 MB, more than the %3 MB that any real one reaches; "
                                           "it is not read. Move it aside.")
                                        .arg(path, megabytes(size), megabytes(limit)));
    return file.read(0, size);
}

} // namespace qn
