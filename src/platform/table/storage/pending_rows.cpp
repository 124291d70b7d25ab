/*
 * Holds the row changes of a transaction and, for each tag searched so far, a sorted set of their
 * index entries. The first search in a tag builds its set from all changes; from then on `put`
 * swaps entries in step with the rows, so that later searches need not walk every change.
 */
#include "platform/table/storage/pending_rows.h"

#include <algorithm>

namespace qn {

const RowChange* PendingRows::find(RowNumber row) const {
    const auto found = changes_.find(row);
    return found == changes_.end() ? nullptr : &found->second;
}

void PendingRows::put(RowNumber row, std::optional<RowChange> change) {
    if (const RowChange* former = find(row)) {
        newRows_ -= former->before ? 0 : 1;
        // The old entry is computed from the former record, so this has to run before the map
        // drops or overwrites it.
        for (auto& [tag, entries] : searched_)
            entries.erase(tag.entry(former->after));
    }
    if (!change) {
        changes_.erase(row);
        return;
    }
    // A change without `before` is a new row. Replacing one takes 1 off above and adds it again
    // here.
    newRows_ += change->before ? 0 : 1;
    for (auto& [tag, entries] : searched_)
        entries.insert(tag.entry(change->after));
    changes_.insert_or_assign(row, std::move(*change));
}

std::vector<Record> PendingRows::find(const Search& search) {
    if (changes_.empty() || search.range.low >= search.range.high)
        return {};
    auto known =
        std::ranges::find(searched_, search.tag.definition(), [](const Entries& e) { return e.tag.definition(); });
    if (known == searched_.end()) {
        known = searched_.insert(known, {search.tag, {}});
        for (const auto& [row, change] : changes_)
            known->entries.insert(search.tag.entry(change.after));
    }

    std::vector<Record> found;
    // Each entry stems from a row in `changes_`, so the inner `find` does not give null.
    const auto collect = [&](auto entry, const auto& end) {
        for (; entry != end && found.size() < search.most; ++entry)
            if (const Record& record = find(rowOfEntry(*entry))->after;
                search.tag.holds(record) && search.wanted(record))
                found.push_back(record);
    };
    // The range takes in `low` and leaves out `high`. Backwards, the reverse iterator made from
    // `high` starts at the entry before it, so both directions see the same entries.
    const auto low = known->entries.lower_bound(search.range.low);
    const auto high = known->entries.lower_bound(search.range.high);
    if (search.direction == Direction::Forward)
        collect(low, high);
    else
        collect(std::make_reverse_iterator(high), std::make_reverse_iterator(low));
    return found;
}

} // namespace qn
