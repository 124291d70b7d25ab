/*
 * Reads and changes the rows of one table for a workspace. Changes are not written to the rows
 * here: they gather as pending rows, each with its state before and after, and reads, scans and
 * searches lay these over what is stored. A change runs inside a transaction, locks its row, reads
 * it, fits the new values and asks the index for admission before it becomes pending. Work with
 * the index needs a hold; the first one locks the index and refreshes the table, and those nested
 * in it are only counted.
 */
#include "platform/table/table.h"

#include "platform/base/text.h"
#include "platform/base/tr.h"
#include "platform/table/storage/index_writer.h"
#include "platform/table/storage/pending_rows.h"
#include "platform/table/storage/table_files.h"
#include "platform/table/workspace.h"

#include <QFileInfo>

#include <algorithm>

namespace qn {
namespace {

struct TableTexts {
    Q_DECLARE_TR_FUNCTIONS(TableTexts)
};

/// Compares a row's field with one end of a range: texts by their stored bytes, as the tags do.
class Bound {
public:
    // Keeps references, so the field and the value must outlive it. A text is padded to the
    // field's width, "AB" to four bytes in C(4), to match the stored bytes. A longer one is not
    // cut, so ABCDEF does not pass for the row that holds ABCD.
    Bound(const Field& field, const Value& value) : field_(field), value_(value) {
        if (field.type != FieldType::Text)
            return;
        text_ = value.type() == Value::Type::Bytes ? value.bytes().toStdString() : field.texts().sortKey(value.text());
        text_.resize(std::max<std::size_t>(trimRight(std::string_view{text_}).size(), field.width), ' ');
    }

    bool isOpen() const { return value_.isNull(); }
    // An open end gives no key at all, which leaves that end of the tag's range open.
    std::span<const Value> key() const { return {&value_, isOpen() ? 0U : 1U}; }

    std::weak_ordering compare(const Record& record) const {
        if (field_.type == FieldType::Text)
            return record.raw(field_) <=> std::string_view{text_};
        return record.value(field_) <=> value_;
    }

private:
    const Field& field_;
    const Value& value_;
    std::string text_;
};

bool isLive(const Record& record) {
    return !record.isDeleted();
}

bool holdsText(const Field& field) {
    return field.type == FieldType::Text || field.type == FieldType::Memo;
}

} // namespace

Table::Hold::~Hold() {
    // A hold without a table has nothing to give back.
    if (!table_)
        return;
    table_->workspace_.countHolds(-1);
    if (--table_->holds_ == 0)
        table_->files_->index.unlock();
}

Table::Table(Workspace& workspace, std::unique_ptr<TableFiles> files)
    : workspace_(workspace), files_(std::move(files)), pending_(std::make_unique<PendingRows>()) {}

Table::~Table() = default;

// Destroys the former files, so what path() or structure() referred to before must not be used
// afterwards.
void Table::replaceFiles(std::unique_ptr<TableFiles> files) {
    files_ = std::move(files);
}

const QString& Table::path() const {
    return files_->file.path();
}

QString Table::name() const {
    return QFileInfo{path()}.completeBaseName().toLower();
}

Access Table::access() const {
    return files_->access;
}

const Structure& Table::structure() const {
    return files_->rows.layout().structure;
}

Result<const Field*> Table::field(const QString& name) const {
    Result<const Field*> field = structure().field(name);
    if (!field)
        return fail(path(), field.error());
    return field;
}

Result<> Table::refresh() {
    // Recovery goes first, so that the rows are looked at again only after it; a scratch table has
    // no need of it.
    if (access() != Access::Scratch)
        TRY(workspace_.recover(folderOf(path())));
    return files_->rows.refresh();
}

Result<Table::Hold> Table::hold() {
    return hold(LockKind::Shared);
}

Result<Table::Hold> Table::holdForWriting() {
    // Only the first hold takes a lock. Nested in a shared one, this would be counted but would
    // not have the exclusive lock that the caller relies on.
    if (holds_ > 0)
        return fail(Error::Invalid, TableTexts::tr("%1: cannot write while the table is held").arg(path()));
    return hold(LockKind::Exclusive);
}

Result<Table::Hold> Table::hold(LockKind kind) {
    const bool first = holds_ == 0;
    if (first)
        TRY(files_->index.lock(kind, workspace_.patience()));
    ++holds_;
    workspace_.countHolds(+1);
    // Made before the refresh, so that if this fails, its destructor takes back both counts and
    // unlocks the index.
    Hold hold{this};
    if (first)
        TRY(refresh());
    return hold;
}

Result<RowNumber> Table::rowCount() {
    TRY(refresh());
    // New rows are numbered on from the stored ones, so the last of them is also the count.
    return pending_->newRows() > 0 ? pending_->lastNewRow() : files_->rows.count();
}

Result<Record> Table::read(RowNumber row) {
    if (const RowChange* pending = pending_->find(row))
        return pending->after;
    // Within a hold the table is already fresh, unless the row lies past the end that we know of.
    if (holds_ == 0 || row > files_->rows.count())
        TRY(refresh());
    return files_->rows.read(row);
}

Result<QByteArray> Table::memoBytes(const Record& record, const Field& field) {
    Result<QByteArray> content = files_->memos.read(record.memoBlock(field));
    if (!content)
        return fail(TableTexts::tr("%1: field %2 of row %3").arg(path(), field.name.toUpper()).arg(record.number),
                    content.error());
    return content;
}

Result<Value> Table::value(const Record& record, const Field& field) {
    // A null is settled by the row alone, without reading a block.
    if (!field.isInMemoFile() || record.isNull(field))
        return record.value(field);
    const QByteArray content = TRY(memoBytes(record, field));
    return field.type == FieldType::Memo ? Value{field.texts().decode(content.toStdString())} : Value{content};
}

Result<> Table::scan(const Visitor& visit, RowNumber from, Direction direction) {
    // Refreshes the table, so the stored count on the next line must be taken after it.
    const RowNumber last = TRY(rowCount());
    const RowNumber stored = files_->rows.count();
    // Puts the pending state in place of the stored one. A deleted row is passed over with true,
    // which means go on; false comes only from the visitor and ends the scan.
    const auto visitLive = [&](const Record& found) -> Result<bool> {
        if (const RowChange* pending = pending_->changes().empty() ? nullptr : pending_->find(found.number))
            return pending->after.isDeleted() ? true : visit(Record{pending->after});
        return found.isDeleted() ? true : visit(found);
    };
    // Covers the rows that exist only as pending ones. The record made here bears the deletion
    // mark, so a number without a pending change is passed over.
    const auto visitNewRows = [&](RowNumber row, RowNumber step) -> Result<bool> {
        for (; row > stored && row <= last; row += step)
            if (!TRY(visitLive(Record{row, "*"})))
                return false;
        return true;
    };
    // With 100 rows stored and 3 new, the way forward reads 1 to 100 and then 101 to 103; the way
    // back starts with the new rows. If the visitor stops in the first part, the second is left
    // out.
    if (direction == Direction::Forward) {
        if (TRY(files_->rows.scan(from, direction, visitLive)))
            TRY(visitNewRows(std::max(from, stored + 1), +1));
    } else if (TRY(visitNewRows(std::min(from, last), -1))) {
        TRY(files_->rows.scan(from, direction, visitLive));
    }
    return {};
}

Result<std::vector<Tag>> Table::tags() {
    const Hold held = TRY(hold());
    // Copied while the hold lasts, as the list belongs to the index.
    return *TRY(files_->index.tags());
}

Result<Tag> Table::tag(const QString& name) {
    const Hold held = TRY(hold());
    const std::vector<Tag>& tags = *TRY(files_->index.tags());
    const auto found = std::ranges::find(tags, name.toLower(), &Tag::name);
    // If part of the index could not be read, the tag may be in that part, so this is reported
    // rather than a missing tag.
    if (found == tags.end() && files_->index.unreadable())
        return fail(*files_->index.unreadable());
    if (found == tags.end())
        return fail(Error::Missing, TableTexts::tr("%1: there is no tag %2").arg(path(), name));
    if (!found->isEvaluable())
        return fail(
            Error::Invalid,
            TableTexts::tr("%1: we cannot evaluate tag %2 (%3)").arg(path(), name, found->definition().expression));
    return *found;
}

Result<std::optional<Tag>> Table::tagOn(const Field& field) {
    const Hold held = TRY(hold());
    const Tag* best = nullptr;
    for (const Tag& tag : *TRY(files_->index.tags()))
        if (tag.leadsWith(field) && (!best || tag.keyWidth() < best->keyWidth()))
            best = &tag;
    return best ? std::optional{*best} : std::nullopt;
}

Result<std::vector<Record>> Table::search(Search search) {
    if (!search.tag.isEvaluable())
        return fail(Error::Invalid, TableTexts::tr("%1: we cannot evaluate tag %2").arg(path(), search.tag.name()));
    // Nothing is wanted, so no lock is taken.
    if (search.most == 0)
        return std::vector<Record>{};
    const Hold held = TRY(hold());
    if (pending_->changes().empty())
        return files_->index.find(search);

    // Must come before the condition is replaced below, as the new one refuses every pending row.
    std::vector<Record> pending = pending_->find(search);
    // The index still knows these rows by their stored state, which would give an outdated record
    // or the same row twice.
    search.wanted = [this, wanted = search.wanted](const Record& record) {
        return !pending_->find(record.number) && wanted(record);
    };
    std::vector<Record> found = TRY(files_->index.find(search));
    const auto middle =
        found.insert(found.end(), std::move_iterator{pending.begin()}, std::move_iterator{pending.end()});
    // Both parts are in the order of the search already, so a merge is enough: smaller entries go
    // first forward, larger ones backward.
    std::inplace_merge(found.begin(), middle, found.end(), [&](const Record& a, const Record& b) {
        return (search.tag.entry(a) < search.tag.entry(b)) == (search.direction == Direction::Forward);
    });
    // The two parts together may exceed the limit: 10 from the index and 3 pending are cut back to
    // 10.
    found.resize(std::min(found.size(), search.most));
    return found;
}

Result<std::vector<Record>> Table::find(const Tag& tag, const KeyRange& range, Direction direction, std::size_t most) {
    return search({tag, range, direction, most, isLive});
}

Result<std::vector<Record>> Table::select(const Field& field, const Value& from, const Value& to) {
    const Bound low{field, from};
    const Bound high{field, to};
    // Both ends belong to the range, and a null field is never in it, even when both ends are
    // open.
    const auto wanted = [&](const Record& record) {
        return isLive(record) && !record.isNull(field) && (low.isOpen() || low.compare(record) >= 0) &&
               (high.isOpen() || high.compare(record) <= 0);
    };
    std::vector<Record> found;
    {
        // Held over both steps, so that the tag found is still the right one when the search uses
        // it; the hold ends before the scan below.
        const Hold held = TRY(hold());
        if (const std::optional<Tag> tag = TRY(tagOn(field))) {
            found = TRY(search({*tag, tag->range(low.key(), high.key()), Direction::Forward, SIZE_MAX, wanted}));
            // The index gives the order of its keys; by number, the result is the same as that of
            // the scan.
            std::ranges::sort(found, {}, &Record::number);
            return found;
        }
    }
    TRY(scan([&](const Record& record) {
        if (wanted(record))
            found.push_back(record);
        return true;
    }));
    return found;
}

Result<std::vector<Record>> Table::select(const Field& field, const Value& equalTo) {
    // A null would leave both ends open and select every live row whose field is not null.
    return equalTo.isNull() ? std::vector<Record>{} : select(field, equalTo, equalTo);
}

Result<> Table::inTransaction(const std::function<Result<>()>& work) {
    // Enlisting needs the table to be owned by a shared pointer. Work that is already inside a
    // transaction joins it, and its end is left to whoever began it.
    if (workspace_.transactionDepth() > 0) {
        workspace_.enlist(shared_from_this());
        return work();
    }
    Transaction transaction{workspace_};
    // Now that a transaction is open, this second call takes the branch above. If the work fails,
    // we leave without the commit.
    TRY(inTransaction(work));
    return transaction.commit();
}

Result<const RowChange*> Table::lockAndRead(RowNumber row) {
    // A pending row was locked and read when it became pending, so neither is done again.
    if (!pending_->find(row)) {
        // In a table with an index file, row 0 would come out at the byte of the header lock.
        if (row >= 1)
            TRY(files_->locks.lockRows(TableLocks::Transaction, row, row, workspace_.patience()));
        // A hold has refreshed the table, and the row itself is read afresh.
        if (holds_ == 0 || row > files_->rows.count())
            TRY(refresh());
        // Read after the lock is taken, so no other program that honours the locks can change the
        // row between the two.
        const Record record = TRY(files_->rows.read(row));
        // Both states start out equal; writing later replaces only the second.
        pending_->put(row, RowChange{record, record});
    }
    return pending_->find(row);
}

Result<Record> Table::claim(RowNumber row) {
    Record claimed;
    TRY(inTransaction([&]() -> Result<> {
        claimed = TRY(lockAndRead(row))->after;
        return {};
    }));
    return claimed;
}

Result<RowNumber> Table::append(const Changes& changes) {
    RowNumber row = 0;
    TRY(inTransaction([&]() -> Result<> {
        // Locked before the rows are counted, or another program could append under the same
        // number.
        TRY(files_->locks.lockHeader(TableLocks::Transaction, workspace_.patience()));
        row = (pending_->newRows() > 0 ? pending_->lastNewRow() : TRY(rowCount())) + 1;
        if (const Result<> room = files_->rows.layout().checkRoomFor(row); !room)
            return fail(path(), room.error());
        TRY(files_->locks.lockRows(TableLocks::Transaction, row, row, workspace_.patience()));
        // Without a pending state there is no former text to compare and no earlier row for the
        // tags.
        return write(nullptr, {row, files_->rows.layout().blankRow}, changes);
    }));
    return row;
}

Result<> Table::update(RowNumber row, const Changes& changes) {
    return inTransaction([&]() -> Result<> {
        const RowChange* pending = TRY(lockAndRead(row));
        // The record is handed over as a copy, because writing compares it with the pending state.
        return write(pending, pending->after, changes);
    });
}

Result<> Table::setDeleted(RowNumber row, bool deleted) {
    return inTransaction([&]() -> Result<> {
        const RowChange* pending = TRY(lockAndRead(row));
        Record record = pending->after;
        record.setDeleted(deleted);
        // Even without changed fields the row passes the admission by the index, so a row called
        // back is tested for duplicate keys.
        return write(pending, std::move(record), {});
    });
}

Result<> Table::keepsWholeText(const Record& record, const Field& field, const Value& fitted) {
    // Nothing can be lost where the field was null. A blank new text is let through on purpose, as
    // the way to replace bytes that cannot be read.
    if (fitted.type() != Value::Type::Text || fitted.text().isEmpty() || record.isNull(field))
        return {};
    // A memo that cannot be read is refused as damage where it is read, with what mends it.
    const Result<QByteArray> memo = field.isInMemoFile() ? memoBytes(record, field) : QByteArray{};
    if (!memo || field.texts().readsWhole(field.isInMemoFile() ? memo->toStdString() : std::string{record.raw(field)}))
        return {};
    return fail(Error::Invalid,
                TableTexts::tr("%1: field %2 of row %3 holds bytes that code page %4 cannot read, and a new "
                               "text made from what could be read would lose them; the row is left as it "
                               "is (a blank text replaces them)")
                    .arg(path(), field.name.toUpper())
                    .arg(record.number)
                    .arg(field.texts().name()));
}

// Works on its own copy of the record, and the pending rows change only at the end, so a failure
// on the way leaves them as they were. The order matters: fit all values, have the row admitted,
// store the memos, then make it pending.
Result<> Table::write(const RowChange* pending, Record record, const Changes& changes) {
    std::vector<std::pair<const Field*, QByteArray>> memos;
    for (const Change& change : changes) {
        const Field& field = *TRY(this->field(change.field));
        const Result<Value> fitted = field.fit(change.value);
        // A text that fails gets the row's number in its message as well.
        if (!fitted && holdsText(field) && change.value.type() == Value::Type::Text)
            return fail(TableTexts::tr("%1, row %2").arg(path()).arg(record.number), fitted.error());
        if (!fitted)
            return fail(path(), fitted.error());
        // Some characters have two codes, so a text that did not change must keep its bytes.
        if (pending && fitted->type() == Value::Type::Text) {
            const Result<Value> present = value(record, field);
            // Compared as decoded text; skipping the field leaves its bytes, or its memo block,
            // untouched.
            if (present && !present->isNull() && present->text() == fitted->text())
                continue;
            TRY(keepsWholeText(record, field, *fitted));
        }
        record.put(field, *fitted);
        if (field.isInMemoFile()) {
            memos.emplace_back(&field, MemoFile::contentOf(inCodePageOf(field, *fitted)));
            // Until its block is known, any other number shows the tags that the field changes.
            record.putMemoBlock(field, record.memoBlock(field) == 1 ? 2 : 1);
        }
    }
    // Comes before the memos are stored, so a refused row adds no blocks to the memo file.
    TRY(admit(pending ? &pending->after : nullptr, record));
    for (const auto& [field, content] : memos)
        record.putMemoBlock(*field, TRY(files_->memos.append(*field, content, workspace_.patience())));

    // Taken now, because the record is moved away below.
    const RowNumber row = record.number;
    // The outermost transaction drops all pending rows at once.
    if (workspace_.transactionDepth() > 1)
        workspace_.onRollback(
            [this, row, former = pending ? std::optional{*pending} : std::nullopt] { pending_->put(row, former); });
    // The state before is carried over from the first change, so after several updates it is still
    // that of the stored row; a new row has none.
    pending_->put(row, RowChange{pending ? pending->before : std::nullopt, std::move(record)});
    return {};
}

Result<> Table::admit(const Record* before, const Record& after) {
    // A tag whose entry cannot have changed is left out, since the row's old key has been admitted
    // already.
    const auto isNewCandidate = [&](const Tag& tag) {
        return tag.definition().candidate && tag.isEvaluable() && tag.holds(after) &&
               (!before || tag.mayChange(*before, after));
    };
    const Hold held = TRY(hold());
    TRY(files_->index.admit(before, after));
    std::vector<Tag> candidates;
    std::ranges::copy_if(*TRY(files_->index.tags()), std::back_inserter(candidates), isNewCandidate);
    for (const Tag& tag : candidates) {
        const std::string key = tag.entry(after).substr(0, tag.keyWidth());
        const auto isOther = [&](const Record& record) { return record.number != after.number; };
        // The upper end puts five of the highest bytes after the key, so entries that continue
        // past the key fall in the range too. One other row is enough to refuse, and since isOther
        // does not ask about deletion, a deleted row counts.
        if (!TRY(search({tag, {key, key + std::string(5, '\xFF')}, Direction::Forward, 1, isOther})).empty())
            return duplicateKey(path(), tag, after,
                                [this](const QString& field) { return workspace_.captionOf(name(), field); });
    }
    return {};
}

Result<> Table::lockTable() {
    // Taken under an owner of its own, so unlocking does not give up what a transaction holds on
    // the same table.
    return files_->locks.lockTable(TableLocks::User, workspace_.patience());
}

Result<> Table::lockRow(RowNumber row) {
    // A row that cannot be read is refused before anything is locked.
    TRY(read(row));
    return files_->locks.lockRows(TableLocks::User, row, row, workspace_.patience());
}

void Table::unlock() {
    files_->locks.release(TableLocks::User);
}

Result<> Table::check() {
    const Hold held = TRY(hold());
    // Goes through the stored rows themselves, so pending changes play no part. The first damage
    // found ends the check, and the index has its turn only when all rows have passed.
    TRY(files_->rows.scan(1, Direction::Forward, [&](const Record& record) -> Result<bool> {
        if (record.bytes.front() != ' ' && !record.isDeleted())
            return fail(Error::Damaged, TableTexts::tr("%1: row %2 is garbled").arg(path()).arg(record.number));
        for (const Field& field : structure().fields())
            if (field.isInMemoFile() && isLive(record))
                TRY(memoBytes(record, field));
        return true;
    }));
    return files_->index.check();
}

} // namespace qn
