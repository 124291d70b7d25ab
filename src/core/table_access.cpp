/*
 * Opens, creates, locks and erases tables by the names that callers pass around, which may be bare
 * names or stored paths. `aliasOf` reduces either to the key under which the runtime keeps the
 * cursor, so opening, creating and erasing all meet at the same entry. Opening goes through
 * `reopen` and `underAlias`, and the lock functions share the retry loop of `insist`. Errors
 * travel back to the caller through `TRY`.
 */
#include "core/table_access.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "platform/base/file.h"
#include "platform/base/folder.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"

namespace qn {
namespace {

// Without a separator all three searches give -1, so the whole name is kept. A path that ends in a
// separator gives an empty part.
QString lastPartOf(const QString& stored) {
    const qsizetype separator =
        std::max({stored.lastIndexOf(u'\\'), stored.lastIndexOf(u'/'), stored.lastIndexOf(u':')});
    return trim(stored.mid(separator + 1));
}

Result<std::shared_ptr<Cursor>> underAlias(Runtime& runtime, const QString& name, const std::shared_ptr<Table>& table) {
    Cursor cursor = TRY(cursorOver(table));
    return runtime.cursors().add(aliasOf(name), std::move(cursor), table);
}

// The old cursor is closed before the table is opened, so when opening fails the alias does not
// fall back to its former cursor.
Result<std::shared_ptr<Cursor>> reopen(Runtime& runtime, const QString& name, Access access) {
    runtime.cursors().close(aliasOf(name));
    return underAlias(runtime, name, TRY(runtime.tables().open(trim(name), access)));
}

// Has no limit on tries: only success or an error other than `Busy` ends the loop. The message
// comes up again after each busy try.
Result<> insist(Runtime& runtime, const QString& refusal, const std::function<Result<>()>& request) {
    for (;;) {
        Result<> result = request();
        if (result || result.error().kind != Error::Busy)
            return result;
        msgbox(runtime, refusal);
    }
}

} // namespace

QString tempfile(Runtime& runtime, TempKind kind) {
    QString name = newWorkName();
    runtime.settings().setVariable("_xalias", name);
    if (kind == TempKind::Cursor)
        return name;
    const QString folder = trim(runtime.settings().variable("_xtemppath").text());
    // An empty last part means that the folder is empty or already ends in a separator: "tmp\"
    // takes the name directly, "tmp" gets a backslash first.
    return lastPartOf(folder).isEmpty() ? folder + name : folder + u'\\' + name;
}

Result<> erasetemp(Runtime& runtime, const QString& name) {
    const QString stem = lastPartOf(name);
    // A name that fails this check closes and erases nothing, yet counts as success.
    if (!isPlainName(stem))
        return {};
    runtime.cursors().close(aliasOf(name));
    const Result<Folder> folder = Folder::open(folderOf(runtime.paths().real(trim(name))), Links::Follow);
    // With no folder there is nothing to erase, which is success too.
    if (!folder)
        return folder.error().kind == Error::Missing ? Result<>{} : fail(folder.error());
    for (const FolderEntry& file : TRY(folder->list()))
        if (file.kind != EntryKind::Folder && (file.name + u'.').startsWith(stem + u'.', Qt::CaseInsensitive))
            TRY(folder->removeFile(file.name));
    return {};
}

// Cuts at the first dot, so "tmp\Recp.DBF" gives "recp". Files of the same name in different
// folders share one alias.
QString aliasOf(const QString& name) {
    return lastPartOf(name).section(u'.', 0, 0).toLower();
}

Result<std::shared_ptr<Cursor>> createdbf(Runtime& runtime, const QString& path, const QStringList& fields) {
    Structure structure = TRY(Structure::parse(fields));
    // What a killed run leaves is removed by the next to look at the folder; a table of any other name than those
    // that `tempfile` gives is its caller's, and stays.
    const QString real = runtime.paths().real(trim(path));
    TRY(makeFolder(folderOf(real)));
    // Noted before the table is created, so that a run killed in between has already left its
    // record.
    if (const QString stem = fileNameOf(real).section(u'.', 0, 0); isWorkName(stem))
        TRY(runtime.workFiles().note(folderOf(real), stem));
    const TableDefinition definition{aliasOf(path), std::move(structure)};
    return underAlias(runtime, path, TRY(runtime.tables().create(path, definition, Access::Scratch)));
}

Result<std::shared_ptr<Cursor>> openfile(Runtime& runtime, const QString& ctablename) {
    return reopen(runtime, ctablename, Access::Shared);
}

Result<std::shared_ptr<Cursor>> openonly(Runtime& runtime, const QString& ctablename) {
    const QString name = trim(ctablename);
    if (runtime.cursors().has(name))
        msgbox(runtime, runtime.text("W檔案使用中(%1)", "WFile in use(%1)").arg(name));
    return reopen(runtime, name, Access::Exclusive);
}

Result<> lockfdb(Runtime& runtime, Table& table) {
    return insist(runtime, runtime.text("S目前檔案被鎖定,請重試", "SThe current file is locked, please try again"),
                  [&] { return table.lockTable(); });
}

Result<> lockrdb(Runtime& runtime, Table& table, RowNumber row) {
    return insist(runtime, runtime.text("S目前記錄被鎖定,請重試", "SThe current record is locked, please try again"),
                  [&] { return table.lockRow(row); });
}

// The lock needs the row number that only the append gives, so another user may get to the row
// first; `lockrdb` then waits for them.
Result<RowNumber> appenddb(Runtime& runtime, Table& table) {
    const RowNumber row = TRY(table.append());
    TRY(lockrdb(runtime, table, row));
    return row;
}

void unlockdb(Table& table) {
    table.unlock();
}

} // namespace qn
