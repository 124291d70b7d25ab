#include "platform/base/work_files.h"

#include "platform/base/paths.h"
#include "platform/base/tr.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>

namespace qn {
namespace {

struct WorkFilesTexts {
    Q_DECLARE_TR_FUNCTIONS(WorkFilesTexts)
};

/// The byte that an owner locks in its file: far beyond those that any program locks in a table, memo or index file,
/// which a hidden replacement becomes.
constexpr std::int64_t ownerByte = std::int64_t{1} << 62;

/// What ends every work name, after its random part.
constexpr QStringView workTag = u"wk";
constexpr int randomLength = 7;

/// More than the names of all the work files that a day's runs make.
constexpr std::int64_t largestRegister = 1 << 20;

bool isRegisterName(const QString& name) {
    static const QRegularExpression pattern{R"(^\.[0-9a-z]{1,13}\.work$)"};
    return pattern.match(name).hasMatch();
}

bool isReplacementName(const QString& name) {
    static const QRegularExpression pattern{R"(^\..+\.[0-9a-z]{1,13}\.new$)"};
    return pattern.match(name).hasMatch();
}

/// Whether the entry `name` of the folder is still the open file.
Result<bool> namesFile(const Folder& folder, const QString& name, const File& file) {
    const std::optional<EntryStatus> named = TRY(folder.status(name));
    return named && named->kind == EntryKind::File && named->file.isSameFile(TRY(file.status()));
}

/// The file `name` of the folder, held, when its owner has ended and the name still stands for it.
std::optional<File> openAbandoned(const Folder& folder, const QString& name) {
    Result<File> file = folder.openFile(name, File::Read);
    if (file && takeIfAbandoned(*file).value_or(false) && namesFile(folder, name, *file).value_or(false))
        return std::move(*file);
    return std::nullopt;
}

/// The work files that a register of an ended process names, and then the register itself.
void removeRegistered(const Folder& folder, const QString& name, const std::vector<FolderEntry>& entries) {
    const std::optional<File> held = openAbandoned(folder, name);
    if (!held)
        return;
    const Result<FileStatus> status = held->status();
    if (!status || status->size > largestRegister)
        return;
    const Result<std::string> names = held->read(0, static_cast<std::size_t>(status->size));
    if (!names)
        return;
    for (const QString& stem : QString::fromStdString(*names).split(u'\n', Qt::SkipEmptyParts)) {
        // A planted register may name anything: only what our name maker gave is a work file.
        if (!isWorkName(stem))
            continue;
        for (const FolderEntry& entry : entries)
            if (entry.kind != EntryKind::Folder && (entry.name.compare(stem, Qt::CaseInsensitive) == 0 ||
                                                    entry.name.startsWith(stem + u'.', Qt::CaseInsensitive)))
                ignore(folder.removeFile(entry.name));
    }
    ignore(folder.removeFile(name));
}

} // namespace

Result<bool> claimAsOwner(File& file) {
    return file.tryLock(ownerByte, 1);
}

void disownFile(File& file) {
    file.unlock(ownerByte, 1);
}

Result<bool> takeIfAbandoned(File& file) {
    return file.tryLock(ownerByte, 1, LockKind::Shared);
}

QString newWorkName() {
    constexpr quint64 randomNames = 78'364'164'096; // 36 to the power of randomLength
    return u'_' +
           QString::number(QRandomGenerator::system()->bounded(randomNames), 36).rightJustified(randomLength, u'0') +
           workTag.toString();
}

bool isWorkName(QStringView name) {
    const auto isDigitOrLetter = [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c.toLower() >= u'a' && c.toLower() <= u'z');
    };
    return name.size() == 1 + randomLength + workTag.size() && name.front() == u'_' &&
           std::ranges::all_of(name.mid(1, randomLength), isDigitOrLetter) &&
           name.endsWith(workTag, Qt::CaseInsensitive);
}

WorkFiles::~WorkFiles() {
    for (const auto& [path, held] : registers_)
        if (namesFile(held.folder, held.name, held.file).value_or(false))
            ignore(held.folder.removeFile(held.name));
}

Result<WorkFiles::Register*> WorkFiles::registerIn(const QString& folder) {
    auto found = registers_.find(folder);
    if (found != registers_.end() && TRY(namesFile(found->second.folder, found->second.name, found->second.file)))
        return &found->second;
    if (found == registers_.end() && sweep_)
        sweep_(folder);
    // One that someone removed or replaced is made anew, with all that it named.
    Register fresh{TRY(Folder::open(folder, Links::Follow)),
                   {},
                   {},
                   found == registers_.end() ? QStringList{} : found->second.stems};
    // Someone who cleans the folder may take a new register before we hold it: then another name.
    for (int attempt = 0;; ++attempt) {
        fresh.name = QString{".%1.work"}.arg(QString::number(QRandomGenerator::system()->generate64(), 36));
        fresh.file = TRY(fresh.folder.openFile(fresh.name, File::CreateNew, 0600));
        if (claimAsOwner(fresh.file).value_or(true) && TRY(namesFile(fresh.folder, fresh.name, fresh.file)))
            break;
        if (attempt == 10)
            return fail(
                Error::Busy,
                WorkFilesTexts::tr("%1: others keep removing the register of this program's work files").arg(folder));
    }
    if (!fresh.stems.isEmpty())
        TRY(fresh.file.write(0, (fresh.stems.join(u'\n') + u'\n').toStdString()));
    return &registers_.insert_or_assign(folder, std::move(fresh)).first->second;
}

Result<> WorkFiles::note(const QString& folder, const QString& stem) {
    if (!isWorkName(stem))
        return fail(Error::Invalid,
                    WorkFilesTexts::tr("%1: not a name that this program gave a work file; it is not noted for removal")
                        .arg(escapedName(stem)));
    Register& held = *TRY(registerIn(folder));
    held.stems << stem;
    return held.file.write(TRY(held.file.status()).size, (stem + u'\n').toStdString());
}

void removeAbandoned(const QString& path, const std::function<bool()>& mayRemoveReplacement) {
    const Result<Folder> folder = Folder::open(path, Links::Follow);
    if (!folder)
        return;
    const std::vector<FolderEntry> entries = folder->list().value_or(std::vector<FolderEntry>{});
    for (const FolderEntry& entry : entries) {
        if (entry.kind != EntryKind::File)
            continue;
        if (isRegisterName(entry.name)) {
            removeRegistered(*folder, entry.name, entries);
        } else if (isReplacementName(entry.name)) {
            const std::optional<File> held = openAbandoned(*folder, entry.name);
            if (held && (!mayRemoveReplacement || mayRemoveReplacement()))
                ignore(folder->removeFile(entry.name));
        }
    }
}

} // namespace qn
