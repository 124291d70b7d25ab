/*
 * Brings the runtime from nothing to a usable state, refreshes the parts that change while it
 * runs, and empties it at the end. The start has a fixed order: the settings are restored first,
 * as the search path, the date form and the working folders are all read from them. Failures in
 * the settings or the console stop the start, whereas those of the working folders, the change log
 * and the keyboard are only reported.
 */
#include "core/init.h"

#include "core/change_log.h"
#include "core/first_start.h"
#include "core/messages.h"
#include "core/runtime.h"
#include "core/settings_file.h"
#include "core/start_values.h"
#include "core/table_access.h"
#include "platform/base/file.h"
#include "platform/base/text.h"
#include "platform/table/data_folder.h"

namespace qn {
namespace {

const QString consoleMarker = "sysinit.exe";

DateForm dateFormOf(const Settings& settings) {
    // Numbers other than 1, 2 and 3 fall back to the dotted form.
    switch (settings.number(setting::dateForm)) {
    case 1:
        return DateForm::MonthDayYear;
    case 2:
        return DateForm::YearMonthDay;
    case 3:
        return DateForm::DayMonthYear;
    default:
        return DateForm::Dotted;
    }
}

void refresh(Runtime& runtime) {
    const Paths& paths = runtime.paths();
    runtime.settings().setVariable("_xtoday", runtime.clock().today());
    runtime.environment().dateForm = dateFormOf(runtime.settings());
    // An empty name stands for no help table, so a file that has gone since the last refresh is
    // not kept.
    runtime.environment().helpTable = paths.exists("helpqn.dbf") ? paths.real("helpqn.dbf") : QString{};
}

void shutDown(Runtime& runtime) {
    runtime.prompts().clearWait();
    runtime.cursors().closeAll();
    runtime.links() = {};
    runtime.settings() = {};
    runtime.environment() = {};
}

// Its warning, like that of the folders, goes away by itself: the scheduler must come up with nobody there.
Result<> restoreSettings(Runtime& runtime) {
    const SettingsFile::Restored restored = TRY(runtime.settingsFile().load());
    runtime.settings() = startValues(restored.settings);
    if (restored.unreadSecrets) {
        // The reason was worded before the settings chose the language; read again, it is worded in theirs.
        const Result<SettingsFile::Restored> again = runtime.settingsFile().load();
        // The second reading serves only to word the reason again. Should it fail, or report no
        // unread secrets, the reason of the first reading is shown; the settings in use come from
        // the first reading either way.
        const Error& reason = again && again->unreadSecrets ? *again->unreadSecrets : *restored.unreadSecrets;
        msgbox(runtime,
               runtime.text("W設定檔中的密碼無法解開，暫以空白處理。\r",
                            "WThe passwords in the settings file cannot be unsealed, and read blank for now.\r") +
                   reason.message,
               Answer::Ok);
    }
    return {};
}

void makeWorkingFolders(Runtime& runtime) {
    // The name of the temporary folder is itself a settings variable, so this must run after
    // restoreSettings.
    const QString temporary = trim(runtime.settings().variable("_xtemppath").text());
    // A folder that cannot be made brings a warning, and the others still get their turn.
    for (const QString& folder : QStringList{temporary, "upd", "bak", "jpg", "prg"})
        if (const Result<> made = makeFolder(runtime.paths().real(folder)); !made)
            msgbox(runtime, u'W' + made.error().message, Answer::Ok);
    // What killed runs left there: work tables and files, and unfinished archives of the change log.
    for (const QString& folder : QStringList{temporary, "upd"})
        removeAbandonedWork(runtime.paths().real(folder));
}

void prepareLogAndKeyboard(Runtime& runtime) {
    // A failure here goes to the error stream only, and the start continues without a box.
    if (runtime.settings().isOn(setting::changeLog))
        if (const Result<> prepared = prepareLog(runtime); !prepared)
            reportQuietly(prepared.error());
    if (runtime.settings().is(setting::keyboardLayouts, '!'))
        if (const Result<> active = runtime.desktop().activateKeyboardLayout(KeyboardLayout::Chinese); !active)
            reportQuietly(active.error());
}

} // namespace

Result<AfterStart> Init(Runtime& runtime, const StartUp& startUp) {
    // Cursors left from an earlier load are closed before the tables are declared anew.
    runtime.cursors().closeAll();
    runtime.tables().declare(startUp.tables, startUp.views);
    // A first start writes the settings file and then reads it back below like any other start, so
    // both take the same path from there on.
    if (!runtime.settingsFile().exists())
        TRY(makeFirstStart(runtime, startUp));
    TRY(restoreSettings(runtime));

    Settings& settings = runtime.settings();
    runtime.paths().setSearchPath(searchPathOf(settings));
    settings.setVariable("_xsysrunid", tempfile(runtime, TempKind::Cursor));
    settings.setVariable("_xtfile", tempfile(runtime, TempKind::File));
    runtime.environment().nullText = settings.is(setting::showNulls, '0') ? "" : "NULL";
    refresh(runtime);

    // The marker is removed only after the console has succeeded, so a failed console runs again
    // at the next start. This branch ends before the change log, the keyboard and the working
    // folders are touched.
    if (startUp.console && runtime.paths().exists(consoleMarker)) {
        TRY(startUp.console(runtime));
        TRY(removeFile(runtime.paths().real(consoleMarker)));
        return AfterStart::End;
    }
    if (!startUp.light)
        prepareLogAndKeyboard(runtime);
    makeWorkingFolders(runtime);
    return AfterStart::GoOn;
}

void Init(Runtime& runtime, LoadType loadType) {
    if (loadType == LoadType::Refresh)
        refresh(runtime);
    else
        shutDown(runtime);
}

void applyProgramValues(Runtime& runtime) {
    Settings& settings = runtime.settings();
    // These are only made to exist: one that already has a value keeps it, while the variables
    // below are overwritten at each call.
    for (const char* name :
         {"_xlogin_time", "_xmsector", "_xmblock", "_xmblock1", "_xmblock2", "_xmifarekey", "_xmbaudrate"})
        if (!settings.has(name))
            settings.setVariable(name, {});
    settings.setVariable("_checkmode", 3);
    settings.setVariable("_xverno", "06.00.0056");
    settings.setVariable("_helpwidth", 1366);
    settings.setVariable("_xschno", "");
    settings.setVariable("_xupconnid", "");
    settings.setVariable("_xtodayudf", runtime.clock().today());
    // Three parts of one byte each, the first in the lowest: 208 + 222 * 256 + 253 * 65536 =
    // 16637648.
    settings.setVariable("_xformrgb", 208 | 222 << 8 | 253 << 16);
    settings.setVariable("_xtouchmode", "!");
    settings.set(setting::lookUpByQuery, u'1');
    settings.set(setting::browseAfterSave, u'1');
}

} // namespace qn
