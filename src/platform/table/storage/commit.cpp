/*
 * Commits the pending rows of several tables as one step. Tables with real writes are locked in
 * path order, and for each of them prepare checks what can be refused and gathers the old and new
 * bytes. With the journal begun, apply grows, overwrites and syncs the files, and ending the
 * journal settles the commit. After a failure takeBackAll restores the files from the same
 * gathered writes. The locks live in the list of parts, which lasts until commitPendingRows
 * returns.
 */
#include "platform/table/storage/commit.h"

#include "platform/base/tr.h"
#include "platform/table/storage/pending_rows.h"
#include "platform/table/storage/recovery.h"
#include "platform/table/storage/table_files.h"
#include "platform/table/workspace.h"

#include <algorithm>

namespace qn {
namespace {

struct CommitTexts {
    Q_DECLARE_TR_FUNCTIONS(CommitTexts)
};

// One table's share of a commit. It refers to the table without owning it, so the caller's shared
// pointers must outlive it. The index path stays empty when nothing was staged, and the steps of
// apply then leave the index file alone.
struct Part {
    Table& table;
    Table::Hold hold;
    TableWrites writes;

    TableFiles& files() const { return table.files(); }
    bool changesTags() const { return !writes.index.isEmpty(); }
    bool isDurable() const { return table.access() != Access::Scratch; }
};

struct Piece {
    int offset = 0;
    int width = 0;
    bool identifies = false;
};

/// The deleted mark, the fields, and whatever is hidden behind them. A row is recognised by its keys; in a table
/// without any, by all of it.
std::vector<Piece> piecesOfRow(const TableLayout& layout, const std::vector<Tag>& tags) {
    std::set<int> keyOffsets;
    for (const Tag& tag : tags)
        for (const Field* field : tag.fields())
            keyOffsets.insert(field->offset);
    // The sorted borders cut the row without gaps. Fields at 1 and 11 with widths 10 and 5 in a
    // row of 20 bytes give the borders 0, 1, 11, 16 and 20, thus pieces of 1, 10, 5 and 4 bytes,
    // the last being hidden bytes.
    std::set<int> borders{0, 1, layout.rowLength()};
    for (const Field& field : layout.structure.fields())
        borders.insert({field.offset, field.offset + field.width});

    std::vector<Piece> pieces;
    for (auto border = borders.begin(); std::next(border) != borders.end(); ++border)
        pieces.push_back({*border, *std::next(border) - *border, keyOffsets.empty() || keyOffsets.contains(*border)});
    return pieces;
}

// An identifying piece is listed even when it did not change, so that the row can be recognised
// from its spans; overwrite skips such a span. The change must have a before, so new rows do not
// come here.
QList<Span> spansOf(const RowChange& change, const std::vector<Piece>& pieces, qint64 rowOffset) {
    QList<Span> spans;
    for (const auto& [offset, width, identifies] : pieces) {
        const QByteArrayView before{&change.before->bytes[offset], width};
        const QByteArrayView after{&change.after.bytes[offset], width};
        if (identifies || before != after)
            spans.append({rowOffset + offset, before.toByteArray(), after.toByteArray()});
    }
    return spans;
}

// A new row counts in any case, a changed one only if its bytes differ, so a row that was edited
// and set back causes no write.
bool hasWrites(const std::shared_ptr<Table>& table) {
    return std::ranges::any_of(table->pending().changes(), [](const auto& entry) {
        return !entry.second.before || entry.second.before->bytes != entry.second.after.bytes;
    });
}

/// Does everything that can be refused, and changes nothing that a reader could see.
Result<TableWrites> prepare(Table& table) {
    TableFiles& files = table.files();
    const PendingRows& pending = table.pending();
    if (!TRY(files.isInPlace()))
        return fail(Error::Conflict,
                    CommitTexts::tr("%1: the file was replaced or removed while it was open").arg(table.path()));
    // With 100 rows on file and the new rows 101 and 102, 102 - 2 gives 100. Any other count on
    // file means that the new rows would not land at the numbers they were given.
    if (pending.newRows() > 0 && pending.lastNewRow() - pending.newRows() != files.rows.count())
        return fail(Error::Conflict,
                    CommitTexts::tr("%1: another program has added rows without locking the table").arg(table.path()));
    for (const auto& [row, change] : pending.changes())
        TRY(table.admit(change.before ? &*change.before : nullptr, change.after));
    TRY(files.memos.sync());

    const TableLayout& layout = files.rows.layout();
    TableWrites writes{
        table.path(),      {}, static_cast<qint32>(layout.header.size()), layout.rowLength(), files.locks.headerByte(),
        files.rows.count()};
    if (TRY(files.index.stage(pending.changes())))
        writes.index = files.index.file().path();
    const std::vector<Piece> pieces = piecesOfRow(layout, *TRY(files.index.tags()));
    // New rows are joined into one block, so their order here decides which row number each one
    // gets on file.
    for (const auto& [row, change] : pending.changes()) {
        if (!change.before)
            writes.newRows.append(change.after.bytes.data(), layout.rowLength());
        else if (change.before->bytes != change.after.bytes)
            writes.changedRows << spansOf(change, pieces, layout.offsetOf(row));
    }
    return writes;
}

// The table's header still states the old count and no old page points to the new ones, so a
// reader who goes by these sees nothing of the growth yet.
Result<> grow(const Part& part) {
    if (!part.writes.newRows.isEmpty())
        TRY(part.files().file.write(part.writes.offsetAfter(part.writes.rowsBefore),
                                    part.writes.newRows.toStdString() + TableLayout::endOfFile));
    return part.changesTags() ? part.files().index.writeNewPages() : Result<>{};
}

Result<> overwrite(const Part& part) {
    const TableWrites& writes = part.writes;
    File& file = part.files().file;
    for (const QList<Span>& spans : writes.changedRows)
        for (const Span& span : spans)
            if (span.before != span.after)
                TRY(file.write(span.offset, span.after.toStdString()));
    // With 100 rows before and 64 new bytes in rows of 32, the count becomes 102. It is written
    // after the rows themselves, which grow has already put in place.
    if (!writes.newRows.isEmpty())
        TRY(file.write(1, datedCount(writes.rowsBefore + writes.newRows.size() / writes.rowLength)));
    return part.changesTags() ? part.files().index.writeStaged() : Result<>{};
}

Result<> sync(const Part& part) {
    if (!part.isDurable())
        return {};
    TRY(part.files().file.sync());
    return part.changesTags() ? part.files().index.file().sync() : Result<>{};
}

// All files grow before any is overwritten, so that a full disk stops the commit while nothing has changed.
Result<> apply(const std::vector<Part>& parts) {
    // The steps form the outer loop, so each is finished for all tables before the next one
    // starts. Syncing is the last of them because the journal may end only when the writes are on
    // disk.
    for (const auto step : {grow, overwrite, sync})
        for (const Part& part : parts)
            TRY(step(part));
    return {};
}

/// When this fails too, the journal stays, and the next to use the tables takes the writes back.
Result<> takeBackAll(const std::vector<Part>& parts, Journal& journal) {
    // This goes by the parts and not by the journal's plan, so scratch tables are restored too. An
    // error returns before the journal is ended.
    for (const Part& part : parts) {
        part.files().index.forget();
        TRY(takeBack(part.writes, part.files().file, TRY(indexToDistrust(part.writes.index))));
    }
    TRY(journal.end());
    for (const Part& part : parts) {
        TRY(part.files().rows.refresh());
        if (part.changesTags())
            ignore(part.files().index.settle());
    }
    return {};
}

} // namespace

Result<> commitPendingRows(std::vector<std::shared_ptr<Table>> tables) {
    std::erase_if(tables, std::not_fn(hasWrites));
    if (tables.empty())
        return {};
    // Everyone locks in the same order, so that no two wait for each other.
    std::ranges::sort(tables, {}, &Table::path);

    std::vector<Part> parts;
    Plan plan;
    for (const std::shared_ptr<Table>& table : tables) {
        // The lock comes before prepare, so that the count and the rows checked there still hold
        // when they are written.
        Table::Hold hold = TRY(table->holdForWriting());
        TableWrites writes = TRY(prepare(*table));
        parts.push_back({*table, std::move(hold), std::move(writes)});
        if (parts.back().isDurable())
            plan.writes << parts.back().writes;
    }

    const Workspace& workspace = tables.front()->workspace();
    // One journal, in the working folder of the first table's workspace, covers all tables. It
    // must stand before apply changes a byte.
    Journal journal = TRY(Journal::begin(plan, workspace.paths().workingFolder(), workspace.patience()));
    Result<> result = apply(parts);
    if (result) {
        // The commit counts once the journal has ended. If ending fails, the journal must be
        // renewed before anything is undone, or an interruption halfway through the undoing would
        // leave nothing to finish it by.
        result = journal.end();
        // Without a journal on disk the writes cannot safely be taken back, and they are whole as they are.
        if (!result && !journal.renew())
            return fail(CommitTexts::tr("the changes may or may not have been kept"), result.error());
    }
    // The caller gets the error that stopped the commit, not one from taking it back.
    if (!result)
        ignore(takeBackAll(parts, journal));
    return result;
}

} // namespace qn
