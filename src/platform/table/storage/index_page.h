#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qn {

using PageOffset = std::uint32_t;
inline constexpr PageOffset noPage = 0xFFFFFFFF;
inline constexpr int pageSize = 512;

struct KeyShape {
    int width = 0;
    char fill = ' ';

    /// Key and row number.
    std::size_t entrySize() const { return width + 4; }
};

/// One page of a tag's tree, unpacked. An item of a leaf is an entry; one of a branch is the last entry of a child
/// followed by that child's offset.
struct Node {
    KeyShape shape;
    bool leaf = true;
    bool root = false;
    PageOffset left = noPage;
    PageOffset right = noPage;
    std::string items;

    /// None unless the page is well-formed and its entries rise strictly.
    static std::optional<Node> decode(std::string_view page, KeyShape shape);
    /// The items must fit a page.
    std::string encode() const;

    std::size_t itemSize() const { return shape.entrySize() + (leaf ? 0 : 4); }
    std::size_t size() const { return items.size() / itemSize(); }
    std::string_view item(std::size_t i) const { return std::string_view{items}.substr(i * itemSize(), itemSize()); }
    std::string_view entry(std::size_t i) const { return item(i).substr(0, shape.entrySize()); }
    PageOffset child(std::size_t i) const;
    /// The first place whose entry is not below these bytes.
    std::size_t lowerBound(std::string_view bytes) const;
    /// What the parent holds for this node.
    std::string itemInParent(PageOffset page) const;
};

/// Measures how many items, given in order, fit one page. Each must stay valid until the next is given.
class PageRoom {
public:
    PageRoom(KeyShape shape, bool leaf) : shape_(shape), leaf_(leaf) {}

    bool take(std::string_view item);

private:
    KeyShape shape_;
    bool leaf_;
    std::size_t count_ = 0;
    std::size_t keyBytes_ = 0;
    std::uint32_t highestRow_ = 0;
    std::string_view previous_;
};

std::uint32_t rowOfEntry(std::string_view entry);

} // namespace qn
