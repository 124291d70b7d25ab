/*
 * Copies a plain file's content and permissions in chunks, opening the source through its folder
 * so that a link under its name is refused. copyFile fills a FileReplacement and commits it last,
 * while copyNewFile writes straight into a new file and treats an entry that stopped being a plain
 * file as skipped, not failed.
 */
#include "platform/base/file_copy.h"

#include "platform/base/durable_file.h"
#include "platform/base/paths.h"
#include "platform/base/tr.h"

namespace qn {
namespace {

// The texts keep the context that the catalogue has them under.
struct DurableFileTexts {
    Q_DECLARE_TR_FUNCTIONS(DurableFileTexts)
};

constexpr std::size_t chunkSize = 1 << 18;

} // namespace

Result<> copyFile(const QString& from, const QString& to) {
    return copyFile(TRY(Folder::open(folderOf(from), Links::Follow)), fileNameOf(from), to);
}

Result<> copyFile(const Folder& from, const QString& name, const QString& to) {
    const File source = TRY(from.openFile(name, File::Read));
    // Made for its owner alone until it has the source's permissions.
    FileReplacement copy = TRY(FileReplacement::begin(to, 0600));
    copy.file().inheritPermissions(source);
    std::string chunk(chunkSize, '\0');
    // The copy's own size is the next offset to read, so nothing else may be appended to it
    // meanwhile. With 600000 bytes and full reads the sizes are 262144, 262144 and 75712, then 0
    // ends the loop.
    while (const std::size_t size = TRY(source.readSome(copy.size(), chunk)))
        TRY(copy.append({chunk.data(), size}));
    return copy.commit();
}

QString skippedCopies(const QStringList& paths) {
    return DurableFileTexts::tr(
               "These files were not copied, since they had gone or were no plain files any longer when their turn "
               "came; links are never followed: %1")
        .arg(paths.join(DurableFileTexts::tr(", ")));
}

Result<Copied> copyNewFile(const Folder& from, const QString& name, const Folder& into, const QString& as) {
    const std::optional<EntryStatus> listed = TRY(from.status(name));
    if (!listed || listed->kind != EntryKind::File)
        return Copied::Skipped;
    Result<File> opened = from.openFile(name, File::Read);
    if (!opened) {
        // What became a link, a fifo or nothing since it was listed is not ours to copy.
        const std::optional<EntryStatus> now = TRY(from.status(name));
        // Damaged is what openFile gives for a link or a special file, so the entry is skipped
        // even when a plain file is back under the name by now. Another failure on a plain file,
        // such as a denied permission, is passed on.
        if (!now || now->kind != EntryKind::File || opened.error().kind == Error::Damaged)
            return Copied::Skipped;
        return fail(opened.error());
    }
    File copy = TRY(into.openFile(as, File::CreateNew, 0600));
    copy.inheritPermissions(*opened);
    std::string chunk(chunkSize, '\0');
    std::int64_t done = 0;
    while (const std::size_t size = TRY(opened->readSome(done, chunk))) {
        TRY(copy.write(done, {chunk.data(), size}));
        done += static_cast<std::int64_t>(size);
    }
    TRY(copy.sync());
    return Copied::Whole;
}

} // namespace qn
