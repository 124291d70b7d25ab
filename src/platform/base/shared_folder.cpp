/*
 * Checks paths and sizes of files that others may have written: whether a path is a link, whether
 * a claimed size can be true, and whether a file is small enough to be read whole. What breaks a
 * rule is refused as Damaged, with a message that names the path, while a failed system call is
 * reported as such.
 */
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

struct SharedFolderTexts {
    Q_DECLARE_TR_FUNCTIONS(SharedFolderTexts)
};

QByteArray native(const QString& path) {
    return path.toUtf8();
}

QString megabytes(std::int64_t bytes) {
    return QString::number(static_cast<double>(bytes) / (1 << 20), 'f', 1);
}

} // namespace

Result<bool> isLink(const QString& path) {
    struct stat info {};
    if (::lstat(native(path).constData(), &info) == 0)
        return S_ISLNK(info.st_mode);
    // ENOTDIR means that a part above is no folder, so nothing can lie at the path and it counts
    // as missing.
    if (errno == ENOENT || errno == ENOTDIR)
        return false;
    return systemFailure(path, "examine");
}

Result<> refuseLink(const QString& path) {
    if (TRY(isLink(path)))
        return fail(
            Error::Damaged,
            SharedFolderTexts::tr("%1: it is a link, and links are not followed here; remove the link").arg(path));
    return {};
}

Result<> checkSize(const QString& path, std::int64_t claimed, std::int64_t available, std::int64_t limit) {
    // What the file holds is the first bound and the limit the second: with 300 bytes available, a
    // claim of 301 fails here, whereas 300 goes on to the limit.
    if (claimed < 0 || claimed > available)
        return fail(Error::Damaged,
                    SharedFolderTexts::tr("%1: it gives a size of %2 bytes, but holds only %3; the file is damaged")
                        .arg(path)
                        .arg(claimed)
                        .arg(available));
    if (claimed > limit)
        return fail(Error::Damaged,
                    SharedFolderTexts::tr("%1: it gives a size of %2 MB, more than the %3 MB that any real one "
                                          "reaches; the file is damaged or not ours. Move it aside.")
                        .arg(path, megabytes(claimed), megabytes(limit)));
    return {};
}

Result<std::string> readBounded(const QString& path, std::int64_t limit, Links links) {
    const File file = TRY(File::open(path, File::Read, 0666, links));
    const std::int64_t size = TRY(file.status()).size;
    if (size > limit)
        return fail(Error::Damaged,
                    SharedFolderTexts::tr("%1: the file holds %2 MB, more than the %3 MB that any real one reaches; "
                                          "it is not read. Move it aside.")
                        .arg(path, megabytes(size), megabytes(limit)));
    // Asks for just the size checked above, so a file that grows meanwhile is not read past the
    // limit.
    return file.read(0, size);
}

} // namespace qn
