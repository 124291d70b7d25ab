/*
 * Rebuilds, empties, copies and extends tables, mostly by building a complete new table or index
 * and then putting it in place of the old. `pack`, `removeAllRows` and `reindex` first pass
 * `checkOursAlone`; `TableBuilder` does the copying, and its `install` comes last. `appendFrom`
 * chooses between that route and a transaction by the row counts. Errors leave through `TRY`, so a
 * failed step keeps the install or commit after it from running.
 */
#include "platform/table/maintenance.h"

#include "platform/base/durable_file.h"
#include "platform/base/tr.h"
#include "platform/table/storage/index_writer.h"
#include "platform/table/storage/table_files.h"
#include "platform/table/table_builder.h"
#include "platform/table/workspace.h"

#include <algorithm>

namespace qn {
namespace {

struct TableMaintenanceTexts {
    Q_DECLARE_TR_FUNCTIONS(TableMaintenanceTexts)
};

// `appendFrom` also calls this merely as a question: a failure there selects the transaction
// route, and the message is dropped.
Result<> checkOursAlone(const Table& table) {
    if (table.access() == Access::Shared || table.workspace().transactionDepth() > 0)
        return fail(Error::Invalid,
                    TableMaintenanceTexts::tr("%1: this needs the table opened exclusively, outside a transaction")
                        .arg(table.path()));
    return {};
}

// The new index is committed before the header flag is set. A crash between the two thus cannot
// leave a header that names an index not yet written.
Result<> replaceIndexFile(Table& table, const std::vector<Tag>& tags) {
    TableFiles& files = table.files();
    FileReplacement fresh = TRY(FileReplacement::begin(indexPathOf(table.path())));
    fresh.file().inheritPermissions(table.path());
    // Repeated keys are kept, not refused, so that the index gets written and `checkCandidateKeys`
    // can report them afterwards.
    TRY(writeIndexFile(fresh.file(), files.rows, tags, RepeatedKeys::Keep));
    TRY(fresh.commit());
    if (files.rows.layout().namesIndexFile())
        return {};

    TableLayout layout = files.rows.layout();
    layout.setNamesIndexFile(true);
    // Writes the single flags byte; the rest of the header on disk is left alone.
    TRY(files.file.write(TableLayout::flagsOffset, layout.header.substr(TableLayout::flagsOffset, 1)));
    TRY(files.file.sync());
    // The open file moves into the new `TableFiles`, so `files` must not be used past this point.
    table.replaceFiles(TRY(
        TableFiles::over(std::move(files.file), files.access, layout, table.workspace().declaredTags(fresh.target()))));
    return {};
}

// Copies the target's own rows first and the source's after them. The target itself is not
// replaced until `install`, so a failure while copying leaves it as it was.
Result<> appendByRebuilding(Table& target, Table& source) {
    TableBuilder builder = TRY(TableBuilder::beginLike(target));
    TRY(target.files().rows.scan(1, Direction::Forward, [&](const Record& record) -> Result<bool> {
        TRY(builder.append(target, record));
        return true;
    }));
    TRY(builder.appendAll(source));
    return builder.install(target.access());
}

} // namespace

Result<> pack(Table& table) {
    TRY(checkOursAlone(table));
    TableBuilder builder = TRY(TableBuilder::beginLike(table));
    TRY(builder.appendAll(table));
    return builder.install(table.access());
}

Result<> removeAllRows(Table& table) {
    TRY(checkOursAlone(table));
    return TRY(TableBuilder::beginLike(table)).install(table.access());
}

namespace {

/// Writes the index anew from the rows.
Result<> rebuildIndex(Table& table) {
    TRY(checkOursAlone(table));
    const std::vector<Tag> tags = TRY(table.tags());
    const std::optional<Error>& lacking = table.files().index.unreadable();
    // A damaged index still counts as a file; only the `Missing` error means that there is none.
    const bool hasFile = !lacking || lacking->kind != Error::Missing;
    const bool isDeclared = !table.workspace().declaredTags(table.path()).empty();
    // An existing index is rewritten through its own object when the database declares tags for it
    // or some tag cannot be evaluated here. Otherwise a new file is written from the tags.
    if (hasFile && (isDeclared || !std::ranges::all_of(tags, &Tag::isEvaluable))) {
        const Table::Hold hold = TRY(table.holdForWriting());
        return table.files().index.rewrite();
    }
    // Without the tags that it names, nothing here knows how to build the index again.
    if (const std::optional<Error>& unreadable = table.files().index.unreadable(); tags.empty() && unreadable)
        return fail(unreadable->kind,
                    TableMaintenanceTexts::tr("%1: the index is damaged so that it no longer says which tags it holds, "
                                              "and cannot be rebuilt here; the program that made the table must make "
                                              "its index anew")
                        .arg(table.path()));
    return tags.empty() ? Result<>{} : replaceIndexFile(table, tags);
}

/// A candidate key that two rows share, which another program may have written: the index shows both rows, and the
/// failure names them.
Result<> checkCandidateKeys(Table& table) {
    for (const Tag& tag : TRY(table.tags())) {
        if (!tag.definition().candidate || !tag.isEvaluable())
            continue;
        // Sorting brings equal keys together, so a repeat shows up as a pair of row numbers. The
        // check ends at the first tag that has one.
        const std::optional rows = TRY(SortedEntries::of(table.files().rows, tag)).repeatedRows();
        if (!rows)
            continue;
        Error error = duplicateKey(table.path(), tag, TRY(table.read(rows->second))).error();
        error.message += ' ' + TableMaintenanceTexts::tr(
                                   "Rows %1 and %2 both hold it. The index is written anew and shows both; change "
                                   "or delete one of them.")
                                   .arg(rows->first)
                                   .arg(rows->second);
        return fail(std::move(error));
    }
    return {};
}

} // namespace

// The order matters: the index is already rebuilt when a repeated candidate key is reported, so
// that failure does not mean the index is old.
Result<> reindex(Table& table) {
    TRY(rebuildIndex(table));
    return checkCandidateKeys(table);
}

Result<> copyStructure(Table& model, const QString& name) {
    return TRY(TableBuilder::beginLike(model, name)).install();
}

// With 1000 rows in the target, a source of 1001 takes the rebuilding route if the target is held
// alone; a source of 1000 goes through the transaction.
Result<> appendFrom(Table& target, Table& source) {
    if (&target == &source)
        return fail(Error::Invalid,
                    TableMaintenanceTexts::tr("%1: a table cannot be appended to itself").arg(target.path()));
    // A transaction holds its rows in memory; writing the table anew does not, and pays when it at least doubles.
    if (checkOursAlone(target) && TRY(source.rowCount()) > TRY(target.rowCount()))
        return appendByRebuilding(target, source);

    Transaction transaction{target.workspace()};
    TRY(source.scan([&](const Record& record) -> Result<bool> {
        Changes changes;
        for (const Field& to : target.structure().fields()) {
            // Fields that the source lacks are left out of the changes, not passed as null.
            if (const Field* from = source.structure().find(to.name)) {
                Value value = TRY(carriedValue(source, record, *from, to));
                changes.push_back({to.name, std::move(value)});
            }
        }
        TRY(target.append(changes));
        return true;
    }));
    return transaction.commit();
}

// The byte to lock depends on whether the table is indexed, so that is settled first; a wrong
// answer would lock a byte that other programs do not look at.
Result<bool> lockAppending(File& tableFile, bool headerNamesIndexFile, std::chrono::milliseconds patience) {
    const std::int64_t byte =
        TableLocks::headerByte(TRY(TableFiles::isIndexed(tableFile.path(), headerNamesIndexFile)));
    return keepTrying(patience, [&] { return tableFile.tryLock(byte, 1); });
}

} // namespace qn
