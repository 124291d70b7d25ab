/*
 * Fills an index file from nothing: the entries of a tag are collected from the rows, sorted in
 * memory and packed into pages from the leaves up, so no page is ever split. A tree built here
 * ends with its root, and that offset tells both what the tag's header must point to and where the
 * next tag begins. Carried tags are copied page by page from the former file, with their pointers
 * rewritten. The directory lists the header offsets, so it is written after the tags, into room
 * kept for it at the front. The coverage note comes last.
 */
#include "platform/table/storage/index_writer.h"

#include "platform/base/bytes.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"

#include <QFileInfo>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

namespace qn {
namespace {

// Gives the free functions here a tr(). Its name is the translation context, so renaming it would
// detach the existing translations.
struct IndexWriterTexts {
    Q_DECLARE_TR_FUNCTIONS(IndexWriterTexts)
};

using ItemAt = std::function<std::string_view(std::size_t)>;

/// Writes one level of a tree at `end`, which it advances, and gives the items of the level above.
Result<Node> writeLevel(File& file, PageOffset& end, Node node, std::size_t count, const ItemAt& itemAt) {
    constexpr std::size_t batchSize = 1 << 18;
    Node above{node.shape, false};
    std::string pages;
    std::size_t next = 0;
    // Runs at least once, so that a tag without entries still gets one empty leaf as its root.
    do {
        node.items.clear();
        for (PageRoom room{node.shape, node.leaf}; next < count && room.take(itemAt(next));)
            node.items += itemAt(next++);
        if (end >= IndexFile::lockByte - 2 * pageSize)
            return fail(Error::Invalid,
                        IndexWriterTexts::tr("%1: the file would grow beyond 2 GB").arg(file.shownPath()));
        const PageOffset page = std::exchange(end, end + pageSize);
        // The pages of a level lie one after another, so the right neighbour's offset is known
        // before that page is written. A page with no neighbour on either side is alone on its
        // level, and so is the root.
        node.right = next < count ? end : noPage;
        node.root = node.left == noPage && node.right == noPage;
        pages += node.encode();
        // A root passes nothing up; the level above then stays empty, which ends the loop in
        // writeLevels.
        if (!node.root)
            above.items += node.itemInParent(page);
        node.left = page;
        if (pages.size() >= batchSize || next == count) {
            // `end` is already past the gathered pages, so they start their own length before it.
            TRY(file.write(end - pages.size(), pages));
            pages.clear();
        }
    } while (next < count);
    return above;
}

// Three leaves, for example, give three items for the level above; if these fit one page, it is
// the root and the last one written. The items of a level are read from `level` while the next is
// built, and replaced only afterwards.
Result<PageOffset> writeLevels(File& file, PageOffset end, KeyShape shape, std::size_t count, const ItemAt& entryAt) {
    Node level = TRY(writeLevel(file, end, Node{shape}, count, entryAt));
    while (level.size() > 0)
        level =
            TRY(writeLevel(file, end, Node{shape, false}, level.size(), [&](std::size_t i) { return level.item(i); }));
    return end - pageSize;
}

/// Copies the header and the tree of a tag that we cannot build to `end`, which it advances, and gives the new
/// header's offset. Only the pointers change; the pages are laid out level by level, and the free list stays behind.
Result<PageOffset> copyTag(const File& from, const StoredTag& tag, File& to, PageOffset& end) {
    constexpr int branchItemsOffset = 12;
    const std::int64_t size = TRY(from.status()).size;
    const auto garbled = [&] {
        return fail(Error::Damaged,
                    IndexWriterTexts::tr("%1: tag %2 is garbled").arg(from.path(), tag.definition.name));
    };
    std::string header = TRY(from.read(tag.header, StoredTag::headerSize));
    // A branch item is the key, 4 more bytes and the child's offset in 4. With a key width of 10
    // an item takes 18 bytes, and the child of item 1 is at 12 + 18 + 14 = 44.
    const std::size_t branchItemSize = tag.keyWidth + 8;

    std::vector<PageOffset> order{static_cast<PageOffset>(littleEndian(header, 0, 4))};
    // A page that is reached twice is damage; refusing it also keeps a loop among the pages from
    // running on forever.
    std::set<PageOffset> queued{order.front()};
    std::map<PageOffset, PageOffset> moved;
    std::vector<std::string> pages;
    for (std::size_t next = 0; next < order.size(); ++next) {
        const PageOffset page = order[next];
        if (page % pageSize != 0 || page < StoredTag::headerSize || page + pageSize > size)
            return garbled();
        std::string bytes = TRY(from.read(page, pageSize));
        // The page is not yet in `pages`, so the size is its own index there. Offsets must be
        // settled for all pages before any pointer is rewritten, since neighbours and children
        // come later in the order.
        moved[page] = end + StoredTag::headerSize + static_cast<PageOffset>(pages.size()) * pageSize;
        if ((littleEndian(bytes, 0, 2) & 2) == 0) {
            const std::size_t count = littleEndian(bytes, 2, 2);
            // The count comes from the file, so it is checked before the items are read, which
            // keeps each read within the page.
            if (branchItemsOffset + count * branchItemSize > pageSize)
                return garbled();
            for (std::size_t i = 0; i < count; ++i) {
                const auto child = static_cast<PageOffset>(
                    bigEndian(bytes, branchItemsOffset + i * branchItemSize + tag.keyWidth + 4, 4));
                if (!queued.insert(child).second)
                    return garbled();
                order.push_back(child);
            }
        }
        pages.push_back(std::move(bytes));
    }

    const auto movedOrNone = [&](PageOffset page) {
        const auto found = moved.find(page);
        // A neighbour that was not reached from the root is not copied, so the link to it is cut.
        return found == moved.end() ? noPage : found->second;
    };
    std::string written;
    for (std::string& bytes : pages) {
        for (const int neighbour : {4, 8})
            putLittleEndian(bytes, neighbour, 4, movedOrNone(littleEndian(bytes, neighbour, 4)));
        if ((littleEndian(bytes, 0, 2) & 2) == 0)
            for (std::size_t i = 0, count = littleEndian(bytes, 2, 2); i < count; ++i) {
                const std::size_t at = branchItemsOffset + i * branchItemSize + tag.keyWidth + 4;
                // Each child was queued above and thus has a new offset, so at() finds it.
                putBigEndian(bytes, at, 4, moved.at(static_cast<PageOffset>(bigEndian(bytes, at, 4))));
            }
        written += bytes;
    }
    putLittleEndian(header, 0, 4, moved.at(order.front()));
    putLittleEndian(header, 4, 4, 0);
    const PageOffset at = end;
    if (at + StoredTag::headerSize + written.size() >= IndexFile::lockByte - 2 * pageSize)
        return fail(Error::Invalid, IndexWriterTexts::tr("%1: the file would grow beyond 2 GB").arg(to.shownPath()));
    TRY(to.write(at, header + written));
    end = at + StoredTag::headerSize + static_cast<PageOffset>(written.size());
    return at;
}

} // namespace

Result<SortedEntries> SortedEntries::of(const RowFile& rows, const Tag& tag) {
    SortedEntries entries;
    entries.entrySize_ = shapeOf(tag).entrySize();
    // An upper bound, as a filter may leave rows out; the number of entries is taken from the
    // bytes themselves.
    entries.bytes_.reserve(rows.count() * entries.entrySize_);
    TRY(rows.scan(1, Direction::Forward, [&](const Record& record) {
        if (tag.holds(record))
            tag.appendEntry(record, entries.bytes_);
        return true;
    }));
    entries.order_.resize(entries.bytes_.size() / entries.entrySize_);
    std::iota(entries.order_.begin(), entries.order_.end(), 0);
    // Sorts positions and leaves the bytes in place. Whole entries are compared, with the row
    // number that ends them.
    std::ranges::stable_sort(entries.order_, {}, [&](std::uint32_t i) { return entries.unsorted(i); });
    return entries;
}

std::optional<RowNumber> SortedEntries::repeatedKey() const {
    const auto rows = repeatedRows();
    return rows ? std::optional{rows->second} : std::nullopt;
}

std::optional<std::pair<RowNumber, RowNumber>> SortedEntries::repeatedRows() const {
    // Sorting has put equal keys side by side, so comparing neighbours is enough. The last 4 bytes
    // are the row number and are left out: of a 14-byte entry, the first 10 count.
    for (std::size_t i = 1; i < size(); ++i)
        if ((*this)[i].starts_with((*this)[i - 1].substr(0, entrySize_ - 4)))
            return std::pair{rowOfEntry((*this)[i - 1]), rowOfEntry((*this)[i])};
    return {};
}

KeyShape shapeOf(const Tag& tag) {
    return {tag.keyWidth(), tag.fillByte()};
}

Coverage coverageUpTo(const Record* last, const std::vector<Tag>& tags) {
    // FNV-1a for each tag, added up so that their order does not matter.
    Coverage coverage{last ? last->number : 0, 1};
    for (const Tag& tag : tags) {
        if (!tag.isEvaluable())
            continue;
        std::uint64_t hash = 0xCBF29CE484222325;
        const std::string filtered = tag.definition().filter.isEmpty() ? "" : "?";
        // The cast matters where char is signed: a byte such as 0x80 would otherwise be extended
        // with ones and change the upper bits of the hash.
        for (const char byte : tag.name().toStdString() + filtered + (last ? tag.entry(*last) : ""))
            hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3;
        coverage.checksum += hash;
    }
    return coverage;
}

Result<Coverage> coverageUpTo(RowNumber last, const RowFile& rows, const std::vector<Tag>& tags) {
    // Rows are numbered from 1, so 0 stands for an empty table and there is no row to read.
    if (last == 0)
        return coverageUpTo(nullptr, tags);
    const Record record = TRY(rows.read(last));
    return coverageUpTo(&record, tags);
}

std::unexpected<Error> duplicateKey(const QString& tablePath, const Tag& tag, const Record& record,
                                    const std::function<QString(const QString& field)>& captionOf) {
    // In the words of the table's fields, as its user knows them: "invoice number 'AB3' and line serial 1".
    QStringList key;
    for (const Field* field : tag.fields()) {
        const Value value = record.value(*field);
        key << (captionOf ? captionOf(field->name) : field->name) + ' ' +
                   (value.type() == Value::Type::Text ? '\'' + trimRight(value.text()) + '\'' : value.toString());
    }
    // Backslashes are turned so that Qt finds the file name on every platform: "C:\data\INV.DBF"
    // gives "inv".
    const QString table = QFileInfo{QString{tablePath}.replace(u'\\', u'/')}.completeBaseName().toLower();
    return fail(Error::Duplicate, IndexWriterTexts::tr("The table %1 has another row with %2 (its key %3, in %4).")
                                      .arg(table, key.join(IndexWriterTexts::tr(" and ")), tag.name(), tablePath));
}

Result<PageOffset> writeTree(File& file, PageOffset start, KeyShape shape, const SortedEntries& entries) {
    return writeLevels(file, start, shape, entries.size(), [&](std::size_t i) { return entries[i]; });
}

Result<> writeIndexFile(File& file, const RowFile& rows, const std::vector<Tag>& tags, RepeatedKeys repeatedKeys,
                        const File* former, const std::vector<StoredTag>& carried) {
    // Covers only the tags built here; the carried ones are not vouched for.
    const Coverage coverage = TRY(coverageUpTo(rows.count(), rows, tags));
    const KeyShape nameShape = IndexFile::directory.shape;
    std::vector<std::string> directory;
    // The directory's first page follows its header, as other programs lay it out.
    const PageOffset directoryStart = StoredTag::headerSize;
    const std::size_t count = tags.size() + carried.size();
    // Must be no less than the directory's tree will take, or that would overwrite the first tag.
    // 32 tags get 1 page, 40 get 40 / 16 + 2 = 4.
    const std::size_t directoryPages = count <= 32 ? 1 : count / 16 + 2;
    PageOffset end = directoryStart + directoryPages * pageSize;
    for (const Tag& tag : tags) {
        const SortedEntries entries = TRY(SortedEntries::of(rows, tag));
        // Checked before this tag is written, but earlier tags are in the file by then, so a
        // refusal leaves it partly filled.
        if (tag.definition().candidate && repeatedKeys == RepeatedKeys::Refuse)
            if (const std::optional<RowNumber> row = entries.repeatedKey())
                return duplicateKey(rows.shownPath(), tag, TRY(rows.read(*row)));
        const StoredTag stored{tag.definition(), true, end, tag.keyWidth()};
        // The tree goes behind the room for its header, which can be written only once the root is
        // known.
        const PageOffset root = TRY(writeTree(file, end + StoredTag::headerSize, shapeOf(tag), entries));
        TRY(file.write(stored.header, stored.encode(root)));
        // A directory entry has the form of any other: the padded name as its key, and the
        // header's offset in place of a row number.
        directory.push_back(cp950::sortKey(cp950::padRight(tag.name().toUpper(), nameShape.width)) +
                            toBigEndian(stored.header, 4));
        end = root + pageSize;
    }
    for (const StoredTag& tag : carried) {
        // `former` may be null only when nothing is carried.
        const PageOffset header = TRY(copyTag(*former, tag, file, end));
        directory.push_back(cp950::sortKey(cp950::padRight(tag.definition.name.toUpper(), nameShape.width)) +
                            toBigEndian(header, 4));
    }
    // The tree writer takes items in the order given, and carried tags were appended after the
    // others.
    std::ranges::sort(directory);
    const PageOffset root = TRY(writeLevels(file, directoryStart, nameShape, directory.size(),
                                            [&](std::size_t i) { return std::string_view{directory[i]}; }));
    TRY(file.write(0, StoredTag{.keyWidth = nameShape.width}.encode(root)));
    return coverage.writeTo(file);
}

} // namespace qn
