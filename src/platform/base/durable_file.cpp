#include "platform/base/durable_file.h"

#include "platform/base/paths.h"
#include "platform/base/shared_folder.h"
#include "platform/base/tr.h"

#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace qn {
namespace {

constexpr std::size_t chunkSize = 1 << 18;

/// The byte that a writer locks in its hidden file: far beyond those that any program locks in a table, memo or
/// index file, which the hidden file becomes.
constexpr std::int64_t ownerByte = std::int64_t{1} << 62;

/// Whether the path still names the file that is open.
Result<bool> namesFile(const QString& path, const File& file) {
    const std::optional<FileStatus> named = TRY(fileStatus(path));
    return named && named->isSameFile(TRY(file.status()));
}

} // namespace

Result<FileReplacement> FileReplacement::begin(const QString& path, std::optional<unsigned> permissions) {
    // Someone who cleans the folder may lock and remove a new file before its writer locks it: then another name.
    for (int attempt = 0;; ++attempt) {
        const QString hidden = QString{"%1/.%2.%3.new"}.arg(
            folderOf(path), fileNameOf(path), QString::number(QRandomGenerator::system()->generate64(), 36));
        Result<File> file = File::open(hidden, File::CreateNew, permissions.value_or(0666));
        if (!file)
            return fail(file.error().kind, file.error().message.replace(hidden, path));
        // Where the file system has no locks, nobody can take the file for abandoned either.
        const Result<bool> locked = file->tryLock(ownerByte, 1);
        const bool owned = locked.value_or(true) && TRY(namesFile(hidden, *file));
        if (!owned && attempt < 10)
            continue;
        if (!owned)
            return fail(Error::Busy,
                        path + ": " + qn::tr("others keep removing the new file that is written beside it"));
        if (!permissions)
            file->inheritPermissions(path);
        file->showAs(path);
        return FileReplacement{path, std::move(*file)};
    }
}

/// The entries of a folder that match a pattern and that nobody holds: each is opened and locked while `act` runs.
void forEachAbandoned(const QString& folder, const QRegularExpression& pattern,
                      const std::function<void(const File&)>& act) {
    for (const FolderEntry& entry : listFolder(folder).value_or(std::vector<FolderEntry>{})) {
        if (entry.kind != EntryKind::File || !pattern.match(entry.name).hasMatch())
            continue;
        // A shared lock needs no right to write, and keeps its writer, if there is one after all, from starting.
        Result<File> file = File::open(entry.path, File::Read, 0666, Links::Refuse);
        if (file && file->tryLock(ownerByte, 1, LockKind::Shared).value_or(false) &&
            namesFile(entry.path, *file).value_or(false))
            act(*file);
    }
}

void removeAbandonedReplacements(const QString& folder, const std::function<bool()>& mayRemove) {
    static const QRegularExpression replacement{R"(^\..+\.[0-9a-z]{1,13}\.new$)"};
    forEachAbandoned(folder, replacement, [&](const File& file) {
        if (!mayRemove || mayRemove())
            ignore(removeFile(file.path()));
    });
}

WorkFiles::~WorkFiles() {
    for (const auto& [folder, file] : registers_)
        ignore(removeFile(file.path()));
}

Result<> WorkFiles::note(const QString& folder, const QString& stem) {
    if (!isPlainName(stem))
        return fail(Error::Invalid, qn::tr("%1: not a plain file name").arg(stem));
    auto found = registers_.find(folder);
    if (found == registers_.end()) {
        removeAbandonedWorkFiles(folder);
        const QString path =
            QString{"%1/.%2.work"}.arg(folder, QString::number(QRandomGenerator::system()->generate64(), 36));
        File file = TRY(File::open(path, File::CreateNew, 0600));
        // Where the file system has no locks, nobody can take the files for abandoned either.
        ignore(file.tryLock(ownerByte, 1));
        found = registers_.emplace(folder, std::move(file)).first;
    }
    File& file = found->second;
    return file.write(TRY(file.status()).size, (stem + u'\n').toStdString());
}

void removeAbandonedWorkFiles(const QString& folder) {
    // More than the names of all the work files that a day's runs make.
    constexpr std::int64_t largestRegister = 1 << 20;
    static const QRegularExpression work{R"(^\.[0-9a-z]{1,13}\.work$)"};
    forEachAbandoned(folder, work, [&](const File& file) {
        const Result<std::string> names = readBounded(file.path(), largestRegister, Links::Refuse);
        for (const QString& stem : QString::fromStdString(names.value_or("")).split(u'\n', Qt::SkipEmptyParts)) {
            if (!isPlainName(stem))
                continue;
            for (const FolderEntry& entry : listFolder(folder).value_or(std::vector<FolderEntry>{}))
                if (entry.kind != EntryKind::Folder && (entry.name.compare(stem, Qt::CaseInsensitive) == 0 ||
                                                        entry.name.startsWith(stem + u'.', Qt::CaseInsensitive)))
                    ignore(removeFile(entry.path));
        }
        if (names)
            ignore(removeFile(file.path()));
    });
}

File FileReplacement::take() {
    file_.unlock(ownerByte, 1);
    return std::exchange(file_, {});
}

FileReplacement::~FileReplacement() {
    if (file_.isOpen())
        ignore(removeFile(file_.path()));
}

Result<> FileReplacement::append(std::string_view bytes) {
    buffer_ += bytes;
    return buffer_.size() < chunkSize ? Result<>{} : flush();
}

Result<> FileReplacement::flush() {
    if (Result<> result = file_.write(written_, buffer_); !result)
        return fail(result.error().kind, result.error().message.replace(file_.path(), target_));
    written_ += std::ssize(buffer_);
    buffer_.clear();
    return {};
}

Result<> FileReplacement::commit() {
    TRY(flush());
    TRY(file_.sync());
    TRY(renameFile(file_.path(), target_));
    release();
    return syncFolder(folderOf(target_));
}

Result<> replaceFile(const QString& path, std::string_view content, std::optional<unsigned> permissions) {
    FileReplacement replacement = TRY(FileReplacement::begin(path, permissions));
    TRY(replacement.append(content));
    return replacement.commit();
}

Result<> copyFile(const QString& from, const QString& to) {
    const File source = TRY(File::open(from, File::Read));
    FileReplacement copy = TRY(FileReplacement::begin(to));
    copy.file().inheritPermissions(from);
    std::string chunk(chunkSize, '\0');
    while (const std::size_t size = TRY(source.readSome(copy.size(), chunk)))
        TRY(copy.append({chunk.data(), size}));
    return copy.commit();
}

} // namespace qn
