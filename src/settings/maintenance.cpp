/*
 * Maintains the tables under `data`, or builds them anew, as a typed code selects. Both runs
 * follow a plan, which holds the ordered databases and a builder, and open the present tables
 * exclusively before working on them. `maintain` takes one database at a time and packs, empties
 * where asked and re-indexes each table in place. `updateStructure` holds every database at once,
 * settles where the rows come from, makes the back-up that the code or the plan calls for, and
 * then lets the builder replace the tables. `done_` counts the tables of the current run, for the
 * progress and for the failure text.
 */
#include "settings/maintenance.h"

#include "core/commands.h"
#include "core/messages.h"
#include "core/runtime.h"
#include "platform/base/file_copy.h"
#include "platform/base/shared_folder.h"
#include "platform/base/tr.h"
#include "platform/table/data_folder.h"
#include "platform/table/maintenance.h"
#include "platform/table/table_builder.h"
#include "schema/catalogue.h"
#include "settings/maintenance_codes.h"

#include <QDir>
#include <QRegularExpression>

namespace qn {
namespace {

struct MaintenanceTexts {
    Q_DECLARE_TR_FUNCTIONS(MaintenanceTexts)
};

const QString dataFolder = "data";
const QString backUpFolder = "bak";

/// The failure, with the name of the table that it befell.
Result<> ofTable(const QString& table, const Result<>& result) {
    // The name goes in front as `GOODS: `, with colon and blank, which `stopped` looks for and
    // cuts off again; the two must keep the same form.
    if (!result)
        return fail(result.error().kind, table + ": " + result.error().message);
    return {};
}

/// The files of a real folder that a copy of it holds; the journal of the commits is never copied. With `links`, the
/// links among them, which are no part of a copy, since what they point to may lie anywhere.
Result<QStringList> filesIn(const Folder& folder, bool links = false) {
    // Folders are never in the list, so the dated copies in `bak` outlast the replacing of its
    // plain files. Names that begin with a dot are left out too.
    QStringList files;
    for (const FolderEntry& entry : TRY(folder.list()))
        if ((entry.kind == EntryKind::File || (links && entry.kind == EntryKind::Link)) &&
            !entry.name.startsWith(u'.') && entry.name.compare(journalFileName, Qt::CaseInsensitive) != 0)
            files << entry.name;
    return files;
}

/// Into the new folder `name` of `copies`, which must not exist yet, or be anything in its place. What is no plain
/// file any longer when its turn comes is not copied, and is named in a message.
Result<> copyFiles(Runtime& runtime, const Folder& source, const Folder& copies, const QString& name) {
    if (TRY(copies.status(name)))
        return fail(
            Error::Duplicate,
            MaintenanceTexts::tr("%1: the dated back-up exists already; try again later").arg(copies.pathOf(name)));
    const Folder into = TRY(copies.makeFolder(name));
    QStringList skipped;
    for (const QString& file : TRY(filesIn(source)))
        if (TRY(copyNewFile(source, file, into, file)) == Copied::Skipped)
            skipped << source.pathOf(file);
    if (!skipped.isEmpty())
        msgbox(runtime, u'W' + skippedCopies(skipped));
    return into.sync();
}

// A drive letter counts only with a backslash after its colon: `D:\OLD\` is absolute, while
// `D:OLD` is not, and `sourceFolder` puts `data\` in front of it.
bool isAbsolute(const QString& stored) {
    static const QRegularExpression drive{R"(^[A-Za-z]:\\)"};
    return stored.startsWith(u'/') || stored.startsWith(u'\\') || drive.match(stored).hasMatch();
}

/// The order of the maintenance form's list, which every run and its progress follow. It only orders: the databases
/// and their tables are the catalogue's, and those that it does not name follow the ones that it does.
struct Listed {
    QString database;
    QStringList tables;
};

// Databases are written in small letters and compared as they stand; tables are in capitals,
// because `inListOrder` raises a table's name before the lookup. An entry that departs from this
// is not found, and its name sorts last.
const std::vector<Listed>& listOrder() {
    static const std::vector<Listed> list{
        {"st", {"ADDR", "CTM", "GOODS", "POSGSET", "SALES", "SEQNO"}},
        {"ga", {"COMPANY"}},
        {"tax", {"PHMST",    "PHRASE",    "RECPSEQ",    "RPHEAD",   "RPHITEM",  "TAXSEQNO", "USERMARK", "WORDSET",
                 "WORDSET8", "BLANKRECP", "BLANKRECPI", "LOVECODE", "OBRECP",   "OBRITEM",  "OBRSEQNO", "OPITEM",
                 "OUTP",     "SERSEQNO",  "DATYPE",     "ELSRECP",  "ELSRITEM", "RPFMT",    "RPFMT2",   "SALETYPE",
                 "STAX",     "TAX",       "TAXMARK",    "TRECP",    "TRECITEM", "SCHEDULE"}},
    };
    return list;
}

/// The place of the name in the order, or after every named one.
qsizetype placeIn(const QStringList& order, const QString& name) {
    // In the order of `st`, GOODS is at 2; a table that the six names lack gets 6, the size, and
    // so sorts behind them.
    const qsizetype at = order.indexOf(name);
    return at < 0 ? order.size() : at;
}

/// The databases and their tables in the list's order.
std::vector<DatabaseDefinition> inListOrder(std::vector<DatabaseDefinition> definitions) {
    QStringList databases;
    for (const Listed& listed : listOrder())
        databases << listed.database;
    // The sort is stable because all unnamed entries share one place: they keep the sequence in
    // which they came.
    std::ranges::stable_sort(definitions, {},
                             [&](const DatabaseDefinition& definition) { return placeIn(databases, definition.name); });
    for (DatabaseDefinition& definition : definitions) {
        const qsizetype at = databases.indexOf(definition.name);
        const QStringList tables = at < 0 ? QStringList{} : listOrder()[at].tables;
        std::ranges::stable_sort(definition.tables, {},
                                 [&](const TableDefinition& table) { return placeIn(tables, table.name.toUpper()); });
    }
    return definitions;
}

QString canonicalFolder(const QString& real) {
    // Links and dots are resolved so that two spellings of one folder compare equal. Qt gives an
    // empty canonical path for a folder that does not exist; the absolute path stands in then, or
    // two different missing folders would compare equal.
    const QString canonical = QFileInfo{real}.canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo{real}.absoluteFilePath() : canonical;
}

} // namespace

int MaintenancePlan::tableCount() const {
    int count = 0;
    for (const Database& database : databases)
        count += static_cast<int>(database.tables.size());
    return count;
}

MaintenancePlan maintenancePlan(std::vector<DatabaseDefinition> databases) {
    MaintenancePlan plan;
    const std::vector<DatabaseDefinition> definitions = inListOrder(std::move(databases));
    for (const DatabaseDefinition& definition : definitions) {
        MaintenancePlan::Database& database = plan.databases.emplace_back();
        database.name = definition.name.toUpper();
        for (const TableDefinition& table : definition.tables)
            database.tables << table.name.toUpper();
    }
    plan.build = [definitions](Runtime& runtime, const BuildHooks& hooks) {
        runtime.cursors().closeAll();
        return buildDatabases(runtime.tables(), dataFolder, definitions, hooks);
    };
    return plan;
}

MaintenancePlan sharedDatabasesPlan() {
    return maintenancePlan(allDatabases());
}

Maintenance::Maintenance(Runtime& runtime, MaintenancePlan plan, Progress progress)
    : runtime_(runtime), plan_(std::move(plan)), progress_(std::move(progress)) {}

QString Maintenance::percentage(int done, int total) {
    // Whole-number division rounds down: 1 of 39 tables is 100 / 39 = 2, padded to four characters
    // before the sign. A plan without tables counts as finished, which also avoids a division by
    // zero.
    const int percent = total == 0 ? 100 : done * 100 / total;
    return QString::number(percent).rightJustified(4) + u'%';
}

// Both runs come through here, `maintain` after each table and the update from its fill hook. The
// count rises even without a progress function, because `stopped` reports it.
void Maintenance::advance(const QString& table) {
    ++done_;
    if (progress_)
        progress_(done_, plan_.tableCount(), table);
}

Result<MaintenanceEnd> Maintenance::maintain(const QString& code) {
    if (isCode(CodeWork::Command, code))
        return runCommandCode(code);
    TRY(checkTableCommand(code));
    if (isCode(CodeWork::Empty, code) && msgbox(runtime_, u'Y' + emptyingQuestion()) != Answer::Yes)
        return MaintenanceEnd::Stays;
    // Sample data is work for the other run: the code is exchanged for that of the sample folder,
    // and the caller gets the end of the update.
    if (isCode(CodeWork::Samples, code)) {
        const QString question =
            MaintenanceTexts::tr(
                "Load the sample data? Every table of %1 is built anew with the rows of the sample tables in the "
                "folder SMP\\, and the rows that they hold now are replaced; this cannot be undone.")
                .arg(databaseNames());
        return msgbox(runtime_, u'Y' + question) == Answer::Yes
                   ? updateStructure(maintenanceCode(CodeWork::SampleFolder).code)
                   : MaintenanceEnd::Stays;
    }
    done_ = 0;
    for (const MaintenancePlan::Database& database : plan_.databases) {
        const Result<std::optional<Held>> held = holdDatabase(database);
        if (!held)
            return stopped(database.name, {}, held.error());
        if (!*held)
            return MaintenanceEnd::Refused;
        for (const auto& [name, table] : **held) {
            if (const Result<> done = maintainTable(name, *table, code); !done)
                return stopped(database.name, name, done.error());
            advance(name);
        }
    }
    // Tables absent from `data` were never counted by `advance`; with 2 of 39 absent the count
    // ends at 37. This last call brings the display to the full number.
    if (progress_)
        progress_(plan_.tableCount(), plan_.tableCount(), {});
    msgbox(runtime_, "S資料索引完成", "SCompletion of the data index");
    return MaintenanceEnd::Done;
}

Result<> Maintenance::checkTableCommand(const QString& code) {
    // For `#GOODS@pack` the `@` is at 6: the table is the 5 characters from 1, `GOODS`, and the
    // command is the text from 7, `pack`. Without an `@` there is no command to check, and the
    // code runs as a plain pack and re-index.
    const qsizetype at = code.indexOf(u'@');
    if (!isCode(CodeWork::TableCommand, code) || at <= 0)
        return {};
    // A command that cannot run is found before the first table, not after the tables ahead of its own.
    const Result<> runs = [&]() -> Result<> {
        Command command = TRY(Command::parse(code.mid(at + 1)));
        // Has to fill in the same default as `maintainTable`, so that the command checked here is
        // the one that runs there.
        if ((command.verb == Command::Verb::Pack || command.verb == Command::Verb::Reindex) && command.words.isEmpty())
            command.words << dataFolder + u'\\' + code.mid(1, at - 1);
        return checkCommand(runtime_, command);
    }();
    if (!runs)
        return fail(runs.error().kind,
                    MaintenanceTexts::tr("The code '%1' gives the table %2 the command '%3', which cannot run: %4\n"
                                         "No table was maintained.")
                        .arg(code, code.mid(1, at - 1), code.mid(at + 1), runs.error().message));
    return {};
}

QString Maintenance::databaseNames() const {
    QStringList names;
    for (const MaintenancePlan::Database& database : plan_.databases)
        names << database.name;
    return names.join(MaintenanceTexts::tr(", "));
}

QString Maintenance::emptyingQuestion() const {
    QStringList tables;
    for (const MaintenancePlan::Database& database : plan_.databases)
        if (!database.tables.isEmpty())
            tables << MaintenanceTexts::tr("%1: %2").arg(database.name,
                                                         database.tables.join(MaintenanceTexts::tr(", ")));
    return MaintenanceTexts::tr(
               "Empty every table? ZAP removes all the rows of the %1 tables of %2, and they cannot be brought "
               "back:\n%3\nFor a copy first, run the data update with the code BAK\\.")
        .arg(plan_.tableCount())
        .arg(databaseNames(), tables.join(u'\n'));
}

// Finds the tables that the run never came to by walking the plan, which is right only while
// `maintain` visits them in the plan's order. `done_` must still be as the failure left it.
std::unexpected<Error> Maintenance::stopped(const QString& database, const QString& table, const Error& error) const {
    // The table's failure names it; the message names it once.
    const QString reason = !table.isEmpty() && error.message.startsWith(table + ": ")
                               ? error.message.mid(table.size() + 2)
                               : error.message;
    QStringList after;
    bool reached = false;
    for (const MaintenancePlan::Database& each : plan_.databases)
        for (const QString& name : each.tables) {
            // The test comes before the flag is set, so the table that failed is not listed
            // itself. With ADDR, CTM and GOODS and a stop at CTM, only GOODS is.
            if (reached)
                after << name;
            reached = reached || (table.isEmpty() ? each.name == database : name == table);
            // A failure at the database lies before its first table, so that one is untouched and
            // belongs in the list too; the test for an empty list lets it in once.
            if (reached && table.isEmpty() && after.isEmpty())
                after << name;
        }
    if (table.isEmpty())
        return fail(error.kind,
                    MaintenanceTexts::tr("The maintenance stopped at the database %1: %2\n"
                                         "The %3 tables before it were maintained; these %4 were not touched: %5.")
                        .arg(database, reason)
                        .arg(done_)
                        .arg(after.size())
                        .arg(after.join(MaintenanceTexts::tr(", "))));
    if (after.isEmpty())
        return fail(error.kind, MaintenanceTexts::tr("The maintenance stopped at the table %1, the last: %2\n"
                                                     "The %3 tables before it were maintained; %1 was not finished.")
                                    .arg(table, reason)
                                    .arg(done_));
    return fail(error.kind,
                MaintenanceTexts::tr("The maintenance stopped at the table %1: %2\n"
                                     "The %3 tables before it were maintained; %1 was not finished, and these %4 were "
                                     "not touched: %5.")
                    .arg(table, reason)
                    .arg(done_)
                    .arg(after.size())
                    .arg(after.join(MaintenanceTexts::tr(", "))));
}

Result<MaintenanceEnd> Maintenance::runCommandCode(const QString& code) {
    // Looked for first, because `@QUIT` begins with `@` as well and would otherwise be run as the
    // command `QUIT`.
    if (isCode(CodeWork::Quit, code)) {
        msgbox(runtime_, "S結束資料維護", "SComplete the data maintenance");
        return MaintenanceEnd::Stays;
    }
    const QString command = code.mid(maintenanceCode(CodeWork::Command).code.size());
    TRY(runCommand(runtime_, command));
    msgbox(runtime_, "S完成" + command + "指令,請繼續<@QUIT結束>",
           "SComplete " + command + " command,please continue<@QUIT>");
    return MaintenanceEnd::Stays;
}

// There are three outcomes: the opened tables, no value when one is in use, which the user has
// been told by then, and an error for any other failure. A planned table that does not exist is
// passed over, not made.
Result<std::optional<Maintenance::Held>> Maintenance::holdDatabase(const MaintenancePlan::Database& database) {
    Held held;
    for (const QString& name : database.tables) {
        const QString stored = dataFolder + u'\\' + name;
        if (!runtime_.tables().locate(stored))
            continue;
        Result<std::shared_ptr<Table>> table = runtime_.tables().open(stored, Access::Exclusive);
        if (!table && table.error().kind == Error::Busy) {
            refuse(database.name);
            return std::optional<Held>{};
        }
        TRY(ofTable(name, table ? Result<>{} : fail(table.error())));
        held.emplace_back(name, std::move(*table));
    }
    return held;
}

void Maintenance::refuse(const QString& database) {
    if (plan_.panelsOwn)
        msgbox(runtime_, "W本系統目前有使用使用中,請使用者離線後,再執行",
               "WThis system users, the user is offline, and then perform");
    else
        msgbox(runtime_, "W資料庫:" + database + "使用中,請離線後,確認無使用者正在使用",
               "WDatabase " + database + " is in use; have every user leave it, then try again");
}

// The order matters: the index is built last, from the rows that packing, emptying and the command
// have left.
Result<> Maintenance::maintainTable(const QString& name, Table& table, const QString& code) {
    TRY(ofTable(name, pack(table)));
    // HELPQN keeps its rows when the others are emptied.
    if (isCode(CodeWork::Empty, code) && name != "HELPQN")
        TRY(ofTable(name, removeAllRows(table)));
    const qsizetype at = code.indexOf(u'@');
    // The name is compared exactly with the plan's, which is in capitals; at every other table the
    // code does no more than pack and re-index.
    if (isCode(CodeWork::TableCommand, code) && at > 0 && code.mid(1, at - 1) == name) {
        Command command = TRY(Command::parse(code.mid(at + 1)));
        if ((command.verb == Command::Verb::Pack || command.verb == Command::Verb::Reindex) && command.words.isEmpty())
            command.words << dataFolder + u'\\' + name;
        TRY(ofTable(name, [&]() -> Result<> {
            TRY(runCommand(runtime_, command));
            return {};
        }()));
    }
    return ofTable(name, reindex(table));
}

// The result is the beginning of a path, to which callers add the table's name directly: `OLD\`
// leads to `data\OLD\GOODS`, but `OLD` to `data\OLDGOODS`. The back-up folder is returned without
// a look inside, because `updateStructure` fills it only after this call.
Result<QString> Maintenance::sourceFolder(const QString& code) const {
    if (isBackUpCode(code))
        return backUpFolder + u'\\';
    QString source = isCode(CodeWork::SampleFolder, code) || isAbsolute(code) ? code : dataFolder + u'\\' + code;
    const Paths& paths = runtime_.paths();
    // What follows the last separator begins the name of each table's file.
    const QString prefix = source.mid(std::max(source.lastIndexOf(u'\\'), source.lastIndexOf(u'/')) + 1);
    // The added `x` gives the path a last part that is surely a file name, so that `absolutePath`
    // cuts that off and yields the folder, with or without a prefix in the code.
    const bool inDataFolder =
        canonicalFolder(QFileInfo{paths.real(source + "x")}.absolutePath()) == canonicalFolder(paths.real(dataFolder));
    if (inDataFolder && prefix.isEmpty())
        return fail(
            Error::Invalid,
            MaintenanceTexts::tr("The code '%1' names the data folder itself, whose tables are the ones rebuilt. "
                                 "The data was not updated.")
                .arg(code));
    QStringList tables;
    for (const MaintenancePlan::Database& database : plan_.databases)
        tables << database.tables;
    // A prefix within `data` can make one table's name out of another's. With TAX and STAX in the
    // plan, the code `S` would have TAX read `data\STAX`, a table that is itself rebuilt, so it is
    // refused.
    for (const QString& name : tables) {
        if (inDataFolder && tables.contains(prefix + name, Qt::CaseInsensitive))
            return fail(Error::Invalid,
                        MaintenanceTexts::tr("The code '%1' would fill the table %2 with the rows of the table %3. "
                                             "The data was not updated.")
                            .arg(code, name, (prefix + name).toUpper()));
    }
    // One table is enough to accept the source; `checkSourceHoldsRows` deals with those that it
    // lacks.
    for (const QString& name : tables) {
        if (runtime_.tables().locate(source + name))
            return source;
    }
    if (!prefix.isEmpty())
        return fail(Error::Missing,
                    MaintenanceTexts::tr(
                        "The code '%1' does not end in a backslash, so it names files such as %2.DBF, and there "
                        "is none. A folder's code ends in a backslash, as 'BAK\\' does. The data was not updated.")
                        .arg(code, source + tables.value(0)));
    return fail(Error::Missing,
                MaintenanceTexts::tr("The folder '%1' holds none of the tables. The data was not updated.").arg(code));
}

// Only the tables in `holds` are looked at, since one absent from `data` has no rows to lose. All
// that would be emptied are gathered before it fails, so that one message names them.
Result<> Maintenance::checkSourceHoldsRows(const QString& code, const QString& source,
                                           const std::vector<Held>& holds) const {
    QStringList emptied;
    for (const Held& held : holds)
        for (const auto& [name, table] : held) {
            if (runtime_.tables().locate(source + name))
                continue;
            bool holdsRows = false;
            // `holdsRows` is set anew at each record, so the scan has to end at the first live
            // one: a deleted record after it would turn the answer back to no.
            TRY(ofTable(name, table->scan([&](const Record& record) {
                holdsRows = !record.isDeleted();
                return !holdsRows;
            })));
            if (holdsRows)
                emptied << MaintenanceTexts::tr("%1 (no %2.DBF)").arg(name, source + name);
        }
    if (emptied.isEmpty())
        return {};
    return fail(Error::Missing,
                MaintenanceTexts::tr("The code '%1' has no rows for the tables %2, which hold rows now: the update "
                                     "would leave them empty. The data was not updated.")
                    .arg(code, emptied.join(MaintenanceTexts::tr(", "))));
}

bool Maintenance::isBackUpCode(const QString& code) const {
    return isCode(CodeWork::BackUp, code, plan_.panelsOwn);
}

// Expects the tables to be held already, so that no one else writes to them while their files are
// copied. The dated copy is taken from `data`, like the first, not from `bak`.
Result<> Maintenance::backUp(bool dated) {
    const Paths& paths = runtime_.paths();
    const QString data = paths.real(dataFolder), copies = paths.real(backUpFolder);
    runtime_.prompts().showWait(
        dated ? runtime_.text("資料備份中(1)......,請稍後!", "Backing up the data (1)......, please wait!")
              : runtime_.text("資料整理中,請稍後!", "Data compilation, please wait!"));
    // The earlier copy stands until the new one is whole.
    const Folder source = TRY(Folder::open(data, Links::Follow));
    TRY(makeFolder(copies));
    const Folder backUps = TRY(Folder::open(copies, Links::Follow));
    const QString staging = ".new";
    // A run that was cut short can have left this folder behind, and `copyFiles` refuses one that
    // exists.
    TRY(backUps.removeTree(staging));
    TRY(copyFiles(runtime_, source, backUps, staging));
    // Links are removed as well as files, so that none is left at a name that a new file is to
    // take.
    for (const QString& name : TRY(filesIn(backUps, true)))
        TRY(backUps.removeFile(name));
    const Folder staged = TRY(backUps.folder(staging));
    for (const QString& name : TRY(filesIn(staged)))
        TRY(staged.rename(name, backUps, name));
    TRY(backUps.sync());
    TRY(backUps.removeTree(staging));
    if (!dated)
        return {};

    runtime_.prompts().showWait(
        runtime_.text("資料備份中(2)......,請稍後!", "Backing up the data (2)......, please wait!"));
    // The folder's name is exact to the second, so another copy within the same second meets the
    // existing folder and fails as `Duplicate`.
    return copyFiles(runtime_, source, backUps, runtime_.clock().now().toString("yyyyMMdd_HHmmss"));
}

// The holds and the checks of the code come before `backUp`, so a refused code does not cost the
// earlier copy in `bak`.
Result<MaintenanceEnd> Maintenance::updateStructure(const QString& code) {
    const bool fresh = isCode(CodeWork::Fresh, code, plan_.panelsOwn);
    if (!plan_.panelsOwn)
        runtime_.prompts().showWait(
            runtime_.text("資料庫離線檢查中,請稍後!", "Checking that the databases are free, please wait!"));
    // Unlike in `maintain`, where a hold lasts for one database's turn, all databases are held
    // together until the function returns, since one call of the builder replaces them all.
    std::vector<Held> holds;
    for (const MaintenancePlan::Database& database : plan_.databases) {
        std::optional<Held> held = TRY(holdDatabase(database));
        if (!held) {
            runtime_.prompts().clearWait();
            return MaintenanceEnd::Refused;
        }
        holds.push_back(std::move(*held));
    }
    const QString source = fresh ? QString{} : TRY(sourceFolder(code));
    // `bak` is not checked, because it is filled from `data` only below; nor is the sample folder,
    // whose rows are meant to replace the present ones.
    if (!fresh && !isBackUpCode(code) && !isCode(CodeWork::SampleFolder, code))
        TRY(checkSourceHoldsRows(code, source, holds));
    if (plan_.panelsOwn)
        TRY(backUp(false));
    else if (isBackUpCode(code))
        TRY(backUp(true));

    const QString wait = runtime_.text("資料回覆中請稍後!", "Please wait data reply!");
    runtime_.prompts().showWait(wait);
    done_ = 0;
    // The builders' status goes below the wait text, which stays until the update ends.
    BuildHooks hooks{
        .displayStatus = [this, wait](const QString& text) { runtime_.prompts().showWait(wait + u'\r' + text); }};
    // For a fresh build `fill` stays unset, so the tables get no rows and `advance` is not called;
    // the progress then hears only the final number.
    if (!fresh) {
        hooks.fill = [&](const TableDefinition& definition, TableBuilder& builder) -> Result<> {
            const QString name = definition.name.toUpper();
            // A table that the source lacks is left empty yet still counted.
            if (runtime_.tables().locate(source + name)) {
                const std::shared_ptr<Table> rows = TRY(runtime_.tables().open(source + name));
                TRY(ofTable(name, builder.appendAll(*rows)));
            }
            advance(name);
            return {};
        };
    }
    TRY(plan_.build(runtime_, hooks));
    runtime_.prompts().clearWait();
    if (progress_)
        progress_(plan_.tableCount(), plan_.tableCount(), {});
    msgbox(runtime_, "S資料結構更新完成", "SData structure update is complete");
    return MaintenanceEnd::Done;
}

} // namespace qn
