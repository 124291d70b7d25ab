/*
 * Builds new tables and database files beside the old ones and swaps them in at the end. For each
 * database, add() locks the existing database file, builds and fills the tables, then prepares the
 * new file. Only when all databases have come through does install() replace anything, so a
 * failure or a failing hook before that leaves the old files standing. The locks are held by the
 * Build object and so last until the swap is over.
 */
#include "schema/builders.h"

#include "platform/base/durable_file.h"
#include "platform/base/tr.h"
#include "platform/table/table_builder.h"
#include "platform/table/workspace.h"
#include "schema/database_file.h"

namespace qn {
namespace {

struct BuildersTexts {
    Q_DECLARE_TR_FUNCTIONS(BuildersTexts)
};

QString inFolder(const QString& folder, const QString& name) {
    // Without a folder the name stands alone; a leading backslash would make it start at the root
    // of the drive.
    return folder.isEmpty() ? name : folder + u'\\' + name;
}

QString tablePath(const QString& folder, const TableDefinition& table) {
    return inFolder(folder, table.name.toUpper() + ".DBF");
}

/// The family's other programs keep a database file as a table. They could not read ours in its place, and theirs
/// still describes the new tables.
Result<bool> isOfAnotherProgram(const QString& databaseFile) {
    // A missing file counts as size 0. Leaving here for an empty one also matters because front()
    // needs at least one byte.
    if (TRY(fileStatus(databaseFile)).value_or(FileStatus{}).size == 0)
        return false;
    const char type = TRY(TRY(File::open(databaseFile, File::Read)).read(0, 1)).front();
    return type >= '\x30' && type <= '\x32';
}

/// The new files of some databases, lying hidden beside the old ones.
class Build {
public:
    Build(Workspace& workspace, QString folder, const BuildHooks& hooks)
        : workspace_(workspace), folder_(std::move(folder)), hooks_(hooks) {}

    Result<> add(const DatabaseDefinition& database) {
        show("Creating database...");
        const QString path = workspace_.paths().real(inFolder(folder_, database.fileName()));
        TRY(takeExclusively(path));
        for (const TableDefinition& table : database.tables)
            TRY(addTable(table));
        DatabaseFile content{database};
        for (const ViewDefinition& view : database.views) {
            show("Creating view " + view.name.toUpper() + "...");
            content.addView(view);
        }
        // The tables of this database are still replaced at install(); only its database file is
        // kept as it is.
        if (TRY(isOfAnotherProgram(path)))
            return {};
        FileReplacement file = TRY(FileReplacement::begin(path));
        TRY(file.append(content.bytes()));
        TRY(file.flush());
        databaseFiles_.push_back(std::move(file));
        return {};
    }

    // The tables go first: they are what others may hold, and nothing depends on a database file.
    Result<> install() {
        TRY(TableBuilder::install(tables_));
        for (FileReplacement& file : databaseFiles_)
            TRY(file.commit());
        show("Finished.");
        return {};
    }

private:
    void show(const QString& status) const {
        if (hooks_.displayStatus)
            hooks_.displayStatus(status);
    }

    Result<> takeExclusively(const QString& path) {
        if (!TRY(fileStatus(path)))
            return {};
        File file = TRY(File::open(path, File::Update));
        if (!TRY(file.tryLockOpening(LockKind::Exclusive)))
            return fail(Error::Busy,
                        BuildersTexts::tr("%1: the database is in use by another program or station; try again later")
                            .arg(path));
        // Keeps the file open, and the lock with it, after this method returns.
        held_.push_back(std::move(file));
        return {};
    }

    Result<> addTable(const TableDefinition& table) {
        show("Creating table " + table.name.toUpper() + "...");
        // Stored before it is filled, so the hook works on the builder that install() will use.
        // The hook may not keep the reference: the next push_back can move the builders.
        tables_.push_back(TRY(TableBuilder::begin(workspace_, tablePath(folder_, table), table)));
        return hooks_.fill ? hooks_.fill(table, tables_.back()) : Result<>{};
    }

    Workspace& workspace_;
    QString folder_;
    // A reference, possibly to the default argument of buildDatabases(), which lives only as long
    // as that call.
    const BuildHooks& hooks_;
    std::vector<File> held_;
    std::vector<TableBuilder> tables_;
    std::vector<FileReplacement> databaseFiles_;
};

} // namespace

Result<> buildDatabases(Workspace& workspace, const QString& folder, std::span<const DatabaseDefinition> databases,
                        const BuildHooks& hooks) {
    TRY(makeFolder(workspace.paths().real(folder)));
    Build build{workspace, folder, hooks};
    for (const DatabaseDefinition& database : databases)
        TRY(build.add(database));
    return build.install();
}

} // namespace qn
