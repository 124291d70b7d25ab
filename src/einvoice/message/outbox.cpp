#include "einvoice/message/outbox.h"

#include "platform/base/paths.h"
#include "platform/base/shared_folder.h"
#include "platform/base/tr.h"
#include "platform/base/work_files.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSysInfo>

#include <algorithm>
#include <array>
#include <chrono>

#include <cerrno>
#include <csignal>

namespace qn {
namespace {

struct OutboxTexts {
    Q_DECLARE_TR_FUNCTIONS(OutboxTexts)
};

const QString hiddenPrefix = ".outgoing-";
/// While the files of one delivery leave one half of the hidden folder, the next are made in the other, so that
/// neither waits for the other's lock on the folder.
const std::array<QString, 2> halves{"/a", "/b"};

/// Syncing the file system waits for what other programs have written too, which a few files are not worth.
constexpr std::size_t fewFiles = 8;

/// How long a hidden folder may stand before it counts as left behind by a process that ended.
constexpr std::int64_t abandonedAfter = 600'000;

/// The file in a hidden folder that its outbox keeps locked while it lives.
const QString lockName = ".lock";

QString markOf(const QByteArray& what) {
    return QString::fromLatin1(QCryptographicHash::hash(what, QCryptographicHash::Sha1).toHex().left(8));
}

bool isRunning(qint64 process) {
    return process > 0 && (::kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM);
}

/// Whether an outbox still holds the folder's lock; a file system without locks leaves the other signs to tell.
bool isHeld(const Folder& place, const QString& name) {
    const Result<Folder> folder = place.folder(name);
    Result<File> lock = folder ? folder->openFile(lockName, File::Read) : fail(folder.error());
    return lock && !takeIfAbandoned(*lock).value_or(true);
}

/// Should this ever take the folder of a live process, its renames fail and its messages are written again. A folder
/// whose lock an outbox holds is never taken, however long its delivery lasts. Else a folder that this machine made
/// is left over when the process that made it has ended or is this one, or when the time elapsed since it was made says
/// so, whatever the wall clock did meanwhile; one of an earlier boot is left over for certain. Of another machine's
/// only the wall clock tells.
void removeAbandonedFolders(const QString& place) {
    static const QRegularExpression stamped{R"(^\.outgoing-([0-9a-f]{8})-([0-9a-f]{8})-([0-9]+)-(-?[0-9]+)-)"};
    const QString host = markOf(QSysInfo::machineHostName().toUtf8()), boot = markOf(QSysInfo::bootUniqueId());
    const std::int64_t now = sinceBoot();
    const QDateTime longAgo = QDateTime::currentDateTimeUtc().addMSecs(-abandonedAfter);
    const Result<Folder> folder = Folder::open(place, Links::Follow);
    if (!folder)
        return;
    for (const FolderEntry& found : folder->list().value_or(std::vector<FolderEntry>{})) {
        if (found.kind != EntryKind::Folder || !found.name.startsWith(hiddenPrefix) || isHeld(*folder, found.name))
            continue;
        const QRegularExpressionMatch stamp = stamped.match(found.name);
        const bool ours = stamp.hasMatch() && stamp.captured(1) == host;
        // A folder of this very process that no outbox holds is one whose outbox could not remove it.
        const qint64 process = stamp.captured(3).toLongLong();
        const bool ended =
            ours && (stamp.captured(2) != boot || !isRunning(process) || process == QCoreApplication::applicationPid());
        if (ours ? ended || now - stamp.captured(4).toLongLong() > abandonedAfter
                 : QFileInfo{found.path}.lastModified() < longAgo)
            ignore(folder->removeTree(found.name));
    }
}

/// The user knows the file by its final name only.
// The Chinese texts part the subject from the reason with a full-width colon.
const QRegularExpression& colon() {
    static const QRegularExpression parting{": |\uFF1A"};
    return parting;
}

std::unexpected<Error> failureOf(const QString& target, const Error& cause) {
    return fail(cause.kind, OutboxTexts::tr("%1: %2").arg(target, cause.message.section(colon(), -2)));
}

/// Why the system refused, without the file and the step that it refused.
QString reasonOf(const Error& cause) {
    return cause.message.section(colon(), -1);
}

} // namespace

std::int64_t sinceBoot() {
    const auto elapsed = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
}

QString hiddenFolderName(std::int64_t madeAt) {
    return hiddenPrefix + markOf(QSysInfo::machineHostName().toUtf8()) + u'-' + markOf(QSysInfo::bootUniqueId()) +
           u'-' + QString::number(QCoreApplication::applicationPid()) + u'-' + QString::number(madeAt) + u'-' +
           QString::number(QRandomGenerator::system()->generate64(), 36);
}

Result<std::unique_ptr<Outbox>> Outbox::open(const QString& folder, const QString& tempFolder, std::size_t expected) {
    File opened = TRY(File::open(folder, File::Read));
    if (!QFileInfo{folder}.isDir())
        return fail(Error::Missing, OutboxTexts::tr("%1: it is not a folder").arg(folder));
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
    const QString path = place + u'/' + hiddenFolderName(sinceBoot());
    const auto make = [&]() -> Result<> {
        TRY(makeFolder(path));
        hiddenLock_ = TRY(File::open(path + u'/' + lockName, File::CreateNew));
        ignore(claimAsOwner(hiddenLock_));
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
    // Nothing can be made in the message folder: that is the folder's trouble, not the message's.
    const auto unwritable = [&](const Error& cause) {
        return fail(cause.kind, OutboxTexts::tr("The folder %1 cannot be written: %2").arg(folder(), reasonOf(cause)));
    };
    if (hiddenFolder_.isEmpty())
        if (const Result<> made = makeHiddenFolder(folder()); !made)
            return unwritable(made.error());
    waiting.hiddenPath = hiddenFolder_ + halves[deliveries_ % 2] + u'/' + QString::number(++created_);
    Result<File> file = File::open(waiting.hiddenPath, File::CreateNew);
    if (!file)
        return hidesInside_ ? unwritable(file.error()) : failureOf(waiting.target, file.error());
    return file;
}

Result<> Outbox::add(const QString& name, std::string_view content) {
    // Unnamed files keep their descriptors open, and those of two deliveries together could pass the process's limit.
    if (hidesInside_ && delivering_.valid())
        finished_ = delivering_.get();
    Waiting waiting{folder() + u'/' + name};
    Result<File> made = create(waiting);
    if (!made)
        return fail(made.error());
    const auto write = [&]() -> Result<> {
        File file = std::move(*made);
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
