/*
 * Turns Linux file calls into results whose errors name the path and give a reason in plain words.
 * A File owns one descriptor, closes it when destroyed, and reads and writes at explicit offsets,
 * so no current position has to be kept. Failures travel through errno, which systemFailure reads,
 * so it has to follow the failed call directly. The functions on paths below complete the durable
 * sequence: a file is synced, renamed, and then its folder is synced.
 */
#include "platform/base/file.h"

#include "platform/base/paths.h"
#include "platform/base/tr.h"

#include <QRandomGenerator>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>

namespace qn {
namespace {

struct FileTexts {
    Q_DECLARE_TR_FUNCTIONS(FileTexts)
};

// The returned array lives until the end of the calling expression, so its constData() is good for
// that one system call and must not be kept.
QByteArray native(const QString& path) {
    return path.toUtf8();
}

/// Takes over the owner, where allowed, and the permissions of what `info` describes.
void inheritFrom(int descriptor, const struct stat& info) {
    // An ordinary user may not give a file away, but may set a group they belong to, so the group
    // is tried alone when both together are refused. The mask then drops execute and special bits:
    // 0755 becomes 0644.
    if (::fchown(descriptor, info.st_uid, info.st_gid) != 0)
        std::ignore = ::fchown(descriptor, -1, info.st_gid);
    ::fchmod(descriptor, info.st_mode & 0666);
}

FileStatus statusFrom(const struct stat& info) {
    // Seconds and nanoseconds become one count: 5 s and 20 ns give 5,000,000,020.
    return {info.st_dev, info.st_ino, info.st_size, info.st_mtim.tv_sec * 1'000'000'000 + info.st_mtim.tv_nsec};
}

struct flock lockRequest(short type, std::int64_t offset, std::int64_t length) {
    // Offsets count from the start of the file, and a length of 0 reaches to its end, however far
    // it grows. The process id has to be 0, since the F_OFD_ calls refuse anything else.
    return {.l_type = type, .l_whence = SEEK_SET, .l_start = offset, .l_len = length, .l_pid = 0};
}

// The reasons a user can act on, in the user's words; the rest as the system words them.
QString reasonOf(int code) {
    switch (code) {
    case ENOSPC:
        return FileTexts::tr("the disk is full; make room on it and try again");
    case EDQUOT:
        return FileTexts::tr("the disk quota is used up; make room and try again");
    case EACCES:
    case EPERM:
        return FileTexts::tr("access is denied");
    case EROFS:
        return FileTexts::tr("the disk is read-only");
    case ENOENT:
    case ENOTDIR:
        return FileTexts::tr("there is no such file or folder");
    case EEXIST:
        return FileTexts::tr("the file already exists");
    case EISDIR:
        return FileTexts::tr("it is a folder, not a file");
    case EIO:
        return FileTexts::tr("the disk or the network failed to read or write");
    case ENAMETOOLONG:
        return FileTexts::tr("the name is too long");
    case EMFILE:
    case ENFILE:
        return FileTexts::tr("too many files are open");
    case ELOOP:
        return FileTexts::tr("it is a link, and links are not followed here; remove the link");
    case EBUSY:
    case ETXTBSY:
        return FileTexts::tr("the file is in use by another program; try again later");
    default:
        return QString::fromLocal8Bit(std::strerror(code));
    }
}

} // namespace

std::unexpected<Error> systemFailure(const QString& path, const char* action) {
    // The actions that callers name, for the catalogue.
    static constexpr std::array actions [[maybe_unused]]{
        QT_TRANSLATE_NOOP("FileTexts", "create"),
        QT_TRANSLATE_NOOP("FileTexts", "open"),
        QT_TRANSLATE_NOOP("FileTexts", "read"),
        QT_TRANSLATE_NOOP("FileTexts", "write"),
        QT_TRANSLATE_NOOP("FileTexts", "resize"),
        QT_TRANSLATE_NOOP("FileTexts", "sync"),
        QT_TRANSLATE_NOOP("FileTexts", "examine"),
        QT_TRANSLATE_NOOP("FileTexts", "lock"),
        QT_TRANSLATE_NOOP("FileTexts", "remove"),
        QT_TRANSLATE_NOOP("FileTexts", "replace"),
        QT_TRANSLATE_NOOP("FileTexts", "make the folder"),
        QT_TRANSLATE_NOOP("FileTexts", "change the permissions of"),
        QT_TRANSLATE_NOOP("FileTexts", "list"),
    };
    // Copied first, because the stat below may overwrite errno.
    const int code = errno;
    // ENOTDIR means that a part of the path above the last is not a folder, so nothing can exist
    // at that path either.
    const bool isMissing = code == ENOENT || code == ENOTDIR;
    // What is missing when a file cannot be made is mostly its folder.
    struct stat folder {};
    const bool lacksFolder =
        isMissing && std::string_view{action} == "create" && ::stat(native(folderOf(path)).constData(), &folder) != 0;
    const QString reason =
        lacksFolder ? FileTexts::tr("the folder %1 does not exist").arg(folderOf(path)) : reasonOf(code);
    // Only a missing path gets its own kind, so callers can tell it from other failures without
    // reading the text.
    return fail(isMissing ? Error::Missing : Error::Failed,
                FileTexts::tr("%1: cannot %2: %3").arg(path, FileTexts::tr(action), reason));
}

// Swapping hands the old descriptor to the other object, which closes it when it is destroyed. The
// move constructor starts from a closed File, so there the source ends up closed, with empty
// names.
File& File::operator=(File&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    std::swap(writable_, other.writable_);
    path_.swap(other.path_);
    shown_.swap(other.shown_);
    return *this;
}

File::~File() {
    if (isOpen())
        ::close(descriptor_);
}

Result<File> File::open(const QString& path, Mode mode, unsigned permissions, Links links) {
    // Indexed by Mode, so the entries must keep the order of that enum. O_EXCL makes CreateNew
    // fail with EEXIST when the name is taken, even by a dangling link.
    static constexpr std::array flags{O_RDONLY, O_RDWR, O_RDWR | O_CREAT | O_NOFOLLOW,
                                      O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW};
    File file;
    file.path_ = path;
    file.writable_ = mode != Read;
    const int noFollow = links == Links::Refuse ? O_NOFOLLOW : 0;
    // O_CLOEXEC keeps the descriptor out of programs that this process starts, where it would hold
    // the file and its locks open.
    file.descriptor_ = ::open(native(path).constData(), flags[mode] | noFollow | O_CLOEXEC, permissions);
    if (!file.isOpen())
        return systemFailure(path, mode == CreateNew ? "create" : "open");
    return file;
}

Result<File> File::openOwnFile(const QString& path, Mode mode, unsigned permissions) {
    static constexpr std::array flags{O_RDONLY, O_RDWR, O_RDWR | O_CREAT, O_RDWR | O_CREAT | O_EXCL};
    File file;
    file.path_ = path;
    file.writable_ = mode != Read;
    // Without O_NONBLOCK, opening a pipe for reading would wait for a writer before the type could
    // be checked. The flag is taken off again once the file has passed.
    file.descriptor_ = ::open(native(path).constData(), flags[mode] | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, permissions);
    if (!file.isOpen())
        return systemFailure(path, mode == CreateNew ? "create" : "open");
    struct stat info {};
    if (::fstat(file.descriptor_, &info) != 0)
        return systemFailure(path, "examine");
    // The early returns from here on destroy the local File, which closes the descriptor.
    if (!S_ISREG(info.st_mode))
        return fail(Error::Invalid,
                    FileTexts::tr("%1: not a file but a device, a pipe or a folder; it is left as it is").arg(path));
    if (info.st_uid != ::geteuid())
        return fail(Error::Invalid,
                    FileTexts::tr("%1: the file belongs to another user; it is left as it is").arg(path));
    ::fcntl(file.descriptor_, F_SETFL, ::fcntl(file.descriptor_, F_GETFL) & ~O_NONBLOCK);
    return file;
}

Result<File> File::openBestEffort(const QString& path, Links links) {
    Result<File> file = open(path, Update, 0666, links);
    // Only a file that this user may not write is retried for reading. If it is writable and the
    // first open failed for another reason, that first error is returned. AT_EACCESS asks for the
    // effective user, as open itself does.
    if (!file && ::faccessat(AT_FDCWD, native(path).constData(), W_OK, AT_EACCESS) != 0)
        return open(path, Read, 0666, links);
    return file;
}

Result<File> File::createUnnamed(const QString& folder) {
    File file;
    // There is no file name yet, so failures name the folder until link sets the real path.
    file.path_ = folder;
    file.writable_ = true;
    file.descriptor_ = ::open(native(folder).constData(), O_RDWR | O_TMPFILE | O_CLOEXEC, 0666);
    if (!file.isOpen())
        return systemFailure(folder, "create");
    return file;
}

Result<FileStatus> File::status() const {
    struct stat info {};
    if (::fstat(descriptor_, &info) != 0)
        return systemFailure(shownPath(), "examine");
    return statusFrom(info);
}

Result<> File::read(std::int64_t offset, std::span<char> buffer) const {
    // A failed read leaves through TRY with its own error; only a short count means damage. Asking
    // for 100 bytes at offset 0 of a 60-byte file ends here.
    if (TRY(readSome(offset, buffer)) < buffer.size())
        return fail(Error::Damaged, FileTexts::tr("%1: the file is cut short").arg(shownPath()));
    return {};
}

Result<std::string> File::read(std::int64_t offset, std::size_t size) const {
    std::string bytes(size, '\0');
    TRY(read(offset, bytes));
    return bytes;
}

Result<std::size_t> File::readSome(std::int64_t offset, std::span<char> buffer) const {
    std::size_t done = 0;
    while (done < buffer.size()) {
        // One call may return less than was asked, so the loop goes on behind what it has. A count
        // of 0 is the end of the file, and a call interrupted by a signal is repeated.
        const ssize_t count = ::pread(descriptor_, buffer.data() + done, buffer.size() - done, offset + done);
        if (count == 0)
            break;
        if (count > 0)
            done += count;
        else if (errno != EINTR)
            return systemFailure(shownPath(), "read");
    }
    return done;
}

Result<> File::write(std::int64_t offset, std::string_view bytes) {
    if (!writable_)
        return fail(Error::Failed, FileTexts::tr("%1: cannot write: the file is write-protected").arg(shownPath()));
    while (!bytes.empty()) {
        // A disk that fills up may first take part of the bytes; the next round then fails with
        // ENOSPC and reports it. A failure can therefore leave the earlier part written.
        const ssize_t count = ::pwrite(descriptor_, bytes.data(), bytes.size(), offset);
        if (count >= 0) {
            bytes.remove_prefix(count);
            offset += count;
        } else if (errno != EINTR) {
            return systemFailure(shownPath(), "write");
        }
    }
    return {};
}

Result<> File::truncate(std::int64_t size) {
    if (::ftruncate(descriptor_, size) != 0)
        return systemFailure(shownPath(), "resize");
    return {};
}

Result<> File::sync() {
    // fdatasync also writes the metadata needed to read the data back, such as a new size, but may
    // leave out timestamps. The name in the folder needs syncFolder.
    if (::fdatasync(descriptor_) != 0)
        return systemFailure(shownPath(), "sync");
    return {};
}

Result<> File::syncFileSystem() {
    if (::syncfs(descriptor_) != 0)
        return systemFailure(shownPath(), "sync");
    return {};
}

bool File::canSyncFileSystem() const {
    static constexpr std::array<std::int64_t, 6> local{EXT4_SUPER_MAGIC, XFS_SUPER_MAGIC,       BTRFS_SUPER_MAGIC,
                                                       F2FS_SUPER_MAGIC, OVERLAYFS_SUPER_MAGIC, TMPFS_MAGIC};
    struct statfs info {};
    // A file system outside the list, or one that cannot be examined, counts as unable.
    return ::fstatfs(descriptor_, &info) == 0 && std::ranges::count(local, info.f_type) > 0;
}

Result<> File::link(const QString& path) {
    const std::string self = "/proc/self/fd/" + std::to_string(descriptor_);
    // The entry under /proc is itself a link, so AT_SYMLINK_FOLLOW is needed to reach the open
    // file behind it. linkat never replaces an existing name.
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, native(path).constData(), AT_SYMLINK_FOLLOW) != 0)
        return systemFailure(path, "create");
    noteRenamed(path);
    return {};
}

void File::inheritPermissions(const QString& from) {
    struct stat info {};
    // A missing or unreadable source is passed over, and the file keeps the permissions it was
    // created with.
    if (::stat(native(from).constData(), &info) == 0)
        inheritFrom(descriptor_, info);
}

void File::inheritPermissions(const File& from) {
    struct stat info {};
    if (::fstat(from.descriptor_, &info) == 0)
        inheritFrom(descriptor_, info);
}

Result<unsigned> File::permissions() const {
    struct stat info {};
    if (::fstat(descriptor_, &info) != 0)
        return systemFailure(shownPath(), "examine");
    // The mask removes the file type and keeps the special bits: 0100644 becomes 0644.
    return info.st_mode & 07777;
}

Result<> File::setPermissions(unsigned permissions) {
    if (::fchmod(descriptor_, permissions) != 0)
        return systemFailure(shownPath(), "change the permissions of");
    return {};
}

Result<bool> File::tryLock(std::int64_t offset, std::int64_t length, LockKind kind) {
    // The system refuses a write lock on a descriptor opened for reading; checking first gives a
    // message that says why.
    if (kind == LockKind::Exclusive && !writable_)
        return fail(Error::Failed, FileTexts::tr("%1: cannot lock: the file is write-protected").arg(shownPath()));
    struct flock request = lockRequest(kind == LockKind::Shared ? F_RDLCK : F_WRLCK, offset, length);
    if (::fcntl(descriptor_, F_OFD_SETLK, &request) == 0)
        return true;
    // Both codes mean that a conflicting lock is held, which is an answer and not an error.
    if (errno == EAGAIN || errno == EACCES)
        return false;
    return systemFailure(shownPath(), "lock");
}

Result<bool> File::isLockedByOthers(std::int64_t offset, std::int64_t length) const {
    // Asking about a write lock finds shared and exclusive holders alike. Locks taken through this
    // same open file do not conflict with it, so they are not reported. Nothing is locked by
    // asking.
    struct flock request = lockRequest(F_WRLCK, offset, length);
    if (::fcntl(descriptor_, F_OFD_GETLK, &request) != 0)
        return systemFailure(shownPath(), "lock");
    return request.l_type != F_UNLCK;
}

void File::unlock(std::int64_t offset, std::int64_t length) {
    struct flock request = lockRequest(F_UNLCK, offset, length);
    ::fcntl(descriptor_, F_OFD_SETLK, &request);
}

Result<bool> File::tryLockOpening(LockKind kind) {
    // This lock covers the whole file and belongs to the open file, so closing the descriptor
    // releases it if no duplicate remains. Asking again with the other kind converts the lock
    // already held.
    if (::flock(descriptor_, (kind == LockKind::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB) == 0)
        return true;
    if (errno == EWOULDBLOCK)
        return false;
    return systemFailure(shownPath(), "lock");
}

Result<std::optional<FileStatus>> fileStatus(const QString& path) {
    struct stat info {};
    // stat follows links, so the result describes the file that a link leads to.
    if (::stat(native(path).constData(), &info) == 0)
        return statusFrom(info);
    if (errno == ENOENT || errno == ENOTDIR)
        return std::nullopt;
    return systemFailure(path, "examine");
}

Result<std::string> readFile(const QString& path) {
    const File file = TRY(File::open(path, File::Read));
    // The size is taken once: a file that shrinks before the read is reported as cut short, and
    // bytes added later are left out.
    return file.read(0, TRY(file.status()).size);
}

Result<> renameFile(const QString& from, const QString& to) {
    if (::rename(native(from).constData(), native(to).constData()) != 0)
        return systemFailure(to, "replace");
    return {};
}

bool areOnOneMount(const QString& folder, const QString& other) {
    // Two mounts of one device, and two sub-volumes of one mount, both refuse a rename.
    const auto mountOf = [](const QString& path) -> std::optional<std::array<std::uint64_t, 3>> {
        struct statx info {};
        // The folder has to exist, since statx fails on a missing path.
        if (::statx(AT_FDCWD, native(path).constData(), 0, STATX_MNT_ID, &info) != 0)
            return {};
        return std::array<std::uint64_t, 3>{info.stx_mnt_id, info.stx_dev_major, info.stx_dev_minor};
    };
    const auto mount = mountOf(folder);
    // The first test matters: two missing folders would both give an empty value and compare
    // equal.
    return mount && mount == mountOf(other);
}

Result<> removeFile(const QString& path) {
    if (::unlink(native(path).constData()) != 0 && errno != ENOENT)
        return systemFailure(path, "remove");
    return {};
}

Result<> syncFolder(const QString& path) {
    const int folder = ::open(native(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return systemFailure(path, "open");
    Result<> result;
    // Some network file systems have no such operation, and need none.
    if (::fsync(folder) != 0 && errno != EINVAL)
        result = systemFailure(path, "sync");
    ::close(folder);
    // The failure was recorded before close, which could have changed errno.
    return result;
}

Result<> makeFolder(const QString& path) {
    struct stat info {};
    const auto isFolder = [&] { return ::stat(native(path).constData(), &info) == 0 && S_ISDIR(info.st_mode); };
    if (isFolder())
        return {};
    // The recursion makes the upper folders first and stops at an existing folder, or where
    // folderOf gives back the path itself.
    if (folderOf(path) != path)
        TRY(makeFolder(folderOf(path)));
    // Another process may make the folder between the check and mkdir. EEXIST is then accepted,
    // but only if a folder, not a file, has the name.
    if (::mkdir(native(path).constData(), 0777) != 0 && !(errno == EEXIST && isFolder()))
        return systemFailure(path, "make the folder");
    // Syncing the parent makes the new entry last. With only /a present, /a/b/c syncs /a after
    // making b, then /a/b after making c.
    return syncFolder(folderOf(path));
}

Result<bool> keepTrying(std::chrono::milliseconds patience, const std::function<Result<bool>()>& attempt) {
    using namespace std::chrono;
    // The first attempt comes before the clock starts, so a patience of 0 still tries once. An
    // error from an attempt ends the waiting at once; only false is repeated.
    if (TRY(attempt()))
        return true;
    // Short, uneven pauses let a waiter into the gaps that a busy holder leaves.
    for (const auto start = steady_clock::now(); steady_clock::now() - start < patience;) {
        // The pause is 50 to 999 microseconds, and an attempt follows it even if time ran out
        // meanwhile, so the total can exceed the patience slightly.
        std::this_thread::sleep_for(microseconds{QRandomGenerator::system()->bounded(50, 1000)});
        if (TRY(attempt()))
            return true;
    }
    return false;
}

} // namespace qn
