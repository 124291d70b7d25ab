/*
 * Converts between the 512 bytes of an index page and a Node whose items all have the same length.
 * Branches are stored as they are. Leaves are packed: slots grow upwards from byte 24, and the key
 * bytes they describe grow downwards from the page's end. PageRoom does the same arithmetic
 * without writing, so that a node can be split before encode, which relies on its items fitting.
 * What decode accepts has strictly rising entries, on which the binary search in lowerBound
 * depends.
 */
#include "platform/table/storage/index_page.h"

#include "platform/base/bytes.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace qn {
namespace {

constexpr std::size_t branchStart = 12;
constexpr std::size_t leafStart = 24;
enum Kind { Root = 1, Leaf = 2 };

/// A leaf keeps of each key only what lies between the bytes it shares with the one before and its filled tail.
struct Packing {
    std::size_t shared = 0;
    std::size_t kept = 0;
};

/// The key of an entry without its tail.
std::string_view trimmedKey(std::string_view entry, KeyShape shape) {
    const std::string_view key = entry.substr(0, shape.width);
    return key.substr(0, key.find_last_not_of(shape.fill) + 1);
}

// After "SMITH", the key "SMYTHE" shares 2 bytes and keeps 4. The first key of a page is compared
// with an empty one and shares nothing.
Packing pack(std::string_view previous, std::string_view key) {
    const auto shared = static_cast<std::size_t>(std::ranges::mismatch(previous, key).in2 - key.begin());
    return {shared, key.size() - shared};
}

// Enough bits for any count from 0 to the width itself: 4 bits for a width of 10.
int countBits(KeyShape shape) {
    return static_cast<int>(std::bit_width(static_cast<unsigned>(shape.width)));
}

// A slot holds two counts and a row number in whole bytes, at least 3. For a width of 10, row 1000
// needs 8 + 10 bits and fits 3 bytes; row 100000 needs 8 + 17 bits and takes 4.
int slotSize(KeyShape shape, std::uint32_t highestRow) {
    return std::max(3, (2 * countBits(shape) + static_cast<int>(std::bit_width(highestRow)) + 7) / 8);
}

bool decodeLeaf(std::string_view page, std::size_t count, Node& node) {
    const std::size_t width = node.shape.width;
    const auto byte = [&](int offset) { return littleEndian(page, offset, 1); };
    const std::uint64_t rowMask = littleEndian(page, 14, 4);
    const std::uint64_t sharedShift = byte(20);
    const std::uint64_t tailShift = sharedShift + byte(21);
    const std::size_t slot = byte(23);
    const std::size_t slotsEnd = leafStart + count * slot;
    // These limits come before any use of the slots: a slot must fit 64 bits, the shifts must stay
    // within it, and the count must not lead beyond the page.
    if (slot < 1 || slot > 8 || tailShift >= slot * 8 || slotsEnd > pageSize)
        return false;

    // With every byte preset to the fill, only the shared and the kept part of each key need
    // copying.
    node.items.assign(count * node.itemSize(), node.shape.fill);
    std::size_t keysStart = pageSize;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t packed = littleEndian(page, leafStart + i * slot, static_cast<int>(slot));
        const std::size_t shared = packed >> sharedShift & byte(18);
        const std::size_t tail = packed >> tailShift & byte(19);
        // The first key has none before it to share with, and the key bytes, coming down from the
        // page's end, must not run into the slots.
        if (shared + tail > width || (i == 0 && shared > 0) || slotsEnd + (width - shared - tail) > keysStart)
            return false;
        char* const key = &node.items[i * node.itemSize()];
        if (shared > 0)
            std::memcpy(key, key - node.itemSize(), shared);
        keysStart -= width - shared - tail;
        std::memcpy(key + shared, page.data() + keysStart, width - shared - tail);
        // Stored big-endian behind the key, the row number makes plain byte comparison order
        // entries by key and then by row.
        putBigEndian(node.items, i * node.itemSize() + width, 4, packed & rowMask);
    }
    return littleEndian(page, 12, 2) == keysStart - slotsEnd;
}

void encodeLeaf(const Node& node, std::string& page) {
    std::uint32_t highestRow = 0;
    for (std::size_t i = 0; i < node.size(); ++i)
        highestRow = std::max(highestRow, rowOfEntry(node.entry(i)));
    const int bits = countBits(node.shape);
    const int slot = slotSize(node.shape, highestRow);
    // The row number gets all bits that the two counts leave over: 16 in a slot of 3 bytes with
    // counts of 4 bits.
    const int rowBits = slot * 8 - 2 * bits;

    std::size_t keysStart = pageSize;
    std::string_view previous;
    for (std::size_t i = 0; i < node.size(); ++i) {
        const std::string_view key = trimmedKey(node.entry(i), node.shape);
        const auto [shared, kept] = pack(std::exchange(previous, key), key);
        const std::uint64_t tail = node.shape.width - key.size();
        // From the top, a slot holds the tail, the shared count and the row. With a width of 10,
        // the first key "AB" of row 5 has a tail of 8 and gives 0x800005.
        putLittleEndian(page, leafStart + i * slot, slot,
                        (tail << bits | shared) << rowBits | rowOfEntry(node.entry(i)));
        keysStart -= kept;
        page.replace(keysStart, kept, key.substr(shared));
    }
    putLittleEndian(page, 12, 2, keysStart - leafStart - node.size() * slot);
    putLittleEndian(page, 14, 4, (1ULL << rowBits) - 1);
    page[18] = page[19] = static_cast<char>((1 << bits) - 1);
    page[20] = static_cast<char>(rowBits);
    page[21] = page[22] = static_cast<char>(bits);
    page[23] = static_cast<char>(slot);
}

} // namespace

std::optional<Node> Node::decode(std::string_view page, KeyShape shape) {
    Node node{shape, (page[0] & Leaf) != 0, (page[0] & Root) != 0, static_cast<PageOffset>(littleEndian(page, 4, 4)),
              static_cast<PageOffset>(littleEndian(page, 8, 4))};
    const std::size_t count = littleEndian(page, 2, 2);
    // Only the root of an empty tree may hold nothing, and its free bytes must then be the full
    // 488.
    if (count == 0) {
        // Keys still counted against the free bytes show that the count was lost.
        const bool unused = littleEndian(page, 12, 2) == pageSize - leafStart;
        return node.leaf && node.root && unused ? std::optional{node} : std::nullopt;
    }
    if (node.leaf ? !decodeLeaf(page, count, node) : branchStart + count * node.itemSize() > pageSize)
        return {};
    if (!node.leaf)
        node.items = page.substr(branchStart, count * node.itemSize());
    for (std::size_t i = 1; i < count; ++i)
        if (node.entry(i - 1) >= node.entry(i))
            return {};
    return node;
}

std::string Node::encode() const {
    std::string page(pageSize, '\0');
    page[0] = static_cast<char>((root ? Root : 0) | (leaf ? Leaf : 0));
    putLittleEndian(page, 2, 2, size());
    putLittleEndian(page, 4, 4, left);
    putLittleEndian(page, 8, 4, right);
    if (leaf)
        encodeLeaf(*this, page);
    else
        page.replace(branchStart, items.size(), items);
    return page;
}

PageOffset Node::child(std::size_t i) const {
    return bigEndian(item(i), shape.entrySize(), 4);
}

// The bytes may be shorter than an entry: a key without a row number finds the first entry of that
// key, and empty bytes give 0. The result is size() when all entries are below.
std::size_t Node::lowerBound(std::string_view bytes) const {
    std::size_t low = 0;
    for (std::size_t high = size(); low < high;) {
        const std::size_t middle = (low + high) / 2;
        if (entry(middle) < bytes)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

// The node must not be empty, as its last entry stands for it in the parent.
std::string Node::itemInParent(PageOffset page) const {
    return std::string{entry(size() - 1)} + toBigEndian(page, 4);
}

// The item is counted even when it does not fit, so the object is of no further use after the
// first false. In a branch with keys of 10 bytes an item takes 18, and 27 of them fit.
bool PageRoom::take(std::string_view item) {
    if (!leaf_)
        return branchStart + ++count_ * item.size() <= pageSize;
    const std::string_view key = trimmedKey(item, shape_);
    keyBytes_ += pack(std::exchange(previous_, key), key).kept;
    highestRow_ = std::max(highestRow_, rowOfEntry(item));
    // One high row number widens the slots of all items taken so far, so the slots are measured
    // anew each time.
    return leafStart + ++count_ * slotSize(shape_, highestRow_) + keyBytes_ <= pageSize;
}

std::uint32_t rowOfEntry(std::string_view entry) {
    return bigEndian(entry, entry.size() - 4, 4);
}

} // namespace qn
