#pragma once

#include "platform/base/paths.h"
#include "platform/table/cursor.h"
#include "platform/table/table.h"

#include <chrono>

namespace qn {

/// Gives a view's parameter, each time the view is opened or requeried.
using ViewParameter = std::function<Value()>;

/// The local tables as one user sees them: it finds and opens them, and its transactions span them. Two workspaces
/// keep out of each other's way exactly as two programs do. Not for use from several threads.
class Workspace final : public Transactional {
public:
    /// The workspace holds the paths, not a copy, so that it follows a change of the search path: they must outlive
    /// it, and a temporary cannot be given.
    explicit Workspace(const Paths& paths) : paths_(paths) {}
    explicit Workspace(const Paths&&) = delete;

    const Paths& paths() const { return paths_; }

    /// Makes the views known by name, and the tables' tags, by which a lost index file is made again.
    void declare(std::vector<TableDefinition> tables, std::vector<ViewDefinition> views);
    const std::vector<TableDefinition>& declaredTables() const { return tables_; }
    /// Null when none was declared under that name, in any case.
    const TableDefinition* declaredTable(const QString& name) const;
    /// The caption of a field of a declared table, in the user's language; else the field's name.
    QString captionOf(const QString& table, const QString& field) const;
    const ViewDefinition* declaredView(const QString& name) const;

    /// How long a lock is waited for.
    std::chrono::milliseconds patience() const { return patience_; }
    void setPatience(std::chrono::milliseconds patience) { patience_ = patience; }

    // A table's name is a bare name, looked for along the search path, or a stored path; ".dbf" may be left out.
    /// The real path of its file, if it exists.
    std::optional<QString> locate(const QString& name) const;
    /// All who open one file get the same `Table`, which closes with the last of them. Exclusive opening is `Busy`
    /// while anyone, here or elsewhere, has the table open shared.
    Result<std::shared_ptr<Table>> open(const QString& name, Access access = Access::Shared);
    /// Makes an empty table, in place of any of that name; a bare name lies in the working folder.
    Result<std::shared_ptr<Table>> create(const QString& name, const TableDefinition& definition,
                                          Access access = Access::Exclusive);

    /// Over a declared view (row-buffered), or else over a table opened shared (unbuffered).
    Result<Cursor> cursor(const QString& name, ViewParameter parameter = {});

    // For the engine's own use.
    /// Finishes what a crash left half done in a folder, waiting first for a commit that is under way. The first
    /// time, also removes the new files that writers who were killed left there.
    Result<> recover(const QString& folder);
    /// Null when nobody here has the table at this real path open.
    std::shared_ptr<Table> opened(const QString& path);
    /// The real path of a table's file, whether or not it exists.
    QString placeOf(const QString& name) const;
    std::vector<TagDefinition> declaredTags(const QString& path) const;
    void enlist(std::shared_ptr<Table> table);
    void countHolds(int change) { holds_ += change; }

private:
    void beginLevel(int /*depth*/) override {}
    Result<> commitLevel(int depth) override;
    void rollBackLevel(int depth) override;
    Result<std::shared_ptr<Table>> openFile(const QString& path, Access access);
    /// A table that is not there, with how to build it again where it is one of ours.
    std::unexpected<Error> missing(const QString& name) const;
    void endTransaction();
    void mendIndexes();

    const Paths& paths_;
    std::chrono::milliseconds patience_{3000};
    std::vector<TableDefinition> tables_;
    std::vector<ViewDefinition> views_;
    std::map<QString, std::weak_ptr<Table>> open_;
    std::vector<std::shared_ptr<Table>> enlisted_;
    QStringList toMend_; ///< tables whose rows were put back, so that their tags may be out of step
    QStringList swept_;  ///< folders cleared of what killed writers left there
    int holds_ = 0;
};

/// Unbuffered, in stored order.
Result<Cursor> cursorOver(std::shared_ptr<Table> table);
/// Row-buffered. A view in the order of a tag reads its rows as it goes; any other reads them when it is queried.
Result<Cursor> cursorOver(std::shared_ptr<Table> table, const ViewDefinition& view, ViewParameter parameter = {});

} // namespace qn
