#include "einvoice/message/outbox.h"

#include "platform/base/paths.h"
#include "platform/base/shared_folder.h"
#include "platform/base/tr.h"

#include <QDateTime>
#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace qn {
namespace {

const QString hiddenPrefix = ".outgoing-";
/// While the files of one delivery leave one half of the hidden folder, the next are made in the other, so that
/// neither waits for the other's lock on the folder.
const std::array<QString, 2> halves{"/a", "/b"};

/// Syncing the file system waits for what other programs have written too, which a few files are not worth.
constexpr std::size_t fewFiles = 8;

/// The file in a hidden folder that its outbox keeps locked while it lives.
const QString lockName = "/.lock";

/// Whether the hidden folder's outbox has ended: it is old, and nobody holds its lock. A delivery may take longer than
/// that, and a file system without locks leaves age alone to tell.
bool isAbandoned(const FolderEntry& found) {
    if (found.kind != EntryKind::Folder ||
        QFileInfo{found.path}.lastModified() >= QDateTime::currentDateTimeUtc().addSecs(-600))
        return false;
    Result<File> lock = File::open(found.path + lockName, File::Read, 0666, Links::Refuse);
    return !lock || lock->tryLockOpening(LockKind::Exclusive).value_or(true);
}

void removeAbandonedFolders(const QString& place) {
    for (const FolderEntry& found : listFolder(place).value_or(std::vector<FolderEntry>{}))
        if (found.name.startsWith(hiddenPrefix) && isAbandoned(found))
            ignore(removeTree(found.path));
}

/// The user knows the file by its final name only.
std::unexpected<Error> failureOf(const QString& target, const Error& cause) {
    // The Chinese texts part the subject from the reason with a full-width colon.
    static const QRegularExpression colon{": |\uFF1A"};
    return fail(cause.kind, qn::tr("%1: %2").arg(target, cause.message.section(colon, -2)));
}

} // namespace

Result<std::unique_ptr<Outbox>> Outbox::open(const QString& folder, const QString& tempFolder, std::size_t expected) {
    File opened = TRY(File::open(folder, File::Read));
    if (!QFileInfo{folder}.isDir())
        return fail(Error::Missing, qn::tr("%1: it is not a folder").arg(folder));
    const bool syncsTogether = expected > fewFiles && opened.canSyncFileSystem();
    std::unique_ptr<Outbox> outbox{new Outbox{std::move(opened), syncsTogether}};

    const QString watched = QFileInfo{folder}.canonicalFilePath();
    for (const QString& place : {QFileInfo{tempFolder}.canonicalFilePath(), folderOf(watched)}) {
        if (place != watched && areOnOneMount(place, watched) && outbox->makeHiddenFolder(place)) {
            outbox->hidesInside_ = false;
            break;
        }
    }
    return outbox;
}

Outbox::~Outbox() {
    delivered();
    if (!hiddenFolder_.isEmpty())
        ignore(removeTree(hiddenFolder_));
}

Result<> Outbox::makeHiddenFolder(const QString& place) {
    removeAbandonedFolders(place);
    const QString path = place + u'/' + hiddenPrefix + QString::number(QRandomGenerator::system()->generate64(), 36);
    const auto make = [&]() -> Result<> {
        TRY(makeFolder(path));
        hiddenLock_ = TRY(File::open(path + lockName, File::CreateNew));
        ignore(hiddenLock_.tryLockOpening(LockKind::Exclusive));
        for (const QString& half : halves)
            TRY(makeFolder(path + half));
        return {};
    };
    if (const Result<> made = make(); !made) {
        ignore(removeTree(path));
        return made;
    }
    hiddenFolder_ = path;
    return {};
}

Result<File> Outbox::create(Waiting& waiting) {
    // A link cannot replace a file, and removing the old message first could lose it.
    if (hidesInside_ && !TRY(fileStatus(waiting.target)))
        if (Result<File> unnamed = File::createUnnamed(folder()))
            return unnamed;
    if (hiddenFolder_.isEmpty())
        TRY(makeHiddenFolder(folder()));
    waiting.hiddenPath = hiddenFolder_ + halves[deliveries_ % 2] + u'/' + QString::number(++created_);
    return File::open(waiting.hiddenPath, File::CreateNew);
}

Result<> Outbox::add(const QString& name, std::string_view content) {
    // Unnamed files keep their descriptors open, and those of two deliveries together could pass the process's limit.
    if (hidesInside_ && delivering_.valid())
        finished_ = delivering_.get();
    Waiting waiting{folder() + u'/' + name};
    const auto write = [&]() -> Result<> {
        File file = TRY(create(waiting));
        TRY(file.write(0, content));
        if (!syncsTogether_)
            TRY(file.sync());
        if (waiting.hiddenPath.isEmpty())
            waiting.unnamed = std::move(file);
        return {};
    };
    if (const Result<> written = write(); !written) {
        if (!waiting.hiddenPath.isEmpty())
            ignore(removeFile(waiting.hiddenPath));
        return failureOf(waiting.target, written.error());
    }
    waiting_.push_back(std::move(waiting));
    return {};
}

std::vector<Result<>> Outbox::deliver() {
    ++deliveries_;
    return put(std::exchange(waiting_, {}));
}

void Outbox::startDelivery() {
    ++deliveries_;
    delivering_ = std::async(std::launch::async, &Outbox::put, this, std::exchange(waiting_, {}));
}

std::vector<Result<>> Outbox::delivered() {
    if (delivering_.valid())
        finished_ = delivering_.get();
    return std::exchange(finished_, {});
}

std::vector<Result<>> Outbox::put(std::vector<Waiting> files) {
    if (files.empty())
        return {};
    std::vector<Result<>> results(files.size(), syncsTogether_ ? folder_.syncFileSystem() : Result<>{});
    if (!results.front())
        return results;

    std::ranges::transform(files, results.begin(), [](Waiting& file) {
        return file.unnamed.isOpen() ? file.unnamed.link(file.target) : renameFile(file.hiddenPath, file.target);
    });
    if (const Result<> synced = syncEntries(); !synced)
        std::ranges::fill(results, synced);
    return results;
}

Result<> Outbox::syncEntries() {
    // A link changes the file's own count of names too, which syncing the folder may leave out.
    if (hidesInside_ && folder_.canSyncFileSystem())
        return folder_.syncFileSystem();
    return syncFolder(folder());
}

} // namespace qn
