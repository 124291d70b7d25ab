#pragma once

#include "platform/base/file.h"

#include <future>
#include <memory>
#include <vector>

namespace qn {

/// Milliseconds of the machine's steady clock, which the wall clock's changes do not move.
std::int64_t sinceBoot();
/// A hidden folder's name, which tells the machine, its boot, the process and the moment of `sinceBoot` at which it
/// was made.
QString hiddenFolderName(std::int64_t madeAt);

/// Puts files into a folder that another program watches. Each appears whole and under its final name, or not at
/// all, also when the process is killed or the power fails. What was added and not delivered is dropped.
class Outbox {
public:
    /// Both paths are real, and the folder must exist. `expected` is about how many files there will be.
    static Result<std::unique_ptr<Outbox>> open(const QString& folder, const QString& tempFolder, std::size_t expected);

    Outbox(const Outbox&) = delete;
    Outbox& operator=(const Outbox&) = delete;
    ~Outbox();

    const QString& folder() const { return folder_.path(); }

    /// Writes a file out of sight. Each may keep a descriptor open, so deliver after some hundreds.
    Result<> add(const QString& name, std::string_view content);
    /// Puts the files in place, replacing any of their names, and gives a result for each in the order of `add`.
    /// One that succeeded survives a power cut.
    std::vector<Result<>> deliver();
    /// Delivers the files added so far in the background, while more are added. Ask for the results of the one before
    /// first.
    void startDelivery();
    /// Waits for the delivery that was started, and gives its results as `deliver` does; none when none was started.
    std::vector<Result<>> delivered();

private:
    struct Waiting {
        QString target;
        QString hiddenPath; ///< empty for an unnamed file
        File unnamed;
    };

    Outbox(File folder, bool syncsTogether) : folder_(std::move(folder)), syncsTogether_(syncsTogether) {}

    Result<> makeHiddenFolder(const QString& place);
    Result<File> create(Waiting& waiting);
    /// Touches neither the list of waiting files nor the hidden folder, so that it can run beside `add`.
    std::vector<Result<>> put(std::vector<Waiting> files);
    Result<> syncEntries();

    File folder_;
    bool syncsTogether_;
    QString hiddenFolder_;
    File hiddenLock_;         ///< held while the hidden folder is ours
    bool hidesInside_ = true; ///< no folder outside is on the same mount and open to us
    std::size_t created_ = 0;
    std::size_t deliveries_ = 0;
    std::vector<Waiting> waiting_;
    std::future<std::vector<Result<>>> delivering_;
    std::vector<Result<>> finished_; ///< of a delivery that ended before `delivered` was asked
};

} // namespace qn
