/*
 * Resolves table names to real paths, opens the files behind them, and carries a transaction
 * across several tables. An opening runs from name to path, then through recovery of the folder,
 * then to the tables already open, and only then to the file itself. Open tables are remembered by
 * weak pointers, so the callers decide how long they live, while tables enlisted in a transaction
 * are held strongly until it ends. Recovery may leave indexes to mend, and these wait in a list
 * until no hold is counted.
 */
#include "platform/table/workspace.h"

#include "platform/base/durable_file.h"
#include "platform/base/tr.h"
#include "platform/table/data_folder.h"
#include "platform/table/storage/commit.h"
#include "platform/table/storage/journal.h"
#include "platform/table/storage/pending_rows.h"
#include "platform/table/storage/table_files.h"
#include "platform/table/table_builder.h"

#include <QFileInfo>

#include <algorithm>

namespace qn {
namespace {

struct WorkspaceTexts {
    Q_DECLARE_TR_FUNCTIONS(WorkspaceTexts)
};

// Only the last part of the path is searched for a dot, so a dotted folder name does not pass for
// an extension.
QString withExtension(const QString& name) {
    const QString last = fileNameOf(QString{name}.replace(u'\\', u'/'));
    if (last.contains(u'.'))
        return name;
    // The extension follows the case of the name: "GOODS" becomes "GOODS.DBF" and "Goods" becomes
    // "Goods.dbf". A name without letters, such as "123", counts as both upper and lower case and
    // gets ".dbf".
    return name + (last.isUpper() && !last.isLower() ? ".DBF" : ".dbf");
}

/// One name for a file, however it was reached.
QString canonical(const QString& path) {
    // The folder is resolved and not the file, because the file may not exist yet. When the folder
    // does not exist either, Qt gives an empty string and the path is kept as it came.
    const QString folder = QFileInfo{folderOf(path)}.canonicalFilePath();
    return folder.isEmpty() ? path : folder + u'/' + fileNameOf(path);
}

template <typename Definition>
const Definition* named(const std::vector<Definition>& definitions, const QString& name) {
    // Only the name asked for is put in lower case, so a definition is found only if it was
    // declared in lower case. Of two with the same name the first wins.
    const auto found = std::ranges::find(definitions, name.toLower(), &Definition::name);
    return found == definitions.end() ? nullptr : &*found;
}

} // namespace

void Workspace::declare(std::vector<TableDefinition> tables, std::vector<ViewDefinition> views) {
    // Growing the vectors may move their elements, so a pointer got earlier from declaredTable or
    // declaredView must not be used after another call to declare.
    std::ranges::move(tables, std::back_inserter(tables_));
    std::ranges::move(views, std::back_inserter(views_));
}

const TableDefinition* Workspace::declaredTable(const QString& name) const {
    return named(tables_, name);
}

QString Workspace::captionOf(const QString& table, const QString& field) const {
    // The table matches in any case, but the field must be spelled exactly as in the declaration;
    // otherwise its own name is returned.
    if (const TableDefinition* declared = declaredTable(table))
        for (const auto& [name, caption] : declared->captions)
            if (name == field)
                return QCoreApplication::translate("FieldCaptions", caption);
    return field;
}

const ViewDefinition* Workspace::declaredView(const QString& name) const {
    return named(views_, name);
}

std::vector<TagDefinition> Workspace::declaredTags(const QString& path) const {
    const TableDefinition* declared = declaredTable(QFileInfo{path}.completeBaseName());
    return declared ? declared->tags : std::vector<TagDefinition>{};
}

std::optional<QString> Workspace::locate(const QString& name) const {
    const std::optional<QString> path = paths_.find(withExtension(name));
    return path ? std::optional{canonical(*path)} : std::nullopt;
}

QString Workspace::placeOf(const QString& name) const {
    return canonical(paths_.real(withExtension(name)));
}

std::shared_ptr<Table> Workspace::opened(const QString& path) {
    // Entries of closed tables are dropped at each look-up, so the map does not grow with every
    // path ever opened.
    std::erase_if(open_, [](const auto& entry) { return entry.second.expired(); });
    const auto found = open_.find(path);
    return found == open_.end() ? nullptr : found->second.lock();
}

std::unexpected<Error> Workspace::missing(const QString& name) const {
    const QString file = withExtension(name);
    const QString unixName = QString{file}.replace(u'\\', u'/');
    const QString folder = unixName.contains(u'/') ? folderOf(unixName) : QString{};
    // The builders make the tables of our databases in the data folder, and only there.
    if (declaredTable(QFileInfo{unixName}.completeBaseName()) &&
        (folder.isEmpty() || folder.compare("data", Qt::CaseInsensitive) == 0))
        return fail(Error::Missing,
                    WorkspaceTexts::tr(
                        "%1: there is no such table. It is one of our databases' tables: run launcher do autondx "
                        "and press Data update with the code BAK\\, which builds it again, empty, and keeps the "
                        "rows of the others")
                        .arg(file));
    return fail(Error::Missing, WorkspaceTexts::tr("%1: there is no such table").arg(file));
}

Result<std::shared_ptr<Table>> Workspace::open(const QString& name, Access access) {
    const std::optional<QString> path = locate(name);
    if (!path)
        return missing(name);
    // Recovery comes before the table is looked up or opened, so that nobody is handed rows of a
    // half-finished commit.
    TRY(recover(folderOf(*path)));
    // A table whose files have been swapped on disk is not handed out again: a new one is opened
    // below and takes its entry, while earlier holders keep the old one.
    if (std::shared_ptr<Table> table = opened(*path); table && TRY(table->files().isInPlace())) {
        // A table held exclusively here serves a shared request too, but one held shared is not
        // upgraded.
        if (access != Access::Shared && table->access() == Access::Shared)
            return fail(Error::Busy,
                        WorkspaceTexts::tr("%1: the table is in use by another program or station; try again later")
                            .arg(*path));
        return table;
    }
    std::shared_ptr<Table> table = TRY(openFile(*path, access));
    open_[*path] = table;
    return table;
}

Result<std::shared_ptr<Table>> Workspace::openFile(const QString& path, Access access) {
    File file = TRY(TableFiles::openTableFile(path, access));
    TableLayout layout = TRY(RowFile::readLayout(file));
    std::unique_ptr<TableFiles> files = TRY(TableFiles::over(std::move(file), access, layout, declaredTags(path)));
    auto table = std::make_shared<Table>(*this, std::move(files));
    // The count is not used. A failure to get it ends the opening before the table is entered in
    // open_.
    TRY(table->rowCount());
    // Whoever had the table exclusively may have swapped its files between our opening and our locking.
    if (!TRY(table->files().isInPlace()))
        return fail(
            Error::Busy,
            WorkspaceTexts::tr("%1: the table is in use by another program or station; try again later").arg(path));
    return table;
}

Result<std::shared_ptr<Table>> Workspace::create(const QString& name, const TableDefinition& definition,
                                                 Access access) {
    // The inner TRY yields the builder, the outer one checks the installation. Opening by the real
    // place afterwards keeps the search path from leading to another file of the same name.
    TRY(TRY(TableBuilder::begin(*this, name, definition)).install(access));
    return open(placeOf(name), access);
}

Result<Cursor> Workspace::cursor(const QString& name, ViewParameter parameter) {
    // A view hides a table of the same name. For a plain table the parameter is ignored.
    if (const ViewDefinition* view = declaredView(name))
        return cursorOver(TRY(open(view->table)), *view, std::move(parameter));
    return cursorOver(TRY(open(name)));
}

Result<> Workspace::recover(const QString& folder) {
    // The paths add up over calls, so tables recovered while a hold is counted are mended by a
    // later call.
    toMend_ += TRY(Journal::recover(folder, paths_.workingFolder(), patience_));
    if (!swept_.contains(folder)) {
        swept_ << folder;
        removeAbandonedWork(folder);
    }
    if (holds_ == 0 && !toMend_.isEmpty())
        mendIndexes();
    return {};
}

// We would notice at our next look-up, but other programs would not.
void Workspace::mendIndexes() {
    // The list is emptied before the loop because open calls recover, which would otherwise start
    // on the same paths again.
    for (const QString& path : std::exchange(toMend_, {}))
        if (const Result<std::shared_ptr<Table>> table = open(path))
            if (const Result<Table::Hold> hold = (*table)->hold())
                ignore((*table)->files().index.settle());
}

void Workspace::enlist(std::shared_ptr<Table> table) {
    // Each table is listed once, however many of its rows change, so that the commit meets it
    // once.
    if (std::ranges::find(enlisted_, table) == enlisted_.end())
        enlisted_.push_back(std::move(table));
}

Result<> Workspace::commitLevel(int depth) {
    // Inner levels write nothing; the outermost commits the rows of all enlisted tables together.
    // If that fails, TRY returns before endTransaction, so rows and locks stay until the level is
    // rolled back.
    if (depth == 1) {
        TRY(commitPendingRows(enlisted_));
        endTransaction();
    }
    return {};
}

void Workspace::rollBackLevel(int depth) {
    if (depth == 1)
        endTransaction();
}

void Workspace::endTransaction() {
    // The exchanged list keeps the tables alive through the loop even if nobody else holds them.
    // Pending rows are cleared before the locks go.
    for (const std::shared_ptr<Table>& table : std::exchange(enlisted_, {})) {
        table->pending().clear();
        table->files().locks.release(TableLocks::Transaction);
    }
}

} // namespace qn
