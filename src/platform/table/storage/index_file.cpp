/*
 * Reads and writes the pages of a compound index file and caches them between load and
 * writeChanges. The directory is itself a tree, whose entries lead to the headers of the tags, and
 * each header leads to the root of its tag's tree. Callers change nodes in memory and announce
 * them with put and setRoot. Writing then goes in a fixed order: new pages, the change counter,
 * old pages, and the roots last. A call of load drops whatever was not written.
 */
#include "platform/table/storage/index_file.h"

#include "platform/base/bytes.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"
#include "platform/table/storage/index_tree.h"

namespace qn {
namespace {

struct IndexFileTexts {
    Q_DECLARE_TR_FUNCTIONS(IndexFileTexts)
};

constexpr int counterOffset = 8;
constexpr int expressionOffset = 512;
/// The end of the room for the directory's expression, which is always empty.
constexpr int coverageOffset = 1012;
// This makes 2 MB of pages of 512 bytes. The cache may grow beyond it while changes wait to be
// written, since node drops nothing then.
constexpr std::size_t mostCachedNodes = 4096;
constexpr std::size_t mostTags = 1024;

enum Option { Candidate = 4, Filtered = 8, Compact = 0x20, Compound = 0x40, Directory = 0x80 };

// These 12 bytes, put at offset 1012, fill the header exactly up to its end at 1024.
std::string encode(Coverage coverage) {
    return toLittleEndian(coverage.rows, 4) + toLittleEndian(coverage.checksum, 8);
}

/// The text up to the next zero byte, which is passed.
std::optional<QString> takeText(std::string_view& bytes) {
    const std::size_t end = bytes.find('\0');
    if (end == std::string_view::npos)
        return {};
    QString text = cp950::decode(trim(bytes.substr(0, end)));
    bytes.remove_prefix(end + 1);
    return text;
}

} // namespace

// The name and the header's offset are not among these bytes, so the caller must fill them in. The
// filter's text follows the expression's and is looked for only when the option bit announces it.
std::optional<StoredTag> StoredTag::decode(std::string_view bytes) {
    const std::uint64_t options = littleEndian(bytes, 14, 1);
    std::string_view texts = bytes.substr(expressionOffset);
    const std::optional<QString> expression = takeText(texts);
    const std::optional<QString> filter = (options & Filtered) != 0 ? takeText(texts) : QString{};
    const auto keyWidth = static_cast<int>(littleEndian(bytes, 12, 2));
    if (!expression || expression->isEmpty() || !filter || (options & Compact) == 0 || keyWidth < 1 || keyWidth > 254)
        return {};
    // Bits other than these four make the options not plain: 0x68 is Compact, Compound and
    // Filtered and stays plain, while 0x61 has a further bit and does not.
    return StoredTag{{{}, *expression, *filter, (options & Candidate) != 0, littleEndian(bytes, 502, 2) != 0},
                     (options & ~(Candidate | Filtered | Compact | Compound)) == 0,
                     0,
                     keyWidth};
}

// The header's offset must be set beforehand, since 0 marks the directory. The lengths written for
// the two texts count their closing zero bytes.
std::string StoredTag::encode(PageOffset root) const {
    const std::string expression = cp950::sortKey(definition.expression) + '\0';
    const std::string filter = cp950::sortKey(definition.filter) + '\0';
    std::string bytes(expressionOffset, '\0');
    putLittleEndian(bytes, 0, 4, root);
    putLittleEndian(bytes, 12, 2, keyWidth);
    bytes[14] =
        static_cast<char>(Compact | Compound | (header == 0 ? Directory : 0) | (definition.candidate ? Candidate : 0) |
                          (definition.filter.isEmpty() ? 0 : Filtered));
    bytes[15] = 1;
    bytes[502] = definition.descending ? 1 : 0;
    putLittleEndian(bytes, 504, 2, expression.size());
    putLittleEndian(bytes, 506, 2, filter.size());
    putLittleEndian(bytes, 510, 2, expression.size());
    bytes += expression + filter;
    // The rest is filled with zero bytes, so a newly encoded directory carries the default
    // coverage.
    bytes.resize(headerSize);
    return bytes;
}

Result<> Coverage::writeTo(File& indexFile) const {
    return indexFile.write(coverageOffset, encode(*this));
}

std::unexpected<Error> IndexFile::damage(const QString& reason) const {
    return fail(Error::Damaged,
                IndexFileTexts::tr("%1: the index is damaged (%2); re-index the table: launcher reindex %3. "
                                   "Where that fails too, the program that made the table must make its index anew.")
                    .arg(file_.shownPath(), reason, fileNameOf(file_.shownPath()).section(u'.', 0, 0)));
}

Result<> IndexFile::load() {
    roots_.clear();
    nodes_.clear();
    changedRoots_.clear();
    changedPages_.clear();
    const std::int64_t size = TRY(file_.status()).size;
    if (size >= lockByte - pageSize)
        return damage(IndexFileTexts::tr("the file is too large"));
    // Rounds up to whole pages, so that new pages start on a page border: 1025 bytes give 1536.
    storedEnd_ = end_ = (size + pageSize - 1) / pageSize * pageSize;

    std::string header = TRY(file_.read(0, StoredTag::headerSize));
    if (header != header_) {
        // The old header is cleared first, so that after a failure in readTags the next load does
        // not take a half-read list for the current one.
        header_.clear();
        TRY(readTags());
        header_ = std::move(header);
    }
    return {};
}

Result<> IndexFile::readTags() {
    tags_.clear();
    return walk(*this, directory, {}, Direction::Forward, [&](std::string_view entry) -> Result<bool> {
        // An entry is a name of 10 bytes and the big-endian offset of the tag's header, read as if
        // it were a row number. For a name padded with blanks and the offset 1536 the first zero
        // byte is at 10, so the whole name is taken and then trimmed.
        const std::string_view name = trimRight(entry.substr(0, std::min<std::size_t>(entry.find('\0'), 10)));
        const PageOffset header = rowOfEntry(entry);
        // The first 1024 bytes are the directory's own header, so no tag can have its header
        // there.
        if (name.empty() || header % pageSize != 0 || header < StoredTag::headerSize || tags_.size() == mostTags)
            return damage(IndexFileTexts::tr("the list of tags is garbled"));
        std::optional<StoredTag> tag = StoredTag::decode(TRY(file_.read(header, StoredTag::headerSize)));
        if (!tag)
            return damage(IndexFileTexts::tr("tag %1 is garbled").arg(cp950::decode(name)));
        tag->definition.name = cp950::decode(name).toLower();
        tag->header = header;
        tags_.push_back(std::move(*tag));
        return true;
    });
}

Coverage IndexFile::coverage() const {
    return {static_cast<RowNumber>(littleEndian(header_, coverageOffset, 4)),
            littleEndian(header_, coverageOffset + 4, 8)};
}

Result<> IndexFile::setCoverage(Coverage coverage) {
    if (coverage == this->coverage())
        return {};
    TRY(coverage.writeTo(file_));
    // Our copy must follow the file, or the next load would see a foreign change and read all tags
    // again.
    header_.replace(coverageOffset, std::string::npos, encode(coverage));
    return {};
}

Result<PageOffset> IndexFile::root(const Tree& tree) {
    if (!roots_.contains(tree.header)) {
        const PageOffset page = littleEndian(TRY(file_.read(tree.header, 4)), 0, 4);
        roots_[tree.header] = page;
    }
    return roots_[tree.header];
}

// Only memory changes here; the header on disk keeps the old root until writeChanges.
void IndexFile::setRoot(const Tree& tree, PageOffset page) {
    roots_[tree.header] = page;
    changedRoots_.insert(tree.header);
}

Result<std::shared_ptr<Node>> IndexFile::node(const Tree& tree, PageOffset page) {
    if (const auto found = nodes_.find(page); found != nodes_.end()) {
        // The cache is keyed by page alone, so a page reached from a tree with another key width
        // would otherwise be read with the wrong item size.
        if (found->second->shape.width != tree.shape.width)
            return damage(IndexFileTexts::tr("the page at byte %1 belongs to two tags").arg(page));
        return found->second;
    }
    // This refuses noPage too, as 0xFFFFFFFF is no multiple of 512.
    if (page % pageSize != 0 || page < StoredTag::headerSize)
        return damage(IndexFileTexts::tr("a pointer to a page is garbled"));
    std::optional<Node> node = Node::decode(TRY(file_.read(page, pageSize)), tree.shape);
    if (!node)
        return damage(IndexFileTexts::tr("the page at byte %1 is garbled").arg(page));
    // Changed nodes exist only here until they are written, so the cache is emptied only when none
    // waits. Nodes still held by a caller live on through their shared pointers.
    if (nodes_.size() >= mostCachedNodes && changedPages_.empty())
        nodes_.clear();
    return nodes_[page] = std::make_shared<Node>(std::move(*node));
}

// The cache hands out shared nodes, so a caller's change shows in memory at once, but only pages
// named here get written.
void IndexFile::put(PageOffset page, std::shared_ptr<Node> node) {
    nodes_[page] = std::move(node);
    changedPages_.insert(page);
}

Result<PageOffset> IndexFile::allocate() {
    // After the last page granted, the end is still below the size at which load refuses a file.
    if (end_ >= lockByte - 2 * pageSize)
        return fail(Error::Invalid, IndexFileTexts::tr("%1: the file would grow beyond 2 GB").arg(file_.shownPath()));
    return std::exchange(end_, end_ + pageSize);
}

Result<> IndexFile::writeNewPages() {
    // The set is sorted, so this starts at the first page behind the stored end. With an end of
    // 2048, pages 2048 and 2560 are written and 1536 waits for writeChanges.
    for (auto page = changedPages_.lower_bound(storedEnd_); page != changedPages_.end();) {
        TRY(file_.write(*page, nodes_[*page]->encode()));
        page = changedPages_.erase(page);
    }
    storedEnd_ = end_;
    return {};
}

Result<> IndexFile::writeChanges() {
    TRY(writeNewPages());
    // The counter goes out before any old page is overwritten, so others see a changed header even
    // if the writing stops halfway. Raising it in header_ as well keeps our own next load from
    // reading the tags again.
    putLittleEndian(header_, counterOffset, 4, littleEndian(header_, counterOffset, 4) + 1);
    TRY(file_.write(counterOffset, std::string_view{header_}.substr(counterOffset, 4)));
    for (const PageOffset page : std::exchange(changedPages_, {}))
        TRY(file_.write(page, nodes_[page]->encode()));
    // Roots come last, so that a header points to a new root only when the pages below it are in
    // place.
    for (const PageOffset header : std::exchange(changedRoots_, {}))
        TRY(file_.write(header, toLittleEndian(roots_[header], 4)));
    return {};
}

} // namespace qn
