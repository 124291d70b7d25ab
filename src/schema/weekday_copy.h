#pragma once

#include "platform/base/file.h"
#include "platform/base/folder.h"
#include "platform/base/paths.h"

#include <QStringList>

namespace qn {

/// The folders of the working folder that a back-up holds.
inline const QStringList backedUpFolders{"rpt", "data", "prg"};

/// The next content of one weekday folder of a back-up. It grows under a hidden name, and the earlier copy stands
/// until `commit`; one that is dropped leaves nothing behind.
class WeekdayCopy {
public:
    /// `root` is a real path. `Busy` while another back-up is going there; refused when something that is not a
    /// back-up stands where the weekday's folder goes.
    static Result<WeekdayCopy> begin(const Paths& paths, const QString& root, int weekday);

    WeekdayCopy(WeekdayCopy&&) noexcept = default;
    ~WeekdayCopy();

    /// The files of one of `backedUpFolders`. Its tables are all locked meanwhile, so their copies show one moment;
    /// it is `Busy` when they cannot be had within the patience. Only `data` must hold something: a share that is
    /// not mounted must not cost the earlier copy.
    Result<> addFolder(const QString& name, std::chrono::milliseconds patience);
    /// A file of the working folder, which may be missing.
    Result<> addFile(const QString& name);
    /// Sub-folders that someone has put into the earlier copy move over into the new one.
    Result<> commit();

    /// The files that were listed but not copied, since by then they had gone or were no plain files any longer.
    const QStringList& skipped() const { return skipped_; }

private:
    WeekdayCopy(const Paths& paths, Folder root, QString target, File lock)
        : paths_(paths), root_(std::move(root)), target_(std::move(target)), lock_(std::move(lock)) {}

    /// Names in the back-up root, all ours but `target_`, which may be the user's too.
    QString hiddenName(const char* suffix) const;
    QString staging() const { return hiddenName("new"); }
    QString retired() const { return hiddenName("old"); }
    /// A file of the user's where the weekday's folder goes.
    Result<> refuseWhatIsNotOurs() const;
    Result<> finishSwap();

    const Paths& paths_;
    Folder root_;
    QString target_;
    File lock_;
    QStringList skipped_;
};

} // namespace qn
