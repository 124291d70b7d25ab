#pragma once

#include "platform/base/file.h"
#include "platform/base/folder.h"
#include "platform/base/work_files.h"

namespace qn {

/// The next content of a file, written beside it under a hidden name. Until `commit` the old file stands, and a
/// replacement that is dropped leaves nothing behind. (QSaveFile reports success on a full disk.)
///
/// While the hidden file is open here its writer holds it as its owner (`claimAsOwner`), so that whoever finds one that
/// nobody holds knows that its writer died, and may remove it with `removeAbandoned`.
class FileReplacement {
public:
    /// Without `permissions`, the new file gets those of the old one.
    static Result<FileReplacement> begin(const QString& path, std::optional<unsigned> permissions = {});

    FileReplacement(FileReplacement&& other) noexcept = default;
    ~FileReplacement();

    const QString& target() const { return target_; }
    /// The file under its hidden name.
    File& file() { return file_; }
    std::int64_t size() const { return written_ + std::ssize(buffer_); }

    Result<> append(std::string_view bytes);
    /// Writes out what `append` has gathered.
    Result<> flush();
    /// Once this has succeeded, the new content is in place and survives a power cut.
    Result<> commit();
    /// Leaves the hidden file to a caller who renames it together with others. Until it is renamed, the caller must
    /// keep what names it (a journal) locked, or the file may be taken for abandoned.
    void release() { file_ = File{}; }
    /// The file itself, for a caller who has renamed it and keeps it open.
    File take();

private:
    FileReplacement(QString target, File file) : target_(std::move(target)), file_(std::move(file)) {}

    QString target_;
    File file_;
    std::string buffer_;
    std::int64_t written_ = 0;
};

/// Writes, checks, syncs, renames, and syncs the folder.
Result<> replaceFile(const QString& path, std::string_view content, std::optional<unsigned> permissions = {});
/// `replaceFile` with the content and permissions of another file, which must be a plain file and not a link.
Result<> copyFile(const QString& from, const QString& to);
/// `copyFile` of the entry `name` of a folder that was listed: it is opened through the folder, and copied only when
/// it is still a plain file, so that nothing swapped in for it since (a link, a fifo) is read.
Result<> copyFile(const Folder& from, const QString& name, const QString& to);

/// The message that names what `copyNewFile` skipped.
QString skippedCopies(const QStringList& paths);

/// How a copy of a listed entry ended.
enum class Copied { Whole, Skipped };

/// Copies the entry `name` of `from` as the new file `as` of `into`, with its permissions, synced; `into` must be
/// synced after. `Skipped` when the entry is no longer a plain file (it went, or became a link or anything else), so
/// that the caller can name it: nothing is read then, and nothing is made.
Result<Copied> copyNewFile(const Folder& from, const QString& name, const Folder& into, const QString& as);

} // namespace qn
