#pragma once

#include "platform/base/file.h"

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

} // namespace qn
