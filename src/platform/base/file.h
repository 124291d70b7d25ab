#pragma once

#include "platform/base/result.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qn {

struct FileStatus {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t changed = 0; ///< time of the last write, in nanoseconds

    bool isSameFile(const FileStatus& other) const { return device == other.device && inode == other.inode; }
};

enum class LockKind { Shared, Exclusive };

/// Whether the last part of a path may be a link. Inside a shared folder a link is someone else's, and never followed.
enum class Links { Follow, Refuse };

/// An open file. All data that we keep passes through this class and the functions below it, so that every
/// failure names its file, and so that the tests can make any one operation fail.
class File {
public:
    enum Mode {
        Read,
        Update,    ///< read and write a file that exists
        Create,    ///< as Update, making the file when it is missing
        CreateNew, ///< as Update, on a file that must not exist yet
    };

    File() = default;
    File(File&& other) noexcept { *this = std::move(other); }
    File& operator=(File&& other) noexcept;
    ~File();

    /// `permissions` apply to a new file, less the user's mask. A file that may be made is never reached through a
    /// link, whatever `links` says: what we create or empty is ours.
    static Result<File> open(const QString& path, Mode mode, unsigned permissions = 0666, Links links = Links::Follow);
    /// A file that its owner alone keeps, as a key: never reached through a link, nor a device, a pipe or a folder
    /// (which are not even waited for), nor a file of another user. Such a thing is refused, naming it, and left as
    /// it is; all checks are made on the file that was opened.
    static Result<File> openOwnFile(const QString& path, Mode mode, unsigned permissions = 0600);
    /// For update, or for reading where the file or its disk is write-protected.
    static Result<File> openBestEffort(const QString& path, Links links = Links::Follow);
    /// A new file that its folder does not list until `link`, and that goes with the process. Not on every file system.
    static Result<File> createUnnamed(const QString& folder);

    bool isOpen() const { return descriptor_ >= 0; }
    bool isWritable() const { return writable_; }
    const QString& path() const { return path_; }
    /// The name that failures give: for a hidden file that will replace another, the other's, which its user knows.
    const QString& shownPath() const { return shown_.isEmpty() ? path_ : shown_; }
    void showAs(const QString& path) { shown_ = path; }
    void noteRenamed(const QString& path) {
        path_ = path;
        shown_.clear();
    }
    Result<FileStatus> status() const;

    /// Fills the buffer; a file that ends too early is damaged.
    Result<> read(std::int64_t offset, std::span<char> buffer) const;
    Result<std::string> read(std::int64_t offset, std::size_t size) const;
    /// Reads up to the end of the buffer or the file, and says how much that was.
    Result<std::size_t> readSome(std::int64_t offset, std::span<char> buffer) const;
    Result<> write(std::int64_t offset, std::string_view bytes);
    Result<> truncate(std::int64_t size);
    Result<> sync();
    /// Syncs all that is on the same file system, and fails when any write to it was lost since this file opened.
    Result<> syncFileSystem();
    /// Whether `syncFileSystem` is known to reach the disk. On a share it may get no further than the server's memory.
    bool canSyncFileSystem() const;
    /// Gives an unnamed file a path, which must be free.
    Result<> link(const QString& path);
    /// Takes over the permissions and, where allowed, the owner of the file at a path, if there is one.
    void inheritPermissions(const QString& from);
    /// The same, from a file that is open: what was read is what the permissions come from.
    void inheritPermissions(const File& from);
    /// The permission bits, as `chmod` shows them.
    Result<unsigned> permissions() const;
    Result<> setPermissions(unsigned permissions);

    /// Advisory locks on bytes, held per open file. None of them waits: false means that someone else is in the way.
    Result<bool> tryLock(std::int64_t offset, std::int64_t length, LockKind kind = LockKind::Exclusive);
    Result<bool> isLockedByOthers(std::int64_t offset, std::int64_t length) const;
    void unlock(std::int64_t offset, std::int64_t length);
    /// The lock that stands for shared or exclusive opening; it lasts until the file closes.
    Result<bool> tryLockOpening(LockKind kind);

private:
    friend class Folder;

    int descriptor_ = -1;
    bool writable_ = false;
    QString path_;
    QString shown_;
};

/// None when nothing has that path.
Result<std::optional<FileStatus>> fileStatus(const QString& path);
Result<std::string> readFile(const QString& path);
/// Replaces what is at `to`. Like making and removing a file, it survives a power cut only after `syncFolder`.
Result<> renameFile(const QString& from, const QString& to);
/// Whether both folders exist and a file can be renamed from one into the other.
bool areOnOneMount(const QString& folder, const QString& other);
/// A file that is not there counts as removed.
Result<> removeFile(const QString& path);
Result<> syncFolder(const QString& path);
/// With all missing folders above it, durably.
Result<> makeFolder(const QString& path);

/// The failure of the system call just made.
std::unexpected<Error> systemFailure(const QString& path, const char* action);

/// Repeats an attempt, with short pauses, until it answers true or the time is up.
Result<bool> keepTrying(std::chrono::milliseconds patience, const std::function<Result<bool>()>& attempt);

} // namespace qn
