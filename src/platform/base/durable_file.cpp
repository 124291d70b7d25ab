#include "platform/base/durable_file.h"

#include "platform/base/paths.h"

#include <QRandomGenerator>

namespace qn {
namespace {

constexpr std::size_t chunkSize = 1 << 18;

} // namespace

Result<FileReplacement> FileReplacement::begin(const QString& path, std::optional<unsigned> permissions) {
    const QString hidden = QString{"%1/.%2.%3.new"}.arg(folderOf(path), fileNameOf(path),
                                                        QString::number(QRandomGenerator::system()->generate64(), 36));
    Result<File> file = File::open(hidden, File::CreateNew, permissions.value_or(0666));
    if (!file)
        return fail(file.error().kind, file.error().message.replace(hidden, path));
    if (!permissions)
        file->inheritPermissions(path);
    return FileReplacement{path, std::move(*file)};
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
