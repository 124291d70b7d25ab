#include "platform/table/storage/journal.h"

#include "platform/base/folder.h"
#include "platform/base/paths.h"
#include "platform/base/shared_folder.h"
#include "platform/base/tr.h"
#include "platform/table/data_folder.h"
#include "platform/table/storage/recovery.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>

#include <map>

namespace qn {

namespace {
struct JournalTexts {
    Q_DECLARE_TR_FUNCTIONS(JournalTexts)
};
} // namespace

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
        return fail(
            Error::Damaged,
            JournalTexts::tr("%1: the journal is damaged or forged; nothing was done. Check the tables of its folder, "
                             "then move the journal aside.")
                .arg(journal));
    return content;
}

/// Where a recovery may reach. A journal that names files beside its own folder's, or points to the plan of
/// another folder, may name only folders of the company: those below its working folder, reached from it through
/// folders alone. The folders whose journals led to this one are kept, so that a loop among them is seen.
class Reach {
public:
    Reach(QString company, std::chrono::milliseconds patience) : company_(std::move(company)), patience_(patience) {}

    std::chrono::milliseconds patience() const { return patience_; }

    /// The folder at `path`, a cleaned path; none when it lies outside the company's folders.
    Result<std::optional<Folder>> companyFolder(const QString& path) {
        if (root_.isEmpty()) {
            // The tables' paths are canonical, so the working folder is compared as such too.
            const QString canonical = QFileInfo{company_}.canonicalFilePath();
            root_ = canonical.isEmpty() ? QDir::cleanPath(company_) : canonical;
        }
        if (path != root_ && !path.startsWith(root_ + u'/'))
            return std::nullopt;
        const QStringList names = path.mid(root_.size()).split(u'/', Qt::SkipEmptyParts);
        if (!std::ranges::all_of(names, isPlainName))
            return std::nullopt;
        Folder folder = TRY(Folder::open(root_));
        for (const QString& name : names)
            folder = TRY(folder.folder(name));
        return folder;
    }

    /// Whether the journal of `folder` was met on the way here.
    Result<bool> hasPassed(const Folder& folder) const {
        for (const Folder* passed : chain_)
            if (TRY(passed->isSameAs(folder)))
                return true;
        return false;
    }
    void pass(const Folder& folder) { chain_.push_back(&folder); }
    void leave() { chain_.pop_back(); }

private:
    QString company_;
    QString root_;
    std::chrono::milliseconds patience_;
    std::vector<const Folder*> chain_;
};

QString journalOf(const Folder& folder) {
    return folder.pathOf(journalFileName);
}

std::unexpected<Error> notOfItsFolder(const QString& journal, const QString& stored, const QString& folder) {
    return fail(Error::Damaged,
                JournalTexts::tr("%1 names \"%2\", which is not a file of its own folder %3; nothing was "
                                 "done. Someone has put a damaged or forged file there: check the folder, "
                                 "then move the file aside.")
                    .arg(journal, escapedName(stored), folder));
}

std::unexpected<Error> outsideTheCompany(const QString& journal, const QString& path) {
    return fail(Error::Damaged,
                JournalTexts::tr("%1 names %2, which lies outside the company's folders; nothing was done. "
                                 "Someone has put a damaged or forged file there: check the folder, then move "
                                 "the journal aside.")
                    .arg(journal, escapedName(path)));
}

/// The folder that the journal of another folder points to, if it points to one.
std::optional<QString> pointerIn(const Folder& folder) {
    const Result<File> file = folder.openFile(journalFileName, File::Read);
    const Result<FileStatus> status = file ? file->status() : Result<FileStatus>{};
    if (!status || status->size == 0 || status->size > largestJournal)
        return {};
    const Result<std::string> stored = file->read(0, status->size);
    const Result<Content> content = stored ? decodeStored(*stored, journalOf(folder)) : Result<Content>{};
    if (!content || content->planFolder.isEmpty())
        return {};
    return QDir::cleanPath(folder.path() + u'/' + content->planFolder);
}

/// Opens the folder of another path that a plan names, and holds it, when that folder's own journal points back to
/// the plan's.
Result<> holdOtherFolder(const QString& path, const QString& stored, const Folder& home, PlanFolders& folders,
                         Reach& scope) {
    const QString other = folderOf(path);
    if (folders.find(other))
        return {};
    const QString journal = journalOf(home);
    Result<std::optional<Folder>> opened = scope.companyFolder(other);
    if (!opened && opened.error().kind != Error::Missing && opened.error().kind != Error::Damaged)
        return fail(opened.error());
    if (opened && !*opened)
        return outsideTheCompany(journal, path);
    if (!opened || pointerIn(**opened) != home.path())
        return notOfItsFolder(journal, stored, home.path());
    folders.add(std::move(**opened));
    return {};
}

/// A journal names only files of its own folder, and of the company's folders whose journals point to it, which is
/// how a plan that spans several folders is written. None of them may be a link. Anything else is damage, and
/// nothing is done. Each of those folders is opened once, into `folders`, and the recovery acts through them alone.
Result<Content> decode(const std::string& bytes, const Folder& home, PlanFolders& folders, Reach& scope) {
    const QString journal = journalOf(home);
    Content content = TRY(decodeStored(bytes, journal));
    if (!content.planFolder.isEmpty()) {
        content.planFolder = QDir::cleanPath(home.path() + u'/' + content.planFolder);
        return content;
    }
    const auto check = [&](const QString& stored, const QString& path) -> Result<> {
        const bool isHome = folderOf(path) == home.path();
        if (!isPlainName(isHome ? stored : fileNameOf(path)))
            return notOfItsFolder(journal, stored, home.path());
        if (!isHome)
            TRY(holdOtherFolder(path, stored, home, folders, scope));
        const auto& [folder, name] = folders.entryOf(path);
        if (const std::optional<EntryStatus> status = TRY(folder.status(name));
            status && status->kind == EntryKind::Link)
            return fail(Error::Damaged,
                        JournalTexts::tr("%1 names %2, which is a link; nothing was done. Someone has put a damaged or "
                                         "forged file there: check the folder, then move the journal aside.")
                            .arg(journal, escapedName(path)));
        return {};
    };
    std::optional<Error> refusal;
    mapPaths(content, [&](const QString& stored) {
        const QString path = QDir::cleanPath(home.path() + u'/' + stored);
        if (!refusal)
            if (const Result<> checked = check(stored, path); !checked)
                refusal = checked.error();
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

Result<QStringList> recoverIn(Folder home, Reach& scope);

/// A pointer leads to the folder whose journal holds the plan, which is then finished first. A pointer to a folder
/// outside the company's, or one that leads back to a journal on the way, is damage.
Result<QStringList> followPointer(const Folder& home, const QString& planFolder, Reach& scope) {
    const QString journal = journalOf(home);
    Result<std::optional<Folder>> target = scope.companyFolder(planFolder);
    // The plan's folder is gone, and with it the plan.
    if (!target && target.error().kind == Error::Missing)
        return QStringList{};
    if (!target)
        return fail(journal, target.error());
    if (!*target)
        return outsideTheCompany(journal, planFolder);
    if (TRY(home.isSameAs(**target)))
        return fail(Error::Damaged,
                    JournalTexts::tr("%1 points to itself; the journal is damaged or forged, and nothing was "
                                     "done. Check the tables of its folder, then move the journal aside.")
                        .arg(journal));
    if (TRY(scope.hasPassed(**target)))
        return fail(
            Error::Damaged,
            JournalTexts::tr("%1 points to %2, which leads back to it: the journals are damaged or forged, and nothing "
                             "was done. Check the tables of their folders, then move the journals aside.")
                .arg(journal, journalOf(**target)));
    scope.pass(home);
    Result<QStringList> toMend = recoverIn(std::move(**target), scope);
    scope.leave();
    return toMend;
}

Result<QStringList> recoverLocked(File& file, const Folder& home, PlanFolders& folders, Reach& scope) {
    const std::int64_t size = TRY(file.status()).size;
    if (size == 0)
        return QStringList{};
    TRY(checkSize(file.path(), size, size, largestJournal));
    const Content content = TRY(decode(TRY(file.read(0, size)), home, folders, scope));
    QStringList toMend;
    if (content.planFolder.isEmpty())
        toMend = TRY(recoverFromCrash(content.plan, folders));
    else
        toMend = TRY(followPointer(home, content.planFolder, scope));
    TRY(store(file, {}));
    return toMend;
}

std::unexpected<Error> busy(const QString& path) {
    return fail(Error::Busy,
                JournalTexts::tr("%1: another program or station is still writing; try again later").arg(path));
}

Result<File> openEmptyAndLocked(const QString& path, const QString& model, Reach& scope) {
    PlanFolders folders;
    const Folder& folder = folders.add(TRY(Folder::open(QDir::cleanPath(path))));
    const bool isNew = !TRY(folder.status(journalFileName));
    File file = TRY(folder.openFile(journalFileName, File::Create));
    if (isNew) {
        file.inheritPermissions(model);
        TRY(folder.sync());
    }
    if (!TRY(keepTrying(scope.patience(), [&] { return file.tryLock(0, 1); })))
        return busy(file.path());
    TRY(recoverLocked(file, folder, folders, scope));
    return file;
}

/// For update, or for reading where the journal or its disk is write-protected.
Result<File> openJournal(const Folder& folder) {
    Result<File> file = folder.openFile(journalFileName, File::Update);
    if (!file && file.error().kind != Error::Damaged)
        return folder.openFile(journalFileName, File::Read);
    return file;
}

Result<QStringList> recoverIn(Folder home, Reach& scope) {
    PlanFolders folders;
    const Folder& folder = folders.add(std::move(home));
    const std::optional<EntryStatus> status = TRY(folder.status(journalFileName));
    if (!status || (status->kind == EntryKind::File && status->file.size == 0))
        return QStringList{};

    File file = TRY(openJournal(folder));
    bool empty = false;
    const auto isOver = [&]() -> Result<bool> {
        empty = TRY(file.status()).size == 0;
        return empty || (!TRY(file.isLockedByOthers(0, 1)) && TRY(file.status()).size > 0 && TRY(file.tryLock(0, 1)));
    };
    if (!TRY(keepTrying(scope.patience(), isOver)))
        return busy(file.path());
    return empty ? QStringList{} : recoverLocked(file, folder, folders, scope);
}

} // namespace

Result<Journal> Journal::begin(const Plan& plan, const QString& company, std::chrono::milliseconds patience) {
    std::map<QString, QString> tableOfFolder;
    for (const TableWrites& writes : plan.writes)
        tableOfFolder[folderOf(writes.table)] = writes.table;
    for (const Swap& swap : plan.swaps)
        tableOfFolder[folderOf(swap.renames.first().second)] = swap.renames.first().second;

    Journal journal;
    if (tableOfFolder.empty())
        return journal;
    Reach scope{company, patience};
    for (const auto& [folder, table] : tableOfFolder)
        journal.files_.push_back(TRY(openEmptyAndLocked(folder, table, scope)));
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

Result<QStringList> Journal::recover(const QString& folder, const QString& company,
                                     std::chrono::milliseconds patience) {
    // The common case, with nothing to do, costs one look.
    const std::optional<FileStatus> status = TRY(fileStatus(journalIn(folder)));
    if (!status || status->size == 0)
        return QStringList{};
    Reach scope{company, patience};
    return recoverIn(TRY(Folder::open(QDir::cleanPath(folder))), scope);
}

bool Journal::holdsNoPlan(const QString& folder) {
    const Result<std::optional<FileStatus>> status = fileStatus(journalIn(folder));
    return status && (!*status || (*status)->size == 0);
}

} // namespace qn
