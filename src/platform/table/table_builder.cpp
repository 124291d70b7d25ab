/*
 * Builds a table as new files beside their targets and then swaps them in under a journal. Rows
 * stream straight into the new table and memo files, while the row count, the memo header and the
 * index are written at the end, once all rows are known. `Work` carries this state from `begin`
 * through the appends to `install`, which takes the old tables, finishes the files, journals the
 * swaps, carries them out and hands the files over. Up to the journal a failure leaves the old
 * tables in place; after it, the swap is meant to go through.
 */
#include "platform/table/table_builder.h"

#include "platform/base/dates.h"
#include "platform/base/durable_file.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"
#include "platform/table/data_folder.h"
#include "platform/table/storage/index_writer.h"
#include "platform/table/storage/pending_rows.h"
#include "platform/table/storage/recovery.h"
#include "platform/table/storage/table_files.h"
#include "platform/table/workspace.h"

#include <algorithm>

namespace qn {
namespace {

struct TableBuilderTexts {
    Q_DECLARE_TR_FUNCTIONS(TableBuilderTexts)
};

bool isText(const Field& field) {
    return field.type == FieldType::Text || field.type == FieldType::Memo;
}

// A memo field never qualifies, even between equal layouts: its bytes in the row are a block
// number that means something only in its own table's memo file.
bool holdsSameBytes(const Field& a, const Field& b) {
    return a.type == b.type && a.width == b.width && a.decimals == b.decimals && !a.isInMemoFile();
}

} // namespace

// Sits behind a pointer, so moving the builder does not move it. `sourceToTarget` points into the
// fields of `source` and `layout.structure`, so neither may change without the pairs being
// rebuilt.
struct TableBuilder::Work {
    Workspace& workspace;
    TableLayout layout;
    std::vector<Tag> tags;
    FileReplacement table;
    std::optional<FileReplacement> memos;
    std::optional<FileReplacement> index;
    RowNumber rows = 0;
    Structure source;
    std::vector<std::pair<const Field*, const Field*>> sourceToTarget;
    // The table that is replaced, while it is held.
    std::shared_ptr<Table> openTable;
    File oldFile;

    static Result<TableBuilder> begin(Workspace& workspace, const QString& path, TableLayout layout,
                                      const std::vector<Tag>& tags);

    const QString& path() const { return table.target(); }
    Result<> put(Record& record, const Field& field, const Value& value);
    Result<> add(Record record, const Changes& changes);
    Result<> finishFiles(bool durable);
    Result<> takeOldTable();
    Result<Swap> swap();
    Result<> handOver();
};

Result<TableBuilder> TableBuilder::Work::begin(Workspace& workspace, const QString& path, TableLayout layout,
                                               const std::vector<Tag>& tags) {
    // Refused before anything on disk is touched. The limit counts cp950 width, not characters: a
    // name of six double-byte characters measures 12 and fails.
    for (const Tag& tag : tags)
        if (!tag.isEvaluable() || cp950::width(tag.name()) > 10)
            return fail(Error::Invalid, TableBuilderTexts::tr("%1: we cannot build tag %2 (%3)")
                                            .arg(path, tag.name(), tag.definition().expression));
    // Recovery comes before the clean-up, because a journal left by an earlier install may still
    // name new files that have yet to be moved into place.
    TRY(workspace.recover(folderOf(path)));
    removeAbandonedWork(folderOf(path));
    layout.setNamesIndexFile(!tags.empty());
    FileReplacement table = TRY(FileReplacement::begin(path));
    TRY(table.append(layout.header));
    auto work = std::make_unique<Work>(workspace, std::move(layout), tags, std::move(table));
    if (work->layout.hasMemoFields()) {
        work->memos.emplace(TRY(FileReplacement::begin(memoPathOf(path))));
        // Holds the place of the header, so that the file's size gives the right block number from
        // the first memo on. `finishFiles` overwrites it with the real figure.
        TRY(work->memos->append(MemoFile::header(0)));
    }
    return TableBuilder{std::move(work)};
}

// Stores one fitted value in the record and, for a memo field, its content in the memo file.
// Errors name row `rows + 1`, since `add` counts the row only when all its values are in.
Result<> TableBuilder::Work::put(Record& record, const Field& field, const Value& value) {
    const Result<Value> fitted = field.fit(value);
    if (!fitted)
        return fail(TableBuilderTexts::tr("%1, row %2").arg(path()).arg(rows + 1), fitted.error());
    record.put(field, *fitted);
    if (!field.isInMemoFile())
        return {};
    const QByteArray content = MemoFile::contentOf(inCodePageOf(field, *fitted));
    if (memos->size() + content.size() >= IndexFile::lockByte - MemoFile::headerSize)
        return fail(Error::Invalid, TableBuilderTexts::tr("%1: the file would grow beyond 2 GB").arg(memos->target()));
    // The content will start where the file now ends, so the number has to be taken before the
    // append: a file three blocks long gives 3. Empty content gets 0 and writes nothing.
    record.putMemoBlock(field, content.isEmpty() ? 0 : memos->size() / MemoFile::usualBlockSize);
    return content.isEmpty() ? Result<>{} : memos->append(MemoFile::blocks(field, content));
}

// A value that is refused leaves the row unwritten and uncounted, though memos already stored for
// it remain in the new memo file with no row pointing to them.
Result<> TableBuilder::Work::add(Record record, const Changes& changes) {
    if (const Result<> room = layout.checkRoomFor(rows + 1); !room)
        return fail(path(), room.error());
    for (const auto& [name, value] : changes) {
        const Result<const Field*> field = layout.structure.field(name);
        if (!field)
            return fail(path(), field.error());
        TRY(put(record, **field, value));
    }
    ++rows;
    return table.append(record.bytes);
}

Result<> TableBuilder::Work::finishFiles(bool durable) {
    TRY(table.append({&TableLayout::endOfFile, 1}));
    TRY(table.flush());
    // The header went out in `begin`, before the number of rows was known, so the count is put in
    // afterwards.
    TRY(table.file().write(1, datedCount(rows)));
    if (memos) {
        TRY(memos->flush());
        TRY(memos->file().write(0, MemoFile::header(memos->size() / MemoFile::usualBlockSize)));
    }
    if (!tags.empty()) {
        // The index is built by reading the new table back, which is why the flush and the row
        // count come first. A repeated key that a tag forbids fails the build, and the message is
        // changed to name the final path instead of the working one.
        RowFile written{table.file(), layout};
        TRY(written.refresh());
        index.emplace(TRY(FileReplacement::begin(indexPathOf(path()))));
        if (Result<> built = writeIndexFile(index->file(), written, tags, RepeatedKeys::Refuse); !built)
            return fail(built.error().kind, built.error().message.replace(written.path(), path()));
    }
    // Nobody may open the table before its other files are in place too.
    TRY(table.file().tryLockOpening(LockKind::Exclusive));
    if (!durable)
        return {};
    // Contents and folder entries must be on disk before `install` writes its journal: recovery
    // works from the journal and could otherwise move in a file whose contents were lost.
    for (FileReplacement* file : {&table, memos ? &*memos : nullptr, index ? &*index : nullptr})
        if (file)
            TRY(file->file().sync());
    return syncFolder(folderOf(path()));
}

// Makes sure that nobody else uses the table to be replaced. One that this workspace has open must
// be held exclusively and have no pending changes; one that is not open is opened exclusively here
// and kept in `oldFile` until `handOver`. When there is no file at the path, there is nothing to
// take.
Result<> TableBuilder::Work::takeOldTable() {
    openTable = workspace.opened(path());
    // An open table whose file is no longer the one at this path is not the table being replaced.
    if (openTable && !TRY(openTable->files().isInPlace()))
        openTable.reset();
    if (openTable && (openTable->access() == Access::Shared || !openTable->pending().changes().empty()))
        return fail(Error::Busy,
                    TableBuilderTexts::tr("%1: the table is in use by another program or station; try again later")
                        .arg(path()));
    if (!openTable && TRY(fileStatus(path())))
        oldFile = TRY(TableFiles::openTableFile(path(), Access::Exclusive));
    return {};
}

// Names the renames for table, memos and index, in that order; an empty first path says that the
// new table has no such file. The old table's size and change time go along, with size -1 when
// there was none.
Result<Swap> TableBuilder::Work::swap() {
    const auto rename = [](std::optional<FileReplacement>& file, const QString& otherwise) {
        return file ? std::pair{file->file().path(), file->target()} : std::pair{QString{}, otherwise};
    };
    const FileStatus old = TRY(fileStatus(path())).value_or(FileStatus{.size = -1});
    return Swap{{{table.file().path(), path()}, rename(memos, memoPathOf(path())), rename(index, indexPathOf(path()))},
                old.size,
                old.changed};
}

/// The new files are now the journal's business, or in place.
Result<> TableBuilder::Work::handOver() {
    File file = table.take();
    for (std::optional<FileReplacement>* other : {&memos, &index})
        if (*other)
            (*other)->release();
    oldFile = {};
    if (!openTable)
        return {};
    file.noteRenamed(path());
    // The `Table` object stays the same, so those who hold a pointer to it go on with the new
    // files.
    const std::shared_ptr<Table> reopened = std::exchange(openTable, {});
    reopened->replaceFiles(
        TRY(TableFiles::over(std::move(file), reopened->access(), layout, workspace.declaredTags(path()))));
    return {};
}

// These are defined here because destroying the `unique_ptr` needs the complete `Work`.
TableBuilder::TableBuilder(std::unique_ptr<Work> work) : work_(std::move(work)) {}
TableBuilder::TableBuilder(TableBuilder&&) noexcept = default;
TableBuilder::~TableBuilder() = default;

Result<TableBuilder> TableBuilder::begin(Workspace& workspace, const QString& name, const TableDefinition& definition) {
    const QString path = workspace.placeOf(name);
    Result<TableLayout> layout = TableLayout::of(definition);
    if (!layout)
        return fail(path, layout.error());
    std::vector<Tag> tags;
    tags.reserve(definition.tags.size());
    for (TagDefinition tag : definition.tags) {
        tag.name = tag.name.toLower();
        tags.emplace_back(std::move(tag), layout->structure);
    }
    return Work::begin(workspace, path, std::move(*layout), tags);
}

Result<TableBuilder> TableBuilder::beginLike(Table& model, const QString& name) {
    TableLayout layout = model.files().rows.layout();
    const Table::Hold hold = TRY(model.hold());
    const std::vector<Tag> tags = TRY(model.files().index.tagsToBuild());
    // A missing index file just means a table without tags. One that exists but cannot be read
    // stops the copy when no tags are known, since they would otherwise vanish silently.
    if (const auto& unreadable = model.files().index.unreadable();
        tags.empty() && unreadable && unreadable->kind != Error::Missing)
        return fail(*unreadable);
    if (!name.isEmpty())
        layout.leaveDatabase();
    Workspace& workspace = model.workspace();
    return Work::begin(workspace, name.isEmpty() ? model.path() : workspace.placeOf(name), std::move(layout), tags);
}

const Structure& TableBuilder::structure() const {
    return work_->layout.structure;
}

Result<> TableBuilder::append(const Changes& changes) {
    return work_->add({0, work_->layout.blankRow}, changes);
}

// Matches fields by name: those that only the source has are dropped, those that only the target
// has stay blank. The deletion mark is carried over, and `replaced` is applied last, so it wins.
Result<> TableBuilder::append(Table& source, const Record& record, const Changes& replaced) {
    Work& work = *work_;
    // The pairs are kept from row to row and made anew only when the source's field list is
    // another object.
    if (&work.source.fields() != &source.structure().fields()) {
        work.source = source.structure();
        work.sourceToTarget.clear();
        for (const Field& to : structure().fields())
            if (const Field* from = work.source.find(to.name))
                work.sourceToTarget.emplace_back(from, &to);
    }
    const bool sameLayout = &work.source.fields() == &structure().fields();
    Record copy{0, sameLayout ? record.bytes : work.layout.blankRow};
    copy.setDeleted(record.isDeleted());
    for (const auto& [from, to] : work.sourceToTarget) {
        // With the same layout the whole row was copied, null marks included. Otherwise a null has
        // to go through `carriedValue`, as the field's own bytes do not show it.
        if (holdsSameBytes(*from, *to) && (sameLayout || !record.isNull(*from)))
            std::ranges::copy(record.raw(*from), copy.bytes.begin() + to->offset);
        else
            TRY(work.put(copy, *to, TRY(carriedValue(source, record, *from, *to))));
    }
    return work.add(std::move(copy), replaced);
}

Result<> TableBuilder::appendAll(Table& source) {
    return source.scan([&](const Record& record) -> Result<bool> {
        TRY(append(source, record));
        return true;
    });
}

// All builders must belong to one workspace, as the first one's folder and patience serve for the
// journal. Every old table is taken before any file is finished, so a busy one fails the call
// early, with nothing replaced.
Result<> TableBuilder::install(std::span<TableBuilder> builders, Access access) {
    if (builders.empty())
        return {};
    const bool durable = access != Access::Scratch;
    Plan plan;
    for (TableBuilder& builder : builders)
        TRY(builder.work_->takeOldTable());
    for (TableBuilder& builder : builders) {
        TRY(builder.work_->finishFiles(durable));
        plan.swaps << TRY(builder.work_->swap());
    }
    // Opened ahead of the journal, so that a folder that cannot be opened still fails while
    // everything can be left as it was.
    PlanFolders folders;
    for (const Swap& swap : plan.swaps)
        for (const auto& [from, to] : swap.renames)
            for (const QString& path : {from, to})
                if (!path.isEmpty())
                    TRY(folders.open(folderOf(path)));
    const Workspace& workspace = builders.front().work_->workspace;
    // A scratch install journals an empty plan: the swaps below still run, but a crash leaves no
    // record to finish them from.
    std::optional<Journal> journal{
        TRY(Journal::begin(durable ? plan : Plan{}, workspace.paths().workingFolder(), workspace.patience()))};
    // May run twice, so `finish` must accept a swap that the first pass already made. The renames
    // are synced before the journal ends, because until then it is what can repeat them.
    const auto swapAll = [&]() -> Result<> {
        for (const Swap& swap : plan.swaps)
            TRY(finish(swap, folders));
        for (const Swap& swap : durable ? plan.swaps : QList<Swap>{})
            TRY(folders.entryOf(swap.renames.first().second).first.sync());
        return journal->end();
    };
    // From here on there is no way back: what fails twice is finished by the next to use the folder.
    Result<> result = swapAll();
    if (!result)
        result = swapAll();
    // The journal is let go before the new files, which it may still name: see `FileReplacement::release`.
    journal.reset();
    // Every builder hands over, even after a failure, and the first error is the one returned.
    for (TableBuilder& builder : builders)
        if (Result<> handedOver = builder.work_->handOver(); result)
            result = std::move(handedOver);
    return result;
}

Result<Value> carriedValue(Table& source, const Record& record, const Field& from, const Field& to) {
    if (record.isNull(from))
        return to.nullable ? Value{} : to.blank();
    // Bytes go as they are, so that none that the code page cannot read is lost; between code pages, the text.
    if (isText(from) && isText(to) && &from.texts() != &to.texts())
        return source.value(record, from);
    if (isText(from) && isText(to)) {
        if (from.isInMemoFile())
            return TRY(source.memoBytes(record, from));
        return QByteArray::fromStdString(std::string{trimRight(record.raw(from))});
    }
    Value value = TRY(source.value(record, from));
    // The type of the target's blank value stands for the type that the target takes.
    if (value.type() == to.blank().type())
        return value;
    if (value.isEmpty())
        return to.blank();
    if (isText(to) && value.type() != Value::Type::Bytes)
        return from.type == FieldType::Date ? toDigits(value.date()) : value.toString();
    // So the text "12.5" becomes a number for a number field, while for a date field the digits
    // are tried as a date below.
    if (const auto number = Decimal::parse(value.text()); number && to.blank().type() == Value::Type::Number)
        return *number;
    if (const QDate date = dateFromDigits(value.text().toStdString()); date.isValid() && to.type == FieldType::Date)
        return date;
    // What could not be converted goes back unchanged, and `put` leaves it to the target's `fit`
    // to take or refuse it.
    return value;
}

} // namespace qn
