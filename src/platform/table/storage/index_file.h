#pragma once

#include "platform/base/file.h"
#include "platform/table/storage/index_page.h"
#include "platform/table/tag.h"

#include <map>
#include <memory>
#include <set>

namespace qn {

/// Where a tag's tree hangs in its file.
struct Tree {
    PageOffset header = 0;
    KeyShape shape;
};

struct StoredTag {
    TagDefinition definition;
    bool plainOptions = true; ///< false for kinds that we do not keep up, such as "first row of each key only"
    PageOffset header = 0;
    int keyWidth = 0;

    bool operator==(const StoredTag&) const = default;

    static constexpr int headerSize = 1024;
    /// None when the bytes are garbled.
    static std::optional<StoredTag> decode(std::string_view bytes);
    std::string encode(PageOffset root) const;
};

/// Our note, in bytes of the file that nobody else uses, that the tags were seen to hold the first so many rows.
/// The checksum over the last of them shows whether that is still the same row of the same table.
struct Coverage {
    RowNumber rows = 0;
    std::uint64_t checksum = 0;

    bool operator==(const Coverage&) const = default;

    /// The default note fits no table.
    Result<> writeTo(File& indexFile) const;
};

/// The pages of a compound index file. Changes gather in memory until they are written; nothing that was read is
/// valid beyond the lock under which `load` was called. Freed pages are not used again before a re-index.
class IndexFile {
public:
    static constexpr std::int64_t lockByte = 0x7FFFFFFE;
    static constexpr Tree directory{0, {10, ' '}};

    explicit IndexFile(File file) : file_(std::move(file)) {}

    File& file() { return file_; }
    std::unexpected<Error> damage(const QString& reason) const;

    /// Forgets all pages and changes, and reads the list of tags.
    Result<> load();
    /// Differs after any writer's change.
    const std::string& header() const { return header_; }
    const std::vector<StoredTag>& tags() const { return tags_; }
    Coverage coverage() const;
    Result<> setCoverage(Coverage coverage);

    Result<PageOffset> root(const Tree& tree);
    void setRoot(const Tree& tree, PageOffset page);
    Result<std::shared_ptr<Node>> node(const Tree& tree, PageOffset page);
    void put(PageOffset page, std::shared_ptr<Node> node);
    Result<PageOffset> allocate();
    /// Where the next new page goes.
    PageOffset end() const { return end_; }

    /// Writes the new pages, to which nothing points yet. A full disk shows here, while the tags are still whole.
    Result<> writeNewPages();
    Result<> writeChanges();

private:
    Result<> readTags();

    File file_;
    std::string header_;
    std::vector<StoredTag> tags_;
    PageOffset storedEnd_ = 0;
    PageOffset end_ = 0;
    std::map<PageOffset, PageOffset> roots_;
    std::map<PageOffset, std::shared_ptr<Node>> nodes_;
    std::set<PageOffset> changedRoots_;
    std::set<PageOffset> changedPages_;
};

} // namespace qn
