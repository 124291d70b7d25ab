#pragma once

#include "platform/base/file.h"

#include <map>

namespace qn {

/// The next content of a file, written beside it under a hidden name. Until `commit` the old file stands, and a
/// replacement that is dropped leaves nothing behind. (QSaveFile reports success on a full disk.)
///
/// While the hidden file is open here it is locked, so that whoever finds one that nobody locks knows that its
/// writer died, and may remove it with `removeAbandonedReplacements`.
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

/// Removes the hidden files of replacements in a folder that nobody is writing any longer, as a process that was
/// killed leaves them. Ownership is decided by the writer's lock alone, never by age. `mayRemove` is asked with the
/// file locked, and can keep files that something else (a journal that has yet to be finished) still names.
void removeAbandonedReplacements(const QString& folder, const std::function<bool()>& mayRemove = {});

/// The work files that one process makes in shared folders for itself alone, such as work tables. Each folder gets a
/// hidden register (`.<random>.work`) that names them and stays locked while the process lives, so that whoever
/// finds one that nobody locks knows that its process has ended, and may remove what it names with
/// `removeAbandonedWorkFiles`. The process removes its files itself; at its end only the registers go.
class WorkFiles {
public:
    WorkFiles() = default;
    WorkFiles(WorkFiles&&) noexcept = default;
    WorkFiles& operator=(WorkFiles&&) noexcept = default;
    ~WorkFiles();

    /// Notes that the files `stem` and `stem.<extension>` of `folder` are this process's work. `stem` is a plain name.
    Result<> note(const QString& folder, const QString& stem);

private:
    std::map<QString, File> registers_;
};

/// Removes the files that the registers of ended processes name, and those registers. By lock alone, never by age.
void removeAbandonedWorkFiles(const QString& folder);

/// Writes, checks, syncs, renames, and syncs the folder.
Result<> replaceFile(const QString& path, std::string_view content, std::optional<unsigned> permissions = {});
/// `replaceFile` with the content of another file.
Result<> copyFile(const QString& from, const QString& to);

} // namespace qn
