#pragma once

#include "platform/base/result.h"
#include "schema/builders.h"
#include "schema/catalogue.h"

#include <QStringList>

#include <functional>

namespace qn {

class Runtime;
class Table;

/// What a maintenance run keeps in order: databases of the data folder, each with its tables, and the builder that
/// makes them anew.
struct MaintenancePlan {
    struct Database {
        QString name;       ///< as the messages show it: "ST"
        QStringList tables; ///< in the order of the run
    };

    std::vector<Database> databases;
    /// Makes every database of the plan anew in the data folder, its tables filled by the hooks' `fill`; the old
    /// tables stand until all the new ones are whole.
    std::function<Result<>(Runtime&, const BuildHooks&)> build;
    /// The panel as a host of its own finds it, not as the maintenance form replaces it: the update backs `data` up
    /// into `bak` whatever the code, without a dated copy; the codes are compared as the codes' table says for the bare
    /// panel; and the in-use message and the wait texts are the panel's, in English with the English switch.
    bool panelsOwn = false;

    int tableCount() const;
};

/// The databases of the catalogue and their tables, in the order of the maintenance form's own list; those that the
/// list does not name follow, so that none is left out.
MaintenancePlan maintenancePlan(std::vector<DatabaseDefinition> databases);
/// The plan of every database of the catalogue.
MaintenancePlan sharedDatabasesPlan();

/// How a run ended, for the form that started it.
enum class MaintenanceEnd {
    Done,    ///< the work is done and the form closes
    Stays,   ///< a maintenance command ran, the code quits it, or its question was declined: the form stays open
    Refused, ///< someone else uses a database; nothing was touched
};

/// The maintain and the structure update of the maintenance panel and the maintenance form, by the code typed in
/// their code box. Each run holds every table of a database exclusively from its check to its end. It shows its wait
/// texts and its messages itself; a failure is left to the caller to show, and names the table.
class Maintenance {
public:
    /// After each table, `progress` gets the tables done so far, their number and the name of the table just done;
    /// at the end, the number twice and no name.
    using Progress = std::function<void(int done, int total, const QString& table)>;
    Maintenance(Runtime& runtime, MaintenancePlan plan, Progress progress = {});

    /// Packs and re-indexes every table, or does what the code selects (see maintenance_codes.h). A run that fails
    /// midway names the table where it stopped and those that it left as they were.
    Result<MaintenanceEnd> maintain(const QString& code);
    /// Builds the databases anew with the rows that the code selects (see maintenance_codes.h). Deleted rows and fields
    /// that the new tables lack are dropped.
    Result<MaintenanceEnd> updateStructure(const QString& code);

    /// The percentage as the panel's box shows it: "  2%".
    static QString percentage(int done, int total);

private:
    using Held = std::vector<std::pair<QString, std::shared_ptr<Table>>>;

    /// The code of an '@' command.
    Result<MaintenanceEnd> runCommandCode(const QString& code);
    /// Every present table of the database, exclusively; none when one is in use.
    Result<std::optional<Held>> holdDatabase(const MaintenancePlan::Database& database);
    Result<> maintainTable(const QString& name, Table& table, const QString& code);
    /// Refuses a '#TABLE@command' whose command cannot run, before any table is touched.
    Result<> checkTableCommand(const QString& code);
    QString databaseNames() const;
    QString emptyingQuestion() const;
    /// The failure of a run midway, at the table, or at the database when no table is named.
    std::unexpected<Error> stopped(const QString& database, const QString& table, const Error& error) const;
    /// Into `bak`, replacing the copy there, and into a dated folder when `dated`.
    Result<> backUp(bool dated);
    /// Shows that someone uses the database; the run is refused.
    void refuse(const QString& database);
    bool isBackUpCode(const QString& code) const;
    /// The stored path of a table's rows for the update; empty for none.
    Result<QString> sourceFolder(const QString& code) const;
    /// Refuses a source that lacks a table which holds rows now: the update would empty it.
    Result<> checkSourceHoldsRows(const QString& code, const QString& source, const std::vector<Held>& holds) const;
    void advance(const QString& table);

    Runtime& runtime_;
    MaintenancePlan plan_;
    Progress progress_;
    int done_ = 0;
};

} // namespace qn
