#include "platform/table/storage/journal.h"

#include "platform/base/paths.h"
#include "platform/base/shared_folder.h"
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

static QDataStream& operator<<(QDataStream& out, const TableWrites& writes) {
    return out << writes.table << writes.index << writes.headerLength << writes.rowLength << writes.headerLock
               << writes.rowsBefore << writes.changedRows << writes.newRows;
}

static QDataStream& operator<<(QDataStream& out, const Swap& swap) {
    return out << swap.renames << swap.oldSize << swap.oldTime;
}
// NOLINTEND(misc-use-anonymous-namespace)

namespace {

constexpr auto checksumKind = QCryptographicHash::Md5;
constexpr int checksumSize = 16;

struct Content {
    Plan plan;
    QString planFolder; ///< set in place of a plan
};

/// More than any commit writes: the rows it changes are held in memory while it runs.
constexpr std::int64_t largestJournal = std::int64_t{1} << 31;

QString journalIn(const QString& folder) {
    return folder + u'/' + journalFileName;
}

// What a journal holds is read with every count checked against the bytes that are left, since a forged count would
// otherwise take all memory at once.
void read(QDataStream& in, Span& span) {
    in >> span.offset >> span.before >> span.after;
}

template <typename T>
void read(QDataStream& in, QList<T>& list, qint64 smallest);

void read(QDataStream& in, QList<Span>& spans) {
    read(in, spans, 16);
}

void read(QDataStream& in, std::pair<QString, QString>& rename) {
    in >> rename.first >> rename.second;
}

void read(QDataStream& in, TableWrites& writes) {
    in >> writes.table >> writes.index >> writes.headerLength >> writes.rowLength >> writes.headerLock >>
        writes.rowsBefore;
    read(in, writes.changedRows, 4);
    in >> writes.newRows;
}

void read(QDataStream& in, Swap& swap) {
    read(in, swap.renames, 8);
    in >> swap.oldSize >> swap.oldTime;
}

template <typename T>
void read(QDataStream& in, QList<T>& list, qint64 smallest) {
    quint32 count = 0;
    in >> count;
    list.clear();
    if (in.status() != QDataStream::Ok || count > in.device()->bytesAvailable() / smallest) {
        in.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i)
        read(in, list.emplace_back());
}

/// Whether the plan can be carried out without reading or writing beyond what it names.
bool isSound(const Plan& plan) {
    const auto isSoundSpan = [](const Span& span) {
        return span.offset >= 0 && span.before.size() == span.after.size();
    };
    for (const TableWrites& writes : plan.writes) {
        if (writes.table.isEmpty() || writes.headerLength <= 0 || writes.rowLength <= 0 || writes.rowsBefore < 0 ||
            writes.headerLock < 0 || writes.newRows.size() % writes.rowLength != 0)
            return false;
        for (const QList<Span>& spans : writes.changedRows)
            if (!std::ranges::all_of(spans, isSoundSpan))
                return false;
    }
    return std::ranges::none_of(
        plan.swaps, [](const Swap& swap) { return swap.renames.isEmpty() || swap.renames.first().second.isEmpty(); });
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

/// What a journal holds but for its paths, which stay as they are stored. A journal that was not written whole belongs
/// to a plan that never began, and gives an empty one.
Result<Content> decodeStored(const std::string& stored, const QString& journal) {
    const QByteArray whole = QByteArray::fromStdString(stored);
    const QByteArray bytes = whole.mid(checksumSize);
    Content content;
    if (!whole.startsWith(QCryptographicHash::hash(bytes, checksumKind)))
        return content;
    QDataStream in{bytes};
    in.setVersion(QDataStream::Qt_6_0);
    in >> content.planFolder;
    read(in, content.plan.writes, 40);
    read(in, content.plan.swaps, 20);
    if (in.status() != QDataStream::Ok || !in.atEnd() || !isSound(content.plan))
        return fail(Error::Damaged,
                    qn::tr("%1: the journal is damaged or forged; nothing was done. Check the tables of its folder, "
                           "then move the journal aside.")
                        .arg(journal));
    return content;
}

/// The folder that the journal of another folder points to, if it points to one.
std::optional<QString> pointerIn(const QString& folder) {
    const QString path = journalIn(folder);
    const Result<std::string> stored = readBounded(path, largestJournal, Links::Refuse);
    const Result<Content> content = stored ? decodeStored(*stored, path) : Result<Content>{};
    if (!content || content->planFolder.isEmpty())
        return {};
    return QDir::cleanPath(folder + u'/' + content->planFolder);
}

/// A journal names only files of its own folder, and of the folders whose journals point to it, which is how a plan
/// that spans several folders is written. None of them may be a link. Anything else is damage, and nothing is done.
Result<Content> decode(const std::string& bytes, const QString& folder) {
    const QString journal = journalIn(folder);
    Content content = TRY(decodeStored(bytes, journal));
    if (!content.planFolder.isEmpty()) {
        content.planFolder = QDir::cleanPath(folder + u'/' + content.planFolder);
        return content;
    }
    const QString home = QDir::cleanPath(folder);
    std::map<QString, bool> pointsHere;
    const auto isInside = [&](const QString& stored, const QString& path) {
        const QString other = folderOf(path);
        if (other == home)
            return isPlainName(stored);
        if (!pointsHere.contains(other))
            pointsHere[other] = pointerIn(other) == home;
        return isPlainName(fileNameOf(path)) && pointsHere[other];
    };
    std::optional<Error> refusal;
    mapPaths(content, [&](const QString& stored) {
        const QString path = QDir::cleanPath(folder + u'/' + stored);
        if (!refusal && !isInside(stored, path))
            refusal = entryIn(folder, isPlainName(stored) ? QString{"/"} : stored, journal).error();
        else if (const Result<bool> link = isLink(path); !refusal && (!link || *link))
            refusal = Error{Error::Damaged,
                            qn::tr("%1 names %2, which is a link; nothing was done. Someone has put a damaged or "
                                   "forged file there: check the folder, then move the journal aside.")
                                .arg(journal, path)};
        return path;
    });
    if (refusal)
        return fail(*refusal);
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
    TRY(checkSize(file.path(), size, size, largestJournal));
    const Content content = TRY(decode(TRY(file.read(0, size)), folderOf(file.path())));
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

    File file = TRY(File::openBestEffort(path, Links::Refuse));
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
