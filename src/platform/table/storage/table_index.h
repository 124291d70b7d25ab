#pragma once

#include "platform/table/storage/index_file.h"
#include "platform/table/storage/row_file.h"
#include "platform/table/storage/table_locks.h"

namespace qn {

/// A row before and after a change; a new row has no `before`.
struct RowChange {
    std::optional<Record> before;
    Record after;

    bool affects(const Tag& tag) const { return !before || tag.mayChange(*before, after); }
};
using RowChanges = std::map<RowNumber, RowChange>;

/// What a look-up wants.
struct Search {
    const Tag& tag;
    KeyRange range;
    Direction direction = Direction::Forward;
    std::size_t most = SIZE_MAX;
    std::function<bool(const Record&)> wanted;
};

/// Keeps a table's tags in step with its rows. Before it trusts the index file it checks that the file covers every
/// row, adds the rows that another program left out, and rebuilds what is damaged. While it cannot do that, look-ups
/// scan the table and changes of keys are refused.
///
/// All but `lock` is for use under the lock, with the rows refreshed after it was taken.
class TableIndex {
public:
    TableIndex(const RowFile& rows, TableLocks& locks, bool expected, const std::vector<TagDefinition>& declared);

    Result<> lock(LockKind kind, std::chrono::milliseconds patience);
    void unlock();

    Result<const std::vector<Tag>*> tags();
    /// Why there are no tags although there should be.
    const std::optional<Error>& unreadable() const { return unreadable_; }
    Result<std::vector<Record>> find(const Search& search);

    /// Refuses a change that might leave a tag behind because we cannot evaluate or read it.
    Result<> admit(const Record* before, const Record& after);
    /// Works out in memory what these changes do to the tags. Answers whether there is anything to write.
    Result<bool> stage(const RowChanges& changes);
    Result<> writeNewPages() { return file_->writeNewPages(); }
    Result<> writeStaged();
    File& file() { return file_->file(); }
    /// After a failed write.
    void forget() { loaded_ = false; }

    /// Brings the file into step if it can; the answer is why not.
    Result<> settle();
    /// The tags that a table written anew holds: those declared for it as they are declared, whatever the file holds
    /// under their names, then the file's others.
    Result<std::vector<Tag>> tagsToBuild();
    /// Writes the file anew: the tags that `tagsToBuild` gives, built from the rows where we can evaluate them, the
    /// others copied as they are. Of a table whose tags are declared, one that stays copied is a failure.
    Result<> rewrite();
    /// Compares every tag with the rows.
    Result<> check();

private:
    Result<> open();
    Result<> load();
    void adopt(const std::vector<StoredTag>& stored);
    std::optional<Tree> treeOf(const Tag& tag) const;
    bool isDeclared(const Tag& tag) const;

    Result<std::vector<Record>> findInTree(const Tree& tree, const Search& search);
    Result<std::vector<Record>> findByScan(const Search& search) const;
    Result<> stageInTrees(const RowChanges& changes);
    void suspect();

    Result<> bringIntoStep();
    Result<std::optional<RowNumber>> coveredRows();
    Result<> catchUp(RowNumber covered);
    Result<> repair();
    Result<> recreate();
    Result<> checkTag(const Tag& tag);
    Result<> rebuildTag(const Tag& tag);
    Result<> whileWriting(const std::function<Result<>()>& write);
    Result<> aimAtAllRows();
    Result<> noteCoverage();

    const RowFile& rows_;
    TableLocks& locks_;
    const bool expected_;
    std::vector<Tag> declared_;

    std::optional<IndexFile> file_;
    FileStatus identity_;
    std::vector<StoredTag> stored_;
    std::vector<Tag> tags_;
    std::optional<Error> unreadable_;

    LockKind lockKind_ = LockKind::Shared;
    std::chrono::milliseconds patience_{};
    bool loaded_ = false;
    std::optional<RowNumber> settledAt_; ///< the row count when `settled_` was found, under this lock
    Result<> settled_;
    Coverage aim_; ///< the note to write once the work in hand is done

    bool suspect_ = false;
    std::string faultyHeader_;   ///< while the file's header is this, it is known to be out of step
    Coverage unwrittenCoverage_; ///< for a file that is write-protected
};

} // namespace qn
