/*
 * Copies the program's folders and its settings file into a folder numbered after today's weekday,
 * under a root built from the settings. The constructor works out the paths once; run() then
 * checks the drive and the target, asks before a missing root is made, makes the folders and
 * copies. The program is told to end just before the copying, so earlier refusals leave it
 * running. WeekdayCopy puts the new copy in place at commit(), which fill() reaches only when each
 * step before it has succeeded.
 */
#include "schema/backup.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "platform/base/file_copy.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"
#include "schema/weekday_copy.h"

#include <QFileInfo>

#include <algorithm>

namespace qn {
namespace {

struct BackupTexts {
    Q_DECLARE_TR_FUNCTIONS(BackupTexts)
};

// May not be less than the number of folders in backedUpFolders: fill() gives the last steps to
// them and runs through the rest beforehand.
constexpr int progressSteps = 7;

/// With links followed, as far as the path exists.
QString canonical(const QString& path) {
    // canonicalFilePath() is empty for a path that does not exist, so the recursion climbs to the
    // nearest folder that does and adds the names again. With "/b" there but not "/b/x", "/b/x/3"
    // becomes the real form of "/b" plus "/x/3".
    const QString found = QFileInfo{path}.canonicalFilePath();
    return found.isEmpty() ? canonical(folderOf(path)) + u'/' + fileNameOf(path) : found;
}

bool liesWithin(const QString& path, const QString& folder) {
    // The slash after both keeps "/data2" from passing as part of "/data", and lets a folder count
    // as lying within itself.
    return QString{canonical(path) + u'/'}.startsWith(canonical(folder) + u'/');
}

/// Trims `_xbkdir` for good.
QString tidyFolderName(Settings& settings) {
    QString name = trim(settings.variable("_xbkdir").text());
    if (name.endsWith(u'\\'))
        name.chop(1);
    settings.setVariable("_xbkdir", name);
    return name;
}

class Backup {
public:
    // The first two characters of _xprogram are dropped and the rest goes under the folder: drive
    // "D", folder "bk" and "C:app" give "D:\bk\app". Brackets go into the name for messages only,
    // not into the path.
    Backup(Runtime& runtime, bool bracketed)
        : runtime_(runtime), drive_(trim(runtime.settings().variable("_xbkdisk").text())),
          folderName_(tidyFolderName(runtime.settings())),
          storedRoot_(drive_ + ":\\" + folderName_ + u'\\' +
                      trim(runtime.settings().variable("_xprogram").text().mid(2))),
          shownRoot_(bracketed ? u'[' + storedRoot_ + u']' : storedRoot_), root_(runtime.paths().real(storedRoot_)),
          weekday_(runtime.clock().today().dayOfWeek()) {}

    Result<> run() {
        msgbox(runtime_, "C備份執行中請稍候......", "CPlease wait while the backup execution......");
        if (!driveExists()) {
            return refuse(
                runtime_.text("S 設定備份磁碟不存在,請檢查設定",
                              "S Setting the backup disk does not exist, check the settings"),
                {Error::Missing,
                 BackupTexts::tr("there is no drive '%1'; check the back-up drive in the settings").arg(drive_)});
        }
        // A target that is refused is no fault of the rights or the disk, and the box says what it is.
        if (const Result<> checked = checkTarget(); !checked)
            return refuse("W", checked.error());
        runtime_.cursors().closeAll();
        if (!QFileInfo::exists(root_) && !mayMakeRoot())
            return fail(Error::Missing, BackupTexts::tr("%1: there is no such folder").arg(root_));
        Result<WeekdayCopy> copy = makeFolders();
        if (!copy)
            return refuseFolder(copy.error());

        // Comes before the copying, so that the program ends after a failed copy too.
        runtime_.endProgram();
        return report(fill(*copy));
    }

private:
    /// The current drive is always there, whether or not its folder has been made yet.
    bool driveExists() const {
        const bool isLetter = drive_.size() == 1 && isIdentifier(drive_) && drive_ != "_";
        return isLetter && (drive_.toUpper() == "C" || QFileInfo{runtime_.paths().real(drive_ + u':')}.isDir());
    }

    Result<> checkTarget() const {
        // replace() changes its own string, hence the copy. Whole parts are compared, so "a/../b"
        // is refused but a name like "a..b" is not.
        const QStringList parts = QString{storedRoot_}.replace(u'/', u'\\').split(u'\\');
        if (isBlank(folderName_))
            return fail(Error::Invalid,
                        BackupTexts::tr("the back-up folder is not set; type it in the box 備份目錄 of the "
                                        "settings (launcher do setmark)"));
        if (parts.contains(".."))
            return fail(Error::Invalid, BackupTexts::tr("%1: the back-up folder may not hold '..'").arg(storedRoot_));
        const QString target = root_ + u'/' + QString::number(weekday_);
        // Looks both ways: a target inside a source would be copied into itself, and a source
        // inside the target would be replaced along with the earlier copy.
        const auto overlaps = [&](const QString& name) {
            const QString source = runtime_.paths().real(name);
            return liesWithin(target, source) || liesWithin(source, target);
        };
        if (std::ranges::any_of(backedUpFolders, overlaps))
            return fail(Error::Invalid, BackupTexts::tr("%1: the back-up would overlap what it copies").arg(target));
        return {};
    }

    bool mayMakeRoot() const {
        const QString question =
            runtime_.text("Y備份目錄不存,產生備份目錄", "YBackup directory not exist, generate backup directory ");
        return msgbox(runtime_, question + shownRoot_, Answer::Yes) == Answer::Yes;
    }

    Result<WeekdayCopy> makeFolders() const {
        // Only a missing root gets all seven folders, "1" for Monday to "7" for Sunday. The root
        // has no call of its own, so makeFolder() must make missing parents.
        if (!QFileInfo::exists(root_))
            for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
                TRY(makeFolder(root_ + u'/' + QString::number(day)));
        return WeekdayCopy::begin(runtime_.paths(), root_, weekday_);
    }

    /// Another back-up at work is no fault of the rights or the disk either.
    Result<> refuseFolder(const Error& cause) const {
        if (cause.kind == Error::Busy)
            return refuse("W", cause);
        return refuse(runtime_.text("W備份目錄無法產生,請確認權限或磁碟空間是否足夠",
                                    "WBackup directory can not generate,please check authority or disk space is "
                                    "sufficient"),
                      cause);
    }

    /// One box for a refusal: its heading and the cause, which is then not reported again.
    Result<> refuse(const QString& heading, Error cause) const {
        // A heading of one character is just the letter that box texts begin with, so the cause
        // follows it directly instead of on a new line.
        const bool bare = heading.size() == 1;
        msgbox(runtime_, bare ? heading + cause.message : heading + u'\n' + cause.message);
        cause.shown = true;
        return fail(std::move(cause));
    }

    Result<> fill(WeekdayCopy& copy) const {
        // The first four steps stand for erasing the earlier copy, which waits until the new one is whole.
        int done = 0;
        // With three folders this shows 0 to 3 steps done; the next loop shows 4 to 6, and the
        // call after it 7.
        while (done < progressSteps - backedUpFolders.size())
            showProgress(done++);
        for (const QString& folder : backedUpFolders) {
            showProgress(done++);
            TRY(copy.addFolder(folder, runtime_.tables().patience()));
        }
        showProgress(done);
        // Under the name that start-up reads, so that a copy put back replaces the settings file rather than
        // standing beside it as a second one that nothing reads.
        TRY(copy.addFile("sysinit.ovl"));
        TRY(copy.commit());
        if (!copy.skipped().isEmpty())
            msgbox(runtime_, u'W' + skippedCopies(copy.skipped()));
        return {};
    }

    void showProgress(int done) const {
        QString steps = ">";
        // With two steps done this gives ">1>>2>>3--4--5--6--7--".
        for (int step = 1; step <= progressSteps; ++step)
            steps += QString::number(step) + (step <= done ? ">>" : "--");
        msgbox(runtime_, "C資料整理中" + steps + "OK", "CData compilation" + steps + "OK");
    }

    Result<> report(const Result<>& outcome) const {
        if (outcome)
            msgbox(runtime_, "S備份完成,請離開系統,重新進入!", "SBackup is complete,please leave the system,re-enter!");
        else
            return refuse(
                runtime_.text("S " + shownRoot_ + "資料被暫用或是檔案不存在，請確定其他人都退出系統或檢查目錄",
                              "S " + shownRoot_ +
                                  "Data temporary file not exist, make sure that other people have to "
                                  "exit the system or check the directory"),
                outcome.error());
        return outcome;
    }

    // Members are initialised in the order declared here, and the paths rely on it: storedRoot_ is
    // built from drive_ and folderName_, then shownRoot_ and root_ from storedRoot_.
    Runtime& runtime_;
    QString drive_;
    QString folderName_;
    QString storedRoot_;
    QString shownRoot_;
    QString root_;
    // Read once, so that a run that passes midnight keeps to one folder.
    int weekday_;
};

} // namespace

Result<> backup7(Runtime& runtime) {
    return Backup{runtime, false}.run();
}

Result<> backupcld(Runtime& runtime) {
    return Backup{runtime, true}.run();
}

} // namespace qn
