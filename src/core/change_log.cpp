/*
 * Logs the commands users give, one row each, to the local table `sysqnlog` or to a table on the
 * server. insertlog is the way in for rows: both targets take their fields from logRow, and only
 * the local one adds `rem`. The other public functions look after the local table: Crtqnlog makes
 * it, prepareLog rebuilds one without `rem`, and archiveLog exports a long one to CSV and then
 * empties it.
 */
#include "core/change_log.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "core/server_access.h"
#include "platform/base/file.h"
#include "platform/base/text.h"
#include "platform/desktop/system_facts.h"
#include "platform/table/csv_export.h"
#include "platform/table/maintenance.h"
#include "platform/table/table_builder.h"

#include <QScopeGuard>
#include <QSysInfo>

#include <array>

namespace qn {
namespace {

/// As a path, so that no table of that name along the search path is taken for it.
const QString logTable = ".\\sysqnlog";
// The limit itself is still allowed: 10,000 rows stay, 10,001 are archived.
constexpr RowNumber mostRows = 10'000;

Result<TableDefinition> logDefinition() {
    // These names must agree with those in logRow and with `rem`, since a local insert drops the
    // fields that the table lacks.
    Structure structure = TRY(
        Structure::parse({"datadate D", "sysname C(20)", "tradeno C(20)", "starttime C(15)", "cmdname C(15)",
                          "hostid C(20)", "osuser C(20)", "dbuser C(20)", "okmark C(15)", "rem M", "transnote C(20)"}));
    return TableDefinition{"sysqnlog", std::move(structure)};
}

QString commandWord(const Runtime& runtime, const QString& cmdname) {
    struct Word {
        const char* button;
        const char* chinese;
        const char* english;
    };
    static constexpr std::array words{
        Word{"NEWBTN", "新增", "New"},    Word{"SEABTN", "查詢", "Inquiry"},     Word{"EDITBTN", "修改", "Modify"},
        Word{"DELBTN", "刪除", "Delete"}, Word{"SAVEBTN", "存檔", "Save"},       Word{"ABORTBTN", "放棄", "Abort"},
        Word{"PRNBTN", "列印", "Print"},  Word{"SHOWBTN", "調整", "Adjustment"},
    };
    for (const Word& word : words)
        if (trim(cmdname).toUpper() == word.button)
            return runtime.text(word.chinese, word.english);
    return cmdname;
}

/// All fields but `rem`.
Changes logRow(const Runtime& runtime, const LogEntry& entry) {
    const Settings& settings = runtime.settings();
    // One reading of the clock serves both the date and the time, so a row written at midnight
    // cannot pair the old day with the new time.
    const QDateTime now = runtime.clock().now();
    return {
        {"datadate", now.date()},
        {"sysname", entry.sysname},
        {"tradeno", entry.tradeno},
        {"starttime", now.time().toString("HH:mm:ss")},
        {"cmdname", commandWord(runtime, entry.cmdname)},
        {"hostid", QSysInfo::machineHostName()},
        {"osuser", accountName()},
        {"dbuser", settings.variable("_xnowuser").text()},
        {"okmark", entry.okmark},
        {"transnote",
         toDigits(runtime.today()) + u'/' + entry.transnote + trim(settings.variable("_xsysrunid").text())},
    };
}

/// A character that the table cannot hold is not worth the row.
QString storable(QString text) {
    // Works on single UTF-16 units, so a character outside the basic plane, such as an emoji,
    // turns into two question marks.
    for (QChar& character : text)
        if (!cp950::encode({&character, 1}))
            character = u'?';
    return text;
}

Result<> insertLocally(Runtime& runtime, const LogEntry& entry) {
    TRY(Crtqnlog(runtime));
    const std::shared_ptr<Table> log = TRY(runtime.tables().open(logTable));
    Changes row = logRow(runtime, entry);
    row.push_back({"rem", entry.rem});
    // Lets a table of the older layout, without `rem`, still take the row.
    std::erase_if(row, [&](const Change& change) { return !log->structure().has(change.field); });
    for (Change& change : row)
        if (change.value.type() == Value::Type::Text)
            change.value = storable(change.value.text());
    TRY(log->append(row));
    return {};
}

bool insertOnServer(Runtime& runtime, const LogEntry& entry) {
    // A blank suffix falls back to `_xlog_head`. With `A1` the table is `sysqnlog_A1`; with both
    // blank it is plain `sysqnlog`.
    const QString suffix =
        trim(isBlank(entry.suffix) ? runtime.settings().variable("_xlog_head").text() : entry.suffix);
    const QString table = suffix.isEmpty() ? "sysqnlog" : "sysqnlog_" + suffix;
    QStringList columns;
    Parameters texts;
    // Columns and values are gathered in the same pass, so each mark in the statement meets its
    // own value. All travel as text, the date as digits.
    for (const auto& [column, value] : logRow(runtime, entry)) {
        columns << column;
        texts.emplace_back(value.type() == Value::Type::Date ? toDigits(value.date()) : value.text());
    }
    const QString marks = QStringList(columns.size(), "?").join(", ");
    // The table name is part of the statement text and cannot travel as a parameter, so it must
    // pass as an identifier before anything is sent. A name that does not pass counts as a failed
    // insert.
    return isIdentifier(table) &&
           sqlrun(runtime, "insert into " + table + " (" + columns.join(", ") + ") values (" + marks + ')', texts);
}

/// Null when the user leaves the archive to a later start.
Result<std::shared_ptr<Table>> takeLog(Runtime& runtime) {
    for (;;) {
        msgbox(runtime, "C封存異動記錄檔中,請稍後.........", "CArchiving the change log, please wait.........");
        Result<std::shared_ptr<Table>> log = runtime.tables().open(logTable, Access::Exclusive);
        // Only a busy table leads to the question; success and any other error go straight back to
        // the caller. Answering No goes round again, with no limit on the tries.
        if (log || log.error().kind != Error::Busy)
            return log;
        if (msgbox(runtime,
                   runtime.text(
                       "Y異動記錄檔使用中無法封存,下次封存(是)或要等待(否)",
                       "YThe change log is in use and cannot be archived: archive it next time (Yes) or wait (No)"),
                   Answer::Yes) == Answer::Yes)
            return nullptr;
    }
}

Result<RowNumber> countLog(Runtime& runtime) {
    // This handle is gone on return, so it does not stand in the way when takeLog then asks for
    // exclusive access.
    return TRY(runtime.tables().open(logTable))->rowCount();
}

} // namespace

void insertlog(Runtime& runtime, const LogEntry& entry) {
    // Only the mark '0' stops the writing, while archiveLog asks whether the setting is on.
    if (runtime.settings().is(setting::changeLog, '0'))
        return;
    if (entry.target == LogTarget::Server) {
        // A failed server insert is told to the user, while a failed local one is only reported
        // quietly.
        if (!insertOnServer(runtime, entry))
            msgbox(runtime, "WLOG通道無法建立", "WLog connection can not be established");
    } else if (const Result<> inserted = insertLocally(runtime, entry); !inserted) {
        reportQuietly(inserted.error());
    }
}

bool hasLocalLog(const Runtime& runtime) {
    return runtime.paths().exists("sysqnlog.dbf");
}

Result<> Crtqnlog(Runtime& runtime) {
    if (hasLocalLog(runtime))
        return {};
    // Keeps two programs from making it at once, where the file system can lock a folder.
    File folder = TRY(File::open(runtime.paths().workingFolder(), File::Read));
    // A lock that cannot be had is ignored and the work goes on. The second look for the file is
    // needed because another program may have made it during the wait.
    ignore(keepTrying(runtime.tables().patience(), [&] { return folder.tryLockOpening(LockKind::Exclusive); }));
    if (!hasLocalLog(runtime))
        TRY(runtime.tables().create(logTable, TRY(logDefinition())));
    return {};
}

Result<> prepareLog(Runtime& runtime) {
    TRY(Crtqnlog(runtime));
    Workspace& tables = runtime.tables();
    // `log` lives only as long as this `if`, so this handle is released before the exclusive open
    // below.
    if (const std::shared_ptr<Table> log = TRY(tables.open(logTable)); log->structure().has("rem"))
        return {};
    const std::shared_ptr<Table> older = TRY(tables.open(logTable, Access::Exclusive));
    TableBuilder builder = TRY(TableBuilder::begin(tables, logTable, TRY(logDefinition())));
    // The old rows go into the new table before it is installed; an error on the way returns
    // without reaching the install.
    TRY(builder.appendAll(*older));
    return builder.install();
}

Result<> archiveLog(Runtime& runtime) {
    if (!runtime.settings().isOn(setting::changeLog))
        return {};
    TRY(Crtqnlog(runtime));
    // A first count with ordinary access, so that a short log costs neither the wait message nor
    // exclusive use of the table.
    if (TRY(countLog(runtime)) <= mostRows)
        return {};

    // Set up before takeLog shows its message, so that every way out from here on clears it,
    // errors included.
    const auto clearWait = qScopeGuard([&] { runtime.prompts().clearWait(); });
    const std::shared_ptr<Table> log = TRY(takeLog(runtime));
    // Another station may have archived it while we waited; ours would then overwrite that file with next to nothing.
    if (!log || TRY(log->rowCount()) <= mostRows)
        return {};
    // The hour is part of the name: an archive made at 14:05 ends in `_14.csv`.
    const QString archive = "upd\\qnlog" + toDigits(runtime.today()) + runtime.clock().now().toString("_HH") + ".csv";
    // The export must come before the removal: if it fails, TRY returns and the rows stay in the
    // table. `log` holds exclusive access across both steps, so no other station can add a row in
    // between that would be removed without being exported.
    TRY(exportCsv(TRY(cursorOver(log)), runtime.paths().real(archive)));
    return removeAllRows(*log);
}

} // namespace qn
