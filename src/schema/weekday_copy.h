#pragma once

#include "platform/base/file.h"
#include "platform/base/paths.h"

#include <QStringList>

namespace qn {

/// The folders of the working folder that a back-up holds.
inline const QStringList backedUpFolders{"rpt", "data", "prg"};

/// The next content of one weekday folder of a back-up. It grows under a hidden name, and the earlier copy stands
/// until `commit`; one that is dropped leaves nothing behind.
class WeekdayCopy {
public:
    /// `root` is a real path. `Busy` while another back-up is going there.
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

private:
    WeekdayCopy(const Paths& paths, QString target, File lock)
        : paths_(paths), target_(std::move(target)), lock_(std::move(lock)) {}

    QString hiddenName(const char* suffix) const;
    QString staging() const { return hiddenName("new"); }
    QString retired() const { return hiddenName("old"); }
    Result<> finishSwap();

    const Paths& paths_;
    QString target_;
    File lock_;
};

} // namespace qn
