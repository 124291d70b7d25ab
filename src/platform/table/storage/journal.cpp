#include "platform/table/storage/journal.h"

#include "platform/base/paths.h"
#include "platform/base/tr.h"
#include "platform/table/maintenance.h"
#include "platform/table/storage/recovery.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>

#include <map>

namespace qn {

// The stream operators of QList find these by their arguments' namespace.
// NOLINTBEGIN(misc-use-anonymous-namespace)
static QDataStream& operator<<(QDataStream& out, const Span& span) {
    return out << span.offset << span.before << span.after;
}

static QDataStream& operator>>(QDataStream& in, Span& span) {
    return in >> span.offset >> span.before >> span.after;
}

static QDataStream& operator<<(QDataStream& out, const TableWrites& writes) {
    return out << writes.table << writes.index << writes.headerLength << writes.rowLength << writes.headerLock
               << writes.rowsBefore << writes.changedRows << writes.newRows;
}

static QDataStream& operator>>(QDataStream& in, TableWrites& writes) {
    return in >> writes.table >> writes.index >> writes.headerLength >> writes.rowLength >> writes.headerLock >>
           writes.rowsBefore >> writes.changedRows >> writes.newRows;
}

static QDataStream& operator<<(QDataStream& out, const Swap& swap) {
    return out << swap.renames << swap.oldSize << swap.oldTime;
}

static QDataStream& operator>>(QDataStream& in, Swap& swap) {
    return in >> swap.renames >> swap.oldSize >> swap.oldTime;
}
// NOLINTEND(misc-use-anonymous-namespace)

namespace {

constexpr auto checksumKind = QCryptographicHash::Md5;
constexpr int checksumSize = 16;

struct Content {
    Plan plan;
    QString planFolder; ///< set in place of a plan
};

QString journalIn(const QString& folder) {
    return folder + u'/' + journalFileName;
}

/// Paths are kept relative to the journal, since other stations reach the folder by other names.
void mapPaths(Content& content, const std::function<QString(const QString&)>& map) {
    const auto apply = [&](QString& path) { path = path.isEmpty() ? path : map(path); };
    apply(content.planFolder);
    for (TableWrites& writes : content.plan.writes) {
        apply(writes.table);
        apply(writes.index);
    }
    for (Swap& swap : content.plan.swaps) {
        for (auto& [from, to] : swap.renames) {
            apply(from);
            apply(to);
        }
    }
}

std::string encode(Content content, const QString& folder) {
    mapPaths(content, [&](const QString& path) { return QDir{folder}.relativeFilePath(path); });
    QByteArray bytes;
    QDataStream out{&bytes, QIODevice::WriteOnly};
    out.setVersion(QDataStream::Qt_6_0);
    out << content.planFolder << content.plan.writes << content.plan.swaps;
    return (QCryptographicHash::hash(bytes, checksumKind) + bytes).toStdString();
}

/// A journal that was not written whole belongs to a plan that never began, and gives an empty one.
Content decode(const std::string& stored, const QString& folder) {
    const QByteArray whole = QByteArray::fromStdString(stored);
    const QByteArray bytes = whole.mid(checksumSize);
    Content content;
    if (whole.startsWith(QCryptographicHash::hash(bytes, checksumKind))) {
        QDataStream in{bytes};
        in.setVersion(QDataStream::Qt_6_0);
        in >> content.planFolder >> content.plan.writes >> content.plan.swaps;
    }
    mapPaths(content, [&](const QString& path) { return QDir::cleanPath(folder + u'/' + path); });
    return content;
}

Result<> store(File& file, std::string_view content) {
    TRY(content.empty() ? file.truncate(0) : file.write(0, content));
    return file.sync();
}

Result<QStringList> recoverLocked(File& file, std::chrono::milliseconds patience) {
    const std::int64_t size = TRY(file.status()).size;
    if (size == 0)
        return QStringList{};
    const Content content = decode(TRY(file.read(0, size)), folderOf(file.path()));
    QStringList toMend;
    if (content.planFolder.isEmpty())
        toMend = TRY(recoverFromCrash(content.plan));
    else
        toMend = TRY(Journal::recover(content.planFolder, patience));
    TRY(store(file, {}));
    return toMend;
}

std::unexpected<Error> busy(const QString& path) {
    return fail(Error::Busy, qn::tr("%1: another program or station is still writing; try again later").arg(path));
}

Result<File> openEmptyAndLocked(const QString& folder, const QString& model, std::chrono::milliseconds patience) {
    const QString path = journalIn(folder);
    const bool isNew = !TRY(fileStatus(path));
    File file = TRY(File::open(path, File::Create));
    if (isNew) {
        file.inheritPermissions(model);
        TRY(syncFolder(folder));
    }
    if (!TRY(keepTrying(patience, [&] { return file.tryLock(0, 1); })))
        return busy(path);
    TRY(recoverLocked(file, patience));
    return file;
}

} // namespace

Result<Journal> Journal::begin(const Plan& plan, std::chrono::milliseconds patience) {
    std::map<QString, QString> tableOfFolder;
    for (const TableWrites& writes : plan.writes)
        tableOfFolder[folderOf(writes.table)] = writes.table;
    for (const Swap& swap : plan.swaps)
        tableOfFolder[folderOf(swap.renames.first().second)] = swap.renames.first().second;

    Journal journal;
    if (tableOfFolder.empty())
        return journal;
    for (const auto& [folder, table] : tableOfFolder)
        journal.files_.push_back(TRY(openEmptyAndLocked(folder, table, patience)));
    const QString& planFolder = tableOfFolder.begin()->first;
    for (File& file : std::span{journal.files_}.subspan(1))
        TRY(store(file, encode({{}, planFolder}, folderOf(file.path()))));
    journal.content_ = encode({plan, {}}, planFolder);
    if (const Result<> stored = journal.renew(); !stored) {
        ignore(journal.end());
        return fail(stored.error());
    }
    return journal;
}

Result<> Journal::renew() {
    return files_.empty() ? Result<>{} : store(files_.front(), content_);
}

Result<> Journal::end() {
    if (files_.empty())
        return {};
    TRY(store(files_.front(), {}));
    // A pointer that stays does no harm.
    for (File& file : std::span{files_}.subspan(1))
        ignore(file.truncate(0));
    return {};
}

Result<QStringList> Journal::recover(const QString& folder, std::chrono::milliseconds patience) {
    const QString path = journalIn(folder);
    const std::optional<FileStatus> status = TRY(fileStatus(path));
    if (!status || status->size == 0)
        return QStringList{};

    File file = TRY(File::openBestEffort(path));
    bool empty = false;
    const auto isOver = [&]() -> Result<bool> {
        empty = TRY(file.status()).size == 0;
        return empty || (!TRY(file.isLockedByOthers(0, 1)) && TRY(file.status()).size > 0 && TRY(file.tryLock(0, 1)));
    };
    if (!TRY(keepTrying(patience, isOver)))
        return busy(path);
    return empty ? QStringList{} : recoverLocked(file, patience);
}

bool Journal::holdsNoPlan(const QString& folder) {
    const Result<std::optional<FileStatus>> status = fileStatus(journalIn(folder));
    return status && (!*status || (*status)->size == 0);
}

} // namespace qn
