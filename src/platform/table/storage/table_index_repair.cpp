// The half of TableIndex that notices an index file out of step with its table, and mends it.

#include "platform/base/durable_file.h"
#include "platform/base/tr.h"
#include "platform/table/storage/index_tree.h"
#include "platform/table/storage/index_writer.h"
#include "platform/table/storage/table_index.h"

#include <QScopeGuard>

#include <algorithm>

namespace qn {
namespace {

struct TableIndexRepairTexts {
    Q_DECLARE_TR_FUNCTIONS(TableIndexRepairTexts)
};

/// Whoever holds the rows may be waiting for our lock on the index, and a scan answers just as well.
constexpr std::chrono::milliseconds repairPatience{100};

bool isDamage(const Result<>& result) {
    return !result && result.error().kind == Error::Damaged;
}

} // namespace

Result<> TableIndex::settle() {
    if (!expected_)
        return {};
    TRY(load());
    if (settledAt_ != rows_.count()) {
        const auto release = qScopeGuard([&] { locks_.release(TableLocks::Repair); });
        Result<> settled = bringIntoStep();
        // A repair that failed may have left half its changes in memory.
        if (!settled) {
            forget();
            TRY(load());
        }
        settled_ = std::move(settled);
        settledAt_ = rows_.count();
    }
    return settled_;
}

Result<> TableIndex::bringIntoStep() {
    if (unreadable_)
        return recreate();
    const std::optional<RowNumber> covered = TRY(coveredRows());
    if (covered == rows_.count())
        return {};
    TRY(aimAtAllRows());
    if (covered) {
        if (Result<> result = catchUp(*covered); !isDamage(result))
            return result;
        suspect();
        TRY(load());
    }
    if (faultyHeader_ != file_->header()) {
        if (Result<> result = check(); !isDamage(result))
            return result ? noteCoverage() : result;
        faultyHeader_ = file_->header();
    }
    return repair();
}

Result<std::optional<RowNumber>> TableIndex::coveredRows() {
    for (const Coverage& noted : {unwrittenCoverage_, file_->coverage()})
        if (!suspect_ && noted != Coverage{} && noted.rows <= rows_.count() &&
            noted == TRY(coverageUpTo(noted.rows, rows_, tags_)))
            return noted.rows;
    return std::nullopt;
}

Result<> TableIndex::catchUp(RowNumber covered) {
    bool adding = false;
    bool lacking = false;
    const auto visit = [&](const Record& record) -> Result<bool> {
        for (const Tag& tag : tags_) {
            const std::optional<Tree> tree = treeOf(tag);
            if (!tree || !tag.holds(record) || TRY(containsEntry(*file_, *tree, tag.entry(record))))
                continue;
            lacking = true;
            if (!adding)
                return false;
            TRY(insertEntry(*file_, *tree, tag.entry(record)));
        }
        return true;
    };
    TRY(rows_.scan(covered + 1, Direction::Forward, visit));
    if (!lacking)
        return noteCoverage();

    // A program that still holds one of these rows may be about to add its entries itself.
    TRY(locks_.lockHeader(TableLocks::Repair, repairPatience));
    TRY(locks_.lockRows(TableLocks::Repair, covered + 1, rows_.count(), repairPatience));
    return whileWriting([&]() -> Result<> {
        adding = true;
        TRY(rows_.scan(covered + 1, Direction::Forward, visit));
        TRY(file_->writeNewPages());
        TRY(file_->setCoverage({}));
        TRY(file().sync());
        return file_->writeChanges();
    });
}

Result<> TableIndex::repair() {
    TRY(locks_.lockTable(TableLocks::Repair, repairPatience));
    return whileWriting([&]() -> Result<> {
        // All are judged first: in a file that was cut short, a stale pointer could lead into the new pages.
        std::vector<Tag> faulty;
        for (const Tag& tag : tags_) {
            if (const Result<> sound = checkTag(tag); isDamage(sound))
                faulty.push_back(tag);
            else
                TRY(sound);
        }
        TRY(file_->setCoverage({}));
        for (const Tag& tag : faulty)
            TRY(rebuildTag(tag));
        return {};
    });
}

Result<std::vector<Tag>> TableIndex::tagsToBuild() {
    TRY(load());
    std::vector<Tag> tags = declared_;
    for (const Tag& tag : tags_)
        if (!isDeclared(tag))
            tags.push_back(tag);
    return tags;
}

bool TableIndex::isDeclared(const Tag& tag) const {
    return std::ranges::find(declared_, tag.name(), &Tag::name) != declared_.end();
}

Result<> TableIndex::rewrite() {
    TRY(load());
    if (unreadable_ && declared_.empty())
        return fail(*unreadable_);
    // A declared tag is built as it is declared, whatever the file holds under its name.
    std::vector<Tag> built = declared_;
    std::vector<StoredTag> carried;
    for (std::size_t i = 0; i < stored_.size() && !unreadable_; ++i) {
        if (isDeclared(tags_[i]))
            continue;
        if (tags_[i].isEvaluable())
            built.push_back(tags_[i]);
        else
            carried.push_back(stored_[i]);
    }
    FileReplacement fresh = TRY(FileReplacement::begin(indexPathOf(rows_.path())));
    fresh.file().inheritPermissions(rows_.path());
    TRY(writeIndexFile(fresh.file(), rows_, built, RepeatedKeys::Keep, file_ ? &file() : nullptr, carried));
    TRY(fresh.commit());
    forget();
    TRY(lock(lockKind_, patience_));
    TRY(load());
    // A tag that we cannot keep up leaves the table unwritable: that is no success.
    if (!carried.empty())
        return fail(Error::Invalid,
                    TableIndexRepairTexts::tr("%1: the index is written anew, but we cannot evaluate its tag %2 (%3), "
                                              "so a write that may change it is still refused")
                        .arg(rows_.path(), carried.front().definition.name, carried.front().definition.expression));
    return {};
}

Result<> TableIndex::whileWriting(const std::function<Result<>()>& write) {
    const LockKind held = lockKind_;
    if (!TRY(keepTrying(patience_, [&] { return file().tryLock(IndexFile::lockByte, 1); })))
        return fail(Error::Busy,
                    TableIndexRepairTexts::tr("%1: another program or station has locked the file; try again later")
                        .arg(file().path()));
    const auto downgrade = qScopeGuard([&] { ignore(file().tryLock(IndexFile::lockByte, 1, held)); });
    TRY(write());
    TRY(file().sync());
    return noteCoverage();
}

// Other programs have the file open, so the new tree goes at its end, and one pointer then switches over to it.
Result<> TableIndex::rebuildTag(const Tag& tag) {
    const Tree tree = *treeOf(tag);
    const SortedEntries entries = TRY(SortedEntries::of(rows_, tag));
    const Result<PageOffset> root = writeTree(file(), file_->end(), tree.shape, entries);
    if (!root) {
        ignore(file().truncate(file_->end()));
        return fail(root.error());
    }
    TRY(file().sync());
    file_->setRoot(tree, *root);
    TRY(file_->writeChanges());
    return file_->load();
}

Result<> TableIndex::recreate() {
    if (declared_.empty())
        return fail(*unreadable_);
    TRY(locks_.lockTable(TableLocks::Repair, repairPatience));
    // Another process may have done it while we waited.
    forget();
    TRY(lock(lockKind_, patience_));
    TRY(load());
    if (unreadable_) {
        FileReplacement fresh = TRY(FileReplacement::begin(indexPathOf(rows_.path())));
        fresh.file().inheritPermissions(rows_.path());
        TRY(writeIndexFile(fresh.file(), rows_, declared_, RepeatedKeys::Keep));
        TRY(fresh.commit());
        forget();
        TRY(lock(lockKind_, patience_));
        TRY(load());
    }
    if (unreadable_)
        return fail(*unreadable_);
    return bringIntoStep();
}

// Taken before the rows are looked at: a program that fills in its new, blank row meanwhile must spoil the note.
Result<> TableIndex::aimAtAllRows() {
    aim_ = TRY(coverageUpTo(rows_.count(), rows_, tags_));
    return {};
}

Result<> TableIndex::noteCoverage() {
    suspect_ = false;
    faultyHeader_.clear();
    if (file().isWritable())
        return file_->setCoverage(aim_);
    unwrittenCoverage_ = aim_;
    return {};
}

Result<> TableIndex::check() {
    TRY(load());
    if (unreadable_)
        return fail(*unreadable_);
    for (const Tag& tag : tags_)
        TRY(checkTag(tag));
    return {};
}

Result<> TableIndex::checkTag(const Tag& tag) {
    const std::optional<Tree> tree = treeOf(tag);
    if (!tree)
        return {};
    const SortedEntries expected = TRY(SortedEntries::of(rows_, tag));
    std::size_t agreeing = 0;
    bool surplus = false;
    TRY(walkAndCheckLinks(*file_, *tree, [&](std::string_view entry) {
        surplus = agreeing == expected.size() || entry != expected[agreeing];
        agreeing += surplus ? 0 : 1;
        return !surplus;
    }));
    if (surplus || agreeing < expected.size())
        return file_->damage(TableIndexRepairTexts::tr("tag %1 disagrees with the table").arg(tag.name()));
    return {};
}

} // namespace qn
