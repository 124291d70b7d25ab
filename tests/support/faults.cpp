/*
 * Stands between the program and the system's file calls and makes the N-th of them go wrong as a
 * `Fault` asks. A `Fault` fills the one global plan and empties it at its end; each wrapper takes
 * the mutex and has goesWrong() count the operation and decide whether it fails or goes on to its
 * __real_ twin. For a power cut, a file's first change since its last sync also keeps a copy of
 * the file, from which losses are made up just before the process kills itself. With no plan,
 * calls go through unchanged.
 */
#include "support/faults.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

// The linker sends the program's calls to the __wrap_ functions, and the __real_ ones to the system.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
int __real_open(const char*, int, ...);
ssize_t __real_pread(int, void*, size_t, off_t);
ssize_t __real_pwrite(int, const void*, size_t, off_t);
int __real_ftruncate(int, off_t);
int __real_fdatasync(int);
int __real_fsync(int);
int __real_syncfs(int);
int __real_linkat(int, const char*, int, const char*, int);
int __real_rename(const char*, const char*);
int __real_unlink(const char*);
int __real_mkdir(const char*, mode_t);
int __real_openat(int, const char*, int, ...);
int __real_renameat(int, const char*, int, const char*);
int __real_renameat2(int, const char*, int, const char*, unsigned);
int __real_unlinkat(int, const char*, int);
int __real_mkdirat(int, const char*, mode_t);
}

namespace {

using qn::Fault;

/// A file as it was at its last sync.
struct Synced {
    int descriptor = -1;
    std::string content;
};

// The kind and N that the `Fault` gave, and how far the count has come; operations are counted
// from 1.
struct Plan {
    Fault::Kind kind = Fault::Once;
    int operation = 0;
    int seen = 0;
    bool struck = false;
    // Files changed since their last sync, by inode, so that two descriptors of one file share one
    // copy. Stays empty for all kinds but PowerCut.
    std::map<ino_t, Synced> unsynced;
};

std::optional<Plan> plan;
/// The program may reach the files from several threads at once; the plan counts their operations one at a time.
std::mutex planned;

struct stat statusOf(int descriptor) {
    struct stat info {};
    ::fstat(descriptor, &info);
    return info;
}

// Must run before the change itself, or the copy would already hold what a power cut may take
// back. Of two writes before a sync, the first makes the copy and the second finds it there.
void noteChange(int descriptor) {
    if (!plan || plan->kind != Fault::PowerCut)
        return;
    const struct stat info = statusOf(descriptor);
    if (plan->unsynced.contains(info.st_ino))
        return;
    Synced& synced = plan->unsynced[info.st_ino];
    // A descriptor of its own, for reading and writing, works even if the caller's is write-only
    // or is closed later. It takes the __real_ call because the wrapper would wait for the mutex
    // that this thread already holds.
    synced.descriptor = __real_open(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), O_RDWR);
    synced.content.resize(info.st_size);
    __real_pread(synced.descriptor, synced.content.data(), synced.content.size(), 0);
}

/// Each changed sector, and each changed length, reached the disk or did not.
void loseUnsyncedWrites() {
    constexpr std::size_t sector = 512;
    // Seeded with N, so the same N draws the same numbers again.
    std::mt19937 random(plan->operation);
    for (auto& [inode, synced] : plan->unsynced) {
        if (random() % 2 == 0)
            __real_ftruncate(synced.descriptor, std::ssize(synced.content));
        // Fits the copy to the length that the file has now. If 600 bytes grew to 1500 and the new
        // length stayed, the copy is padded with zeros to 1500; its sectors start at 0, 512 and
        // 1024, and the last one is 476 bytes long.
        synced.content.resize(statusOf(synced.descriptor).st_size);
        for (std::size_t at = 0; at < synced.content.size(); at += sector)
            if (random() % 2 == 0)
                __real_pwrite(synced.descriptor, &synced.content[at], std::min(sector, synced.content.size() - at), at);
    }
}

// Asks about the coming operation without counting it, hence the 1 added. The comparison relies on
// Kill and PowerCut standing last in `Fault::Kind`.
bool diesNext() {
    return plan && plan->kind >= Fault::Kill && plan->seen + 1 == plan->operation;
}

// Counts one operation, so a wrapper calls it once, with the mutex held. With N = 3, Once fails
// the third, ForGood the third and all later ones, and DiskFull those from the third on that need
// space.
bool goesWrong(bool needsSpace = false) {
    if (!plan)
        return false;
    if (diesNext()) {
        // Does nothing for Kill, as no copies were kept.
        loseUnsyncedWrites();
        ::raise(SIGKILL);
    }
    ++plan->seen;
    // Tells that the count reached N, even if a full disk let that operation through because it
    // needed no space.
    plan->struck = plan->seen >= plan->operation;
    const bool wrong = plan->kind == Fault::Once       ? plan->seen == plan->operation
                       : plan->kind == Fault::DiskFull ? plan->struck && needsSpace
                                                       : plan->struck;
    if (wrong)
        errno = plan->kind == Fault::DiskFull ? ENOSPC : EIO;
    return wrong;
}

int sync(int descriptor, int (*call)(int)) {
    if (goesWrong())
        return -1;
    // From here the synced content is what a power cut falls back on, and the next change takes a
    // new copy. A sync that fails returns earlier and leaves the old copy in place.
    if (plan)
        plan->unsynced.erase(statusOf(descriptor).st_ino);
    return call(descriptor);
}

} // namespace

extern "C" {

int __wrap_open(const char* path, int flags, mode_t mode) {
    const std::scoped_lock held{planned};
    return goesWrong((flags & O_CREAT) != 0 && ::access(path, F_OK) != 0) ? -1 : __real_open(path, flags, mode);
}

ssize_t __wrap_pread(int descriptor, void* buffer, size_t size, off_t offset) {
    const std::scoped_lock held{planned};
    return goesWrong() ? -1 : __real_pread(descriptor, buffer, size, offset);
}

ssize_t __wrap_pwrite(int descriptor, const void* bytes, size_t size, off_t offset) {
    const std::scoped_lock held{planned};
    noteChange(descriptor);
    // Leaves the first half of the write behind, 50 bytes of 100, before goesWrong() ends the
    // process. Writes of up to 16 bytes are left out whole.
    if (diesNext() && size > 16)
        __real_pwrite(descriptor, bytes, size / 2, offset);
    // 200 bytes at offset 4000 end at 4200 and so grow a file of 4096; at offset 3000 they
    // overwrite what is there and succeed on a full disk.
    const bool grows = plan && offset + static_cast<off_t>(size) > statusOf(descriptor).st_size;
    return goesWrong(grows) ? -1 : __real_pwrite(descriptor, bytes, size, offset);
}

int __wrap_ftruncate(int descriptor, off_t size) {
    const std::scoped_lock held{planned};
    noteChange(descriptor);
    return goesWrong() ? -1 : __real_ftruncate(descriptor, size);
}

int __wrap_fdatasync(int descriptor) {
    const std::scoped_lock held{planned};
    return sync(descriptor, __real_fdatasync);
}

int __wrap_fsync(int descriptor) {
    const std::scoped_lock held{planned};
    return sync(descriptor, __real_fsync);
}

int __wrap_syncfs(int descriptor) {
    const std::scoped_lock held{planned};
    // Comes before the copies are cleared, so a power cut at this very sync can still lose the
    // writes.
    if (goesWrong())
        return -1;
    if (!plan)
        return __real_syncfs(descriptor);
    // A sweep over all operations must not wait each time for what other programs have written.
    plan->unsynced.clear();
    return 0;
}

int __wrap_linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
    const std::scoped_lock held{planned};
    return goesWrong(true) ? -1 : __real_linkat(fromFolder, from, toFolder, to, flags);
}

// Needs no space, so it succeeds on a full disk. A power cut takes back contents and lengths, not
// names: a rename already done stays done.
int __wrap_rename(const char* from, const char* to) {
    const std::scoped_lock held{planned};
    return goesWrong() ? -1 : __real_rename(from, to);
}

int __wrap_unlink(const char* path) {
    const std::scoped_lock held{planned};
    return goesWrong() ? -1 : __real_unlink(path);
}

int __wrap_mkdir(const char* path, mode_t mode) {
    const std::scoped_lock held{planned};
    return goesWrong(true) ? -1 : __real_mkdir(path, mode);
}

// The same operations below a folder that is open, as `Folder` makes them.
int __wrap_openat(int folder, const char* path, int flags, mode_t mode) {
    const std::scoped_lock held{planned};
    // A symbolic link counts as there even if its target is missing.
    const bool makes = (flags & O_CREAT) != 0 && ::faccessat(folder, path, F_OK, AT_SYMLINK_NOFOLLOW) != 0;
    return goesWrong(makes) ? -1 : __real_openat(folder, path, flags, mode);
}

int __wrap_renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    const std::scoped_lock held{planned};
    return goesWrong() ? -1 : __real_renameat(fromFolder, from, toFolder, to);
}

int __wrap_renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
    const std::scoped_lock held{planned};
    return goesWrong() ? -1 : __real_renameat2(fromFolder, from, toFolder, to, flags);
}

int __wrap_unlinkat(int folder, const char* path, int flags) {
    const std::scoped_lock held{planned};
    return goesWrong() ? -1 : __real_unlinkat(folder, path, flags);
}

int __wrap_mkdirat(int folder, const char* path, mode_t mode) {
    const std::scoped_lock held{planned};
    return goesWrong(true) ? -1 : __real_mkdirat(folder, path, mode);
}
}
// NOLINTEND(bugprone-reserved-identifier)

namespace qn {

// There is one plan for the whole process, so a second `Fault` would replace the first one's plan
// and count, and the end of either would clear it.
Fault::Fault(Kind kind, int operation) {
    const std::scoped_lock held{planned};
    plan = Plan{kind, operation};
}

Fault::~Fault() {
    const std::scoped_lock held{planned};
    plan.reset();
}

bool Fault::struck() const {
    const std::scoped_lock held{planned};
    return plan->struck;
}

} // namespace qn
