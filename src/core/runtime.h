#pragma once

#include "core/open_cursors.h"
#include "core/prompts.h"
#include "core/registry.h"
#include "core/settings.h"
#include "platform/base/clock.h"
#include "platform/base/dates.h"
#include "platform/base/work_files.h"
#include "platform/desktop/desktop.h"
#include "platform/sql/local_database.h"
#include "platform/sql/server_link.h"
#include "platform/table/data_folder.h"
#include "platform/table/workspace.h"

class QObject;

namespace qn {

class SettingsFile;

/// What a program, or a test, brings to a runtime. All of it must outlive the runtime.
struct Services {
    const Clock& clock;
    Prompts& prompts;
    Desktop& desktop;
    const Registry& registry;
    QString keyFile; ///< the real path of the key that seals the secrets
};

/// The state that all parts of one running program share. `Init` (init.h) starts it.
class Runtime {
public:
    Runtime(const QString& workingFolder, const Services& services);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    const Clock& clock() const { return services_.clock; }
    Prompts& prompts() const { return services_.prompts; }
    Desktop& desktop() const { return services_.desktop; }
    const Registry& registry() const { return services_.registry; }

    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }
    /// Replaces the settings file whole; a failure leaves it as it was.
    Result<> saveSettings();
    /// Saves a changed copy of the settings, which comes into force only if that succeeds.
    Result<> saveSettings(Settings changed);
    SettingsFile& settingsFile() { return *settingsFile_; }

    Paths& paths() { return paths_; }
    const Paths& paths() const { return paths_; }
    Workspace& tables() { return tables_; }
    /// The work tables and files that this run makes for itself in shared folders.
    WorkFiles& workFiles() { return workFiles_; }
    OpenCursors& cursors() { return cursors_; }
    /// SQL over the local tables.
    LocalDatabase& sql() { return sql_; }
    ServerLinks& links() { return links_; }
    /// The link whose handle is in `_xconnectionid`; never null.
    Result<std::shared_ptr<ServerLink>> server() const;

    /// Opens a form and waits until it closes, or runs a procedure. `Missing` when none has that name.
    Result<Value> run(const QString& name, const Arguments& arguments = {});

    /// Asks whoever runs commands to run no more, and to end the program.
    void endProgram() { ending_ = true; }
    bool isEnding() const { return ending_; }

    bool isEnglish() const { return settings_.is(setting::english, '!'); }
    QString text(const QString& chinese, const QString& english) const { return isEnglish() ? english : chinese; }

    /// `_xtoday`, the business date: taken by `Init`, and not moved by midnight.
    QDate today() const { return settings_.variable("_xtoday").date(); }

    /// What `Init` took from the settings; a change of those acts at the next `Init`.
    struct Environment {
        DateForm dateForm = DateForm::Dotted;
        QString nullText;  ///< how a null value is shown
        QString helpTable; ///< the real path of `helpqn.dbf`; empty when there is none
    };
    Environment& environment() { return environment_; }
    const Environment& environment() const { return environment_; }
    DateForm dateForm() const { return environment_.dateForm; }

    /// The window behind the forms, as a handle that only the windows' side looks into (`mainWindowOf` in
    /// core/ui/main_window.h). Null where there is none, as in tests and in commands that open no form.
    QObject* mainWindow() const { return mainWindow_; }
    void setMainWindow(QObject* window) { mainWindow_ = window; }

private:
    Services services_;
    Paths paths_;
    Settings settings_;
    std::unique_ptr<SettingsFile> settingsFile_;
    Environment environment_;
    Workspace tables_{paths_};
    WorkFiles workFiles_{removeAbandonedWork};
    LocalDatabase sql_{tables_};
    ServerLinks links_;
    OpenCursors cursors_;
    QObject* mainWindow_ = nullptr;
    bool ending_ = false;
};

} // namespace qn
