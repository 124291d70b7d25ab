/*
 * Replaces a file in one step: a hidden sibling is created and claimed, filled through a buffer,
 * synced, then renamed over the target. An open file_ means the hidden file is still this object's
 * to remove; commit and release close it, and take hands it on, so the destructor then removes
 * nothing.
 */
#include "platform/base/durable_file.h"

#include "platform/base/paths.h"
#include "platform/base/tr.h"
#include "platform/base/work_files.h"

#include <QRandomGenerator>

namespace qn {
namespace {

struct DurableFileTexts {
    Q_DECLARE_TR_FUNCTIONS(DurableFileTexts)
};

constexpr std::size_t chunkSize = 1 << 18;

/// Whether the path still names the file that is open.
Result<bool> namesFile(const QString& path, const File& file) {
    const std::optional<FileStatus> named = TRY(fileStatus(path));
    return named && named->isSameFile(TRY(file.status()));
}

} // namespace

Result<FileReplacement> FileReplacement::begin(const QString& path, std::optional<unsigned> permissions) {
    // Someone who cleans the folder may lock and remove a new file before its writer locks it: then another name.
    for (int attempt = 0;; ++attempt) {
        // The name stays in the target's folder, so the final rename does not cross file systems.
        const QString hidden = QString{"%1/.%2.%3.new"}.arg(
            folderOf(path), fileNameOf(path), QString::number(QRandomGenerator::system()->generate64(), 36));
        Result<File> file = File::open(hidden, File::CreateNew, permissions.value_or(0666));
        if (!file)
            return fail(file.error().kind, file.error().message.replace(hidden, path));
        // Where the file system has no locks, nobody can take the file for abandoned either.
        const Result<bool> locked = claimAsOwner(*file);
        // A failed lock call counts as owned, a lock held by another does not; the name is checked
        // only once the lock is held.
        const bool owned = locked.value_or(true) && TRY(namesFile(hidden, *file));
        // Attempts 0 to 9 may retry, so the eleventh loss is reported as Busy.
        if (!owned && attempt < 10)
            continue;
        if (!owned)
            return fail(Error::Busy,
                        path + ": " +
                            DurableFileTexts::tr("others keep removing the new file that is written beside it"));
        if (!permissions)
            file->inheritPermissions(path);
        file->showAs(path);
        return FileReplacement{path, std::move(*file)};
    }
}

File FileReplacement::take() {
    disownFile(file_);
    return std::exchange(file_, {});
}

FileReplacement::~FileReplacement() {
    if (file_.isOpen())
        ignore(removeFile(file_.path()));
}

Result<> FileReplacement::append(std::string_view bytes) {
    buffer_ += bytes;
    // The limit is 262,144 bytes: after 200,000 bytes, another 100,000 flush all 300,000.
    return buffer_.size() < chunkSize ? Result<>{} : flush();
}

Result<> FileReplacement::flush() {
    if (Result<> result = file_.write(written_, buffer_); !result)
        return fail(result.error().kind, result.error().message.replace(file_.path(), target_));
    // Reached only on success, so a failed flush keeps its bytes and offset.
    written_ += std::ssize(buffer_);
    buffer_.clear();
    return {};
}

Result<> FileReplacement::commit() {
    TRY(flush());
    TRY(file_.sync());
    // Renaming before the sync could leave the target incomplete after a power cut.
    TRY(renameFile(file_.path(), target_));
    release();
    return syncFolder(folderOf(target_));
}

Result<> replaceFile(const QString& path, std::string_view content, std::optional<unsigned> permissions) {
    FileReplacement replacement = TRY(FileReplacement::begin(path, permissions));
    TRY(replacement.append(content));
    return replacement.commit();
}

} // namespace qn
