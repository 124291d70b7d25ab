/*
 * Answers look-ups from the index file's trees, or from the rows when the trees cannot be used,
 * and works row changes into the trees in memory before they are written. `lock` opens the file;
 * the tags are loaded on first need and read again after `unlock`, `suspect` or `forget`. Look-ups
 * and staging call `settle` before they touch a tree, and on meeting damage they mark the file as
 * suspect and try once more.
 */
#include "platform/table/storage/table_index.h"

#include "platform/base/tr.h"
#include "platform/table/storage/index_tree.h"
#include "platform/table/storage/index_writer.h"

#include <algorithm>

namespace qn {

namespace {
struct TableIndexTexts {
    Q_DECLARE_TR_FUNCTIONS(TableIndexTexts)
};
} // namespace

TableIndex::TableIndex(const RowFile& rows, TableLocks& locks, bool expected,
                       const std::vector<TagDefinition>& declared)
    : rows_(rows), locks_(locks), expected_(expected) {
    for (const TagDefinition& definition : declared)
        if (Tag tag{definition, rows.layout().structure}; tag.isEvaluable())
            declared_.push_back(std::move(tag));
    tags_ = declared_;
}

Result<> TableIndex::open() {
    if (file_) {
        const std::optional<FileStatus> status = TRY(fileStatus(file_->file().path()));
        // A rewrite puts a new file at the path, while the open handle would go on reading the old
        // one; the identity noted at opening tells them apart.
        if (status && status->isSameFile(identity_))
            return {};
        file_.reset();
    }
    Result<File> file = File::openBestEffort(indexPathOf(rows_.path()), Links::Refuse);
    // A missing file does not fail the lock: the error is kept in `unreadable_`, and look-ups scan
    // unless the file can be made anew.
    if (!file && file.error().kind == Error::Missing) {
        unreadable_ = file.error();
        return {};
    }
    File opened = TRY(std::move(file));
    identity_ = TRY(opened.status());
    file_.emplace(std::move(opened));
    // A note kept in memory spoke for the former file's trees.
    unwrittenCoverage_ = {};
    return {};
}

Result<> TableIndex::lock(LockKind kind, std::chrono::milliseconds patience) {
    if (!expected_)
        return {};
    TRY(open());
    if (file_ && !TRY(keepTrying(patience, [&] { return file().tryLock(IndexFile::lockByte, 1, kind); })))
        return fail(Error::Busy,
                    TableIndexTexts::tr("%1: another program or station has locked the file; try again later")
                        .arg(file().path()));
    lockKind_ = kind;
    patience_ = patience;
    return {};
}

void TableIndex::unlock() {
    if (file_)
        file().unlock(IndexFile::lockByte, 1);
    loaded_ = false;
}

Result<> TableIndex::load() {
    if (loaded_ || !expected_)
        return {};
    settledAt_.reset();
    if (file_) {
        const Result<> read = file_->load();
        if (!read && read.error().kind != Error::Damaged)
            return read;
        unreadable_ = read ? std::nullopt : std::optional{read.error()};
    }
    if (unreadable_) {
        stored_.clear();
        tags_ = declared_;
    } else if (file_->tags() != stored_ || stored_.empty()) {
        // `stored_` is also empty after an unreadable file, when `tags_` holds the declared tags.
        // Those must give way even to a file without tags, whose empty list would compare as
        // equal.
        adopt(file_->tags());
    }
    loaded_ = true;
    return {};
}

// Keeps `tags_` and `stored_` in the same order, one for one, because `treeOf` and `rewrite` pair
// them by position. A tag we cannot rely on is therefore marked, not dropped.
void TableIndex::adopt(const std::vector<StoredTag>& stored) {
    stored_ = stored;
    tags_.clear();
    for (const StoredTag& found : stored) {
        Tag& tag = tags_.emplace_back(found.definition, rows_.layout().structure);
        // Another key width means another collation.
        if (!found.plainOptions || found.keyWidth != tag.keyWidth())
            tag.distrust();
    }
}

Result<const std::vector<Tag>*> TableIndex::tags() {
    TRY(load());
    return &tags_;
}

// The whole definition must match: a tag of the same name but with another expression gets no
// tree, and its look-ups scan.
std::optional<Tree> TableIndex::treeOf(const Tag& tag) const {
    for (std::size_t i = 0; i < stored_.size(); ++i)
        if (tags_[i].isEvaluable() && stored_[i].definition == tag.definition())
            return Tree{stored_[i].header, shapeOf(tags_[i])};
    return {};
}

// The flag makes `coveredRows` reject any note of coverage, and the reload clears the answer that
// `settle` remembers, so the next call examines the file again.
void TableIndex::suspect() {
    suspect_ = true;
    loaded_ = false;
}

// A failed `settle` is not reported but leads to the scan, as does damage met on the second
// attempt. Other errors from the tree go back to the caller.
Result<std::vector<Record>> TableIndex::find(const Search& search) {
    for (int attempt = 0; attempt < 2 && expected_ && settle(); ++attempt) {
        const std::optional<Tree> tree = treeOf(search.tag);
        if (!tree)
            break;
        Result<std::vector<Record>> found = findInTree(*tree, search);
        if (found || found.error().kind != Error::Damaged)
            return found;
        suspect();
    }
    return findByScan(search);
}

Result<std::vector<Record>> TableIndex::findInTree(const Tree& tree, const Search& search) {
    std::string expected;
    const auto rowOf = [&](std::string_view entry) -> Result<Record> {
        const RowNumber row = rowOfEntry(entry);
        if (row >= 1 && row <= rows_.count()) {
            Record record = TRY(rows_.read(row));
            expected.clear();
            search.tag.appendEntry(record, expected);
            // The entry is worked out again from the row, which exposes a stale one even when its
            // row number is in range.
            if (expected == entry)
                return record;
        }
        return file_->damage(TableIndexTexts::tr("tag %1 disagrees with row %2").arg(search.tag.name()).arg(row));
    };

    // An entry whose key was garbled would hide its row, and lies just outside the range: check both neighbours too.
    const bool forward = search.direction == Direction::Forward;
    const std::string& bound = forward ? search.range.low : search.range.high;
    TRY(walk(*file_, tree, bound, forward ? Direction::Backward : Direction::Forward,
             [&](std::string_view entry) -> Result<bool> {
                 TRY(rowOf(entry));
                 return false;
             }));
    std::vector<Record> found;
    TRY(walk(*file_, tree, bound, search.direction, [&](std::string_view entry) -> Result<bool> {
        // Checked before the range is, so that the first entry past the far end is verified too,
        // unless `most` stops the walk earlier.
        Record record = TRY(rowOf(entry));
        if (!search.range.contains(entry))
            return false;
        if (search.tag.holds(record) && search.wanted(record))
            found.push_back(std::move(record));
        return found.size() < search.most;
    }));
    return found;
}

Result<std::vector<Record>> TableIndex::findByScan(const Search& search) const {
    const bool forward = search.direction == Direction::Forward;
    // Entries carry their row number, so rows with equal keys do not displace each other.
    std::map<std::string, Record> nearest;
    std::string entry;
    TRY(rows_.scan(1, Direction::Forward, [&](const Record& record) {
        entry.clear();
        search.tag.appendEntry(record, entry);
        if (search.range.contains(entry) && search.tag.holds(record) && search.wanted(record))
            nearest.emplace(entry, record);
        // Drops the record farthest from the start of the search. With `most` 2 and entries c, a,
        // b, a forward search drops c and gives a, b; a backward one drops a and gives c, b.
        if (nearest.size() > search.most)
            nearest.erase(forward ? std::prev(nearest.end()) : nearest.begin());
        return true;
    }));
    std::vector<Record> found;
    found.reserve(nearest.size());
    for (auto& [key, record] : nearest)
        found.push_back(std::move(record));
    if (!forward)
        std::ranges::reverse(found);
    return found;
}

Result<> TableIndex::admit(const Record* before, const Record& after) {
    TRY(load());
    // Without declared tags a damaged file cannot be made anew, so the write is refused; with
    // them, `stage` has it rebuilt first.
    if (unreadable_ && file_ && declared_.empty())
        return fail(*unreadable_);
    for (const Tag& tag : tags_)
        if (!tag.isEvaluable() && (!before || tag.mayChange(*before, after)))
            return fail(Error::Invalid,
                        TableIndexTexts::tr("%1: we cannot keep up tag %2 (%3), which this write may change")
                            .arg(file().path(), tag.name(), tag.definition().expression));
    return {};
}

Result<bool> TableIndex::stage(const RowChanges& changes) {
    TRY(load());
    const auto affectsTags = [&](const auto& change) {
        return std::ranges::any_of(tags_, [&](const Tag& tag) { return change.second.affects(tag); });
    };
    // What an unreadable file's tags depend on is unknown, so it is made anew before any write.
    const bool garbled = unreadable_ && file_;
    if (!expected_ || (!garbled && std::ranges::none_of(changes, affectsTags)))
        return false;
    TRY(settle());
    if (const Result<> staged = stageInTrees(changes); !staged) {
        if (staged.error().kind != Error::Damaged)
            return fail(staged.error());
        // The reload discards what the failed attempt left in memory, so the second one starts
        // from the mended file. If that fails too, its error is returned.
        suspect();
        TRY(settle());
        TRY(stageInTrees(changes));
    }
    // The map is sorted, so this is the highest row changed. In a table of 10 rows, a change to
    // row 10 or 11 makes a new note from that row's content, while one to row 4 keeps the present
    // note.
    const auto& [lastChanged, change] = *changes.rbegin();
    aim_ = lastChanged >= rows_.count() ? coverageUpTo(&change.after, tags_) : file_->coverage();
    return true;
}

Result<> TableIndex::stageInTrees(const RowChanges& changes) {
    for (const Tag& tag : tags_) {
        const std::optional<Tree> tree = treeOf(tag);
        for (const auto& [row, change] : changes) {
            if (!tree || !change.affects(tag))
                continue;
            // A row that stops meeting the tag's condition is only erased, and one that begins to
            // meet it is only inserted.
            if (change.before && tag.holds(*change.before))
                TRY(eraseEntry(*file_, *tree, tag.entry(*change.before)));
            if (tag.holds(change.after))
                TRY(insertEntry(*file_, *tree, tag.entry(change.after)));
        }
    }
    return {};
}

Result<> TableIndex::writeStaged() {
    TRY(file_->writeChanges());
    // Comes last, so that a failed write of the pages never leaves a note claiming entries that
    // did not reach the file.
    return file_->setCoverage(aim_);
}

} // namespace qn
