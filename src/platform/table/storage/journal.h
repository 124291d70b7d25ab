#pragma once

#include "platform/base/file.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace qn {

/// Some bytes of a row. Those that do not change serve to recognise the row again.
struct Span {
    qint64 offset = 0;
    QByteArray before;
    QByteArray after;
};

/// What a commit does to one table file.
struct TableWrites {
    QString table;
    QString index; ///< empty when no tag changes
    qint32 headerLength = 0;
    qint32 rowLength = 0;
    qint64 headerLock = 0;
    qint64 rowsBefore = 0;
    QList<QList<Span>> changedRows;
    QByteArray newRows;

    qint64 offsetAfter(qint64 rows) const { return headerLength + rows * rowLength; }
};

/// New files that take the place of a table's own.
struct Swap {
    /// From and to, the table file first; from nowhere means that the file goes.
    QList<std::pair<QString, QString>> renames;
    /// Size and time of the table file that is replaced, to tell whether someone has written to it since.
    qint64 oldSize = -1;
    qint64 oldTime = 0;
};

struct Plan {
    QList<TableWrites> writes; ///< taken back after a crash
    QList<Swap> swaps;         ///< finished after a crash
};

/// Makes a plan all or nothing. While it is carried out, the journal file of its folder holds it and is locked; a
/// journal that holds a plan and is not locked is what a crash leaves.
class Journal {
public:
    /// Once this has succeeded, the plan is on disk. `company` is the working folder, below which lie the only folders
    /// that a journal may name beside its own.
    static Result<Journal> begin(const Plan& plan, const QString& company, std::chrono::milliseconds patience);
    /// The moment at which the plan counts as done, or as taken back. After a failure the journal may or may not
    /// still hold the plan.
    Result<> end();
    /// Makes sure, after `end` has failed, that it does.
    Result<> renew();

    /// Returns when no plan that was under way in this folder at the call is left half done. Gives the tables whose
    /// tags need mending. A journal that names anything but files of its own folder and of the folders below
    /// `company` whose journals point back to it is damage, and so is a pointer that leads back to a journal on its
    /// way.
    static Result<QStringList> recover(const QString& folder, const QString& company,
                                       std::chrono::milliseconds patience);
    /// Whether no plan is under way or left half done in the folder, so that no new file there waits for its rename.
    static bool holdsNoPlan(const QString& folder);

private:
    std::vector<File> files_; ///< the first holds the plan; those of further folders point to it
    std::string content_;
};

} // namespace qn
