#pragma once

#include "platform/table/storage/index_file.h"
#include "platform/table/storage/row_file.h"

#include <functional>

namespace qn {

/// The entries that a tag should hold, in order, worked out from the rows.
class SortedEntries {
public:
    static Result<SortedEntries> of(const RowFile& rows, const Tag& tag);

    std::size_t size() const { return order_.size(); }
    std::string_view operator[](std::size_t i) const { return unsorted(order_[i]); }
    /// A row whose key another row has too.
    std::optional<RowNumber> repeatedKey() const;
    /// The first two rows, in the tag's order, that have one key.
    std::optional<std::pair<RowNumber, RowNumber>> repeatedRows() const;

private:
    std::string_view unsorted(std::size_t i) const { return {bytes_.data() + i * entrySize_, entrySize_}; }

    std::size_t entrySize_ = 0;
    std::string bytes_;
    std::vector<std::uint32_t> order_;
};

KeyShape shapeOf(const Tag& tag);
/// The note that these tags hold the table's rows up to `last`; null for no rows.
Coverage coverageUpTo(const Record* last, const std::vector<Tag>& tags);
Result<Coverage> coverageUpTo(RowNumber last, const RowFile& rows, const std::vector<Tag>& tags);
/// The error for a row whose candidate key is taken; the fields are named by `captionOf` where it is given.
std::unexpected<Error> duplicateKey(const QString& tablePath, const Tag& tag, const Record& record,
                                    const std::function<QString(const QString& field)>& captionOf = {});

/// Writes a whole tree of full pages from an offset on. The root is the last page, and its offset is the answer.
Result<PageOffset> writeTree(File& file, PageOffset start, KeyShape shape, const SortedEntries& entries);

/// Mending must not fail over keys that another program repeated: the tag has to show both rows.
enum class RepeatedKeys { Refuse, Keep };
/// Fills an empty file with these tags, all evaluable, and copies the `carried` ones of `former` as they are.
Result<> writeIndexFile(File& file, const RowFile& rows, const std::vector<Tag>& tags, RepeatedKeys repeatedKeys,
                        const File* former = nullptr, const std::vector<StoredTag>& carried = {});

} // namespace qn
