/*
 * Sets up a working folder that has no settings file yet. The first settings go into the runtime
 * before all else, because the message folders take their names from them and the database step
 * receives the same runtime. Each step that fails ends the start before the settings are saved and
 * the welcome is shown.
 */
#include "core/first_start.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "core/start_values.h"
#include "platform/base/file.h"
#include "platform/base/folder.h"

#include <QDir>

#include <algorithm>

namespace qn {
namespace {

// A folder that cannot be listed counts as empty, so a missing `data` folder leads to the
// databases being built.
bool holdsData(const QString& folder) {
    const auto isDatabase = [](const FolderEntry& entry) {
        return entry.kind != EntryKind::Folder &&
               (entry.name.endsWith(".dbf", Qt::CaseInsensitive) || entry.name.endsWith(".dbc", Qt::CaseInsensitive));
    };
    return std::ranges::any_of(listFolder(folder).value_or(std::vector<FolderEntry>{}), isDatabase);
}

/// In both languages, as there is no setting yet to choose one.
QString welcome(const QString& workingFolder, bool builtDatabases) {
    QStringList made{"sysinit.ovl", "xml/C0401, C0501, D0401, D0501, E0402"};
    if (builtDatabases)
        made << "data (ga, st, tax)";
    return "第一次啟動，已建立 / First start; made in\r" + workingFolder + ":\r    " + made.join("\r    ") +
           "\r\r排程尚未啟動。請以下列指令開啟設定：\rThe scheduler is off. To open the settings, run:\r"
           "    launcher do setmark\r    launcher do advmark";
}

} // namespace

Result<> makeFirstStart(Runtime& runtime, const StartUp& startUp) {
    const Paths& paths = runtime.paths();
    runtime.settings() = firstSettings();
    for (const SettingField folder :
         {setting::c0401Folder, setting::c0501Folder, setting::d0401Folder, setting::d0501Folder, setting::e0402Folder})
        TRY(makeFolder(paths.real(runtime.settings().text(folder))));

    // Settled once, before the build: afterwards the folder may hold databases, and the welcome
    // must still say whether this start made them.
    const bool builds = startUp.buildDatabases && !holdsData(paths.real("data"));
    if (builds) {
        TRY(makeFolder(paths.real("data")));
        TRY(startUp.buildDatabases(runtime));
    }
    TRY(runtime.saveSettings());
    // The leading `S` is the kind letter that msgbox takes off to choose an information box.
    msgbox(runtime, u'S' + welcome(paths.workingFolder(), builds), Answer::Ok);
    return {};
}

} // namespace qn
