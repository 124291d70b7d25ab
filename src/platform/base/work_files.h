#pragma once

#include "platform/base/file.h"
#include "platform/base/folder.h"

#include <QStringList>

#include <functional>
#include <map>

namespace qn {

// What a process makes in a shared folder for itself alone, and what it leaves there when it is killed. Whether such
// a file is still someone's work is decided one way only: its maker holds the owner's lock on it while it lives
// (`claimAsOwner`), and a file that nobody holds so was left by a process that ended (`takeIfAbandoned`). Never by
// age, and never by a name alone.

/// Takes the owner's lock on a file that this process made; false when someone else holds it already. Where the file
/// system has no locks this fails, and nobody can take the file for abandoned either.
Result<bool> claimAsOwner(File& file);
/// Lets go of the owner's lock, for a file that is no longer work but kept open as what it became.
void disownFile(File& file);
/// Whether nobody holds the owner's lock on the file; when so, this holds it shared until the file closes, which keeps
/// a maker who has yet to claim it from starting. A shared lock needs no right to write.
Result<bool> takeIfAbandoned(File& file);

/// A new name for a work table, file or cursor: '_', a random part and a tag, ten characters in all, which no table of
/// the catalogue, script or archive has. Only names that this gives are ever removed as work files.
QString newWorkName();
/// Whether a name is one that `newWorkName` gives, in any case.
bool isWorkName(QStringView name);

/// The work files that one process makes in shared folders for itself alone, such as work tables. Each folder gets a
/// hidden register (`.<random>.work`) that names them and that the process holds as its owner while it lives, so that
/// whoever finds one that nobody holds knows that its process has ended, and may remove what it names. A register
/// names only work names (`isWorkName`) of its own folder. The process removes its files itself; at its end only the
/// registers go.
class WorkFiles {
public:
    /// `sweep` is called for each folder before its register is made, to clear what ended processes left there.
    explicit WorkFiles(std::function<void(const QString& folder)> sweep = {}) : sweep_(std::move(sweep)) {}
    WorkFiles(WorkFiles&&) noexcept = default;
    WorkFiles& operator=(WorkFiles&&) noexcept = default;
    ~WorkFiles();

    /// Notes that the files `stem` and `stem.<extension>` of `folder` are this process's work. `stem` is a work name.
    Result<> note(const QString& folder, const QString& stem);

private:
    struct Register {
        Folder folder;
        QString name;
        File file;
        QStringList stems;
    };

    Result<Register*> registerIn(const QString& folder);

    std::function<void(const QString&)> sweep_;
    std::map<QString, Register> registers_;
};

/// Removes what ended processes left in a folder: the hidden files of their replacements (`FileReplacement`), and the
/// work files that their registers name, with those registers. `mayRemoveReplacement` is asked with such a file held,
/// and can keep files that something else (a journal that has yet to be finished) still names. Everything is found
/// and removed through one descriptor of the folder.
void removeAbandoned(const QString& path, const std::function<bool()>& mayRemoveReplacement = {});

} // namespace qn
