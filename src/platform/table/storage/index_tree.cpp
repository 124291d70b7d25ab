/*
 * Searches, walks and changes the trees of an index file, checking each node against its parent on
 * the way down. A change finds its leaf with pathTo, edits the cached node in place, and storePath
 * carries the result upwards, splitting or dropping pages as needed. Nothing is written to disk
 * here: changed pages and roots are handed to IndexFile. After a failure halfway the cached nodes
 * may be partly changed, and only a new load clears them.
 */
#include "platform/table/storage/index_tree.h"
#include "platform/base/tr.h"

#include <map>

namespace qn {
namespace {

struct IndexTreeTexts {
    Q_DECLARE_TR_FUNCTIONS(IndexTreeTexts)
};

// Stops the descent when damaged pointers lead back to a page higher up.
constexpr int deepestLevel = 40;

/// A node on the way down from the root.
struct Place {
    PageOffset page = 0;
    std::shared_ptr<Node> node;
    // This is a view into the items of a node further up, so that node must be kept and left
    // unchanged while the floor is in use.
    std::string_view floor; ///< the entry before the node's first; empty at the tree's left edge
    bool rightmost = true;
    int level = 0;
    std::size_t position = 0; ///< the item taken from here
};

// An entry has at least the 4 bytes of its row number, so an empty floor can only mean the left
// edge. The links of a leaf must agree with its place at an edge or between others; for branches
// only a link to itself is refused here.
Result<Place> checked(IndexFile& file, Place place) {
    const Node& node = *place.node;
    const bool edgesAgree = (node.left == noPage) == place.floor.empty() && (node.right == noPage) == place.rightmost;
    const bool linkedToItself = node.left == place.page || node.right == place.page;
    if ((node.leaf && !edgesAgree) || linkedToItself || (node.size() > 0 && node.entry(0) <= place.floor) ||
        place.level > deepestLevel)
        return file.damage(IndexTreeTexts::tr("the page at byte %1 is out of place").arg(place.page));
    return place;
}

Result<Place> rootOf(IndexFile& file, const Tree& tree) {
    const PageOffset page = TRY(file.root(tree));
    std::shared_ptr<Node> node = TRY(file.node(tree, page));
    return checked(file, {page, std::move(node)});
}

Result<Place> childOf(IndexFile& file, const Tree& tree, const Place& parent, std::size_t i) {
    const Node& above = *parent.node;
    std::shared_ptr<Node> node = TRY(file.node(tree, above.child(i)));
    // A parent's item repeats the last entry of its child. A mismatch means that a search could be
    // led to the wrong leaf.
    if (node->size() == 0 || node->entry(node->size() - 1) != above.entry(i))
        return file.damage(IndexTreeTexts::tr("the page at byte %1 disagrees with its parent").arg(above.child(i)));
    // A first child has no item before it in the parent, so it takes over the parent's own floor.
    // A node is rightmost only if all nodes above it are.
    return checked(file, {above.child(i), std::move(node), i > 0 ? above.entry(i - 1) : parent.floor,
                          parent.rightmost && i + 1 == above.size(), parent.level + 1});
}

// One pass over a tree in key order, by recursion from the root. It starts at the bound and ends
// when visit returns false. The optional inspect sees each node before its entries are visited.
struct Walk {
    IndexFile& file;
    const Tree& tree;
    std::string_view bound;
    Direction direction;
    const EntryVisitor& visit;
    std::function<Result<>(const Place&)> inspect;
    /// Of the node last passed on each level, its page and its link in the walk's direction. Other programs follow
    /// these links, so a walk that passes a node checks that they agree with the tree and cannot lead round in a loop.
    mutable std::map<int, std::pair<PageOffset, PageOffset>> passed = {};

    Result<bool> below(const Place& place) const {
        if (inspect)
            TRY(inspect(place));
        const Node& node = *place.node;
        const bool forward = direction == Direction::Forward;
        const PageOffset back = forward ? node.left : node.right;
        // The map starts out with page 0, which cannot be a node, so a 0 means that this is the
        // first node on its level.
        const auto [before, link] = std::exchange(passed[place.level], {place.page, forward ? node.right : node.left});
        if (before != 0 && (link != place.page || back != before))
            return file.damage(
                IndexTreeTexts::tr("the page at byte %1 is not linked to its neighbour").arg(place.page));
        const auto size = static_cast<std::ptrdiff_t>(node.size());
        auto i = static_cast<std::ptrdiff_t>(node.lowerBound(bound));
        // For the entries 10, 20 and 30 and the bound 20, a forward walk starts at 20 and a
        // backward one at 10. In a branch a bound above everything leads to the last child. Later
        // nodes lie wholly on one side of the bound, so the same formula starts them at their near
        // end.
        i = node.leaf ? i - (forward ? 0 : 1) : std::min(i, size - 1);
        for (; i >= 0 && i < size; i += forward ? 1 : -1) {
            // A false from visit passes up through all levels and ends the whole walk.
            if (node.leaf ? !TRY(visit(node.entry(i))) : !TRY(below(TRY(childOf(file, tree, place, i)))))
                return false;
        }
        return true;
    }
};

/// From the root to the leaf where an entry belongs.
Result<std::vector<Place>> pathTo(IndexFile& file, const Tree& tree, std::string_view entry) {
    std::vector<Place> path;
    path.push_back(TRY(rootOf(file, tree)));
    while (true) {
        Place& place = path.back();
        place.position = place.node->lowerBound(entry);
        if (place.node->leaf)
            return path;
        // An entry above all others belongs into the last child, whose item in the parent then
        // changes when the path is stored. In the leaf the position may be one past the end.
        place.position = std::min(place.position, place.node->size() - 1);
        path.push_back(TRY(childOf(file, tree, place, place.position)));
    }
}

bool standsOn(const Place& leaf, std::string_view entry) {
    return leaf.position < leaf.node->size() && leaf.node->entry(leaf.position) == entry;
}

/// Makes a neighbour's link, which must now lead to `from`, lead to `to`.
Result<> relink(IndexFile& file, const Tree& tree, PageOffset neighbour, PageOffset Node::*link, PageOffset from,
                PageOffset to) {
    // When from and to are equal the neighbour already has the right link, as when a node was
    // stored without a split.
    if (neighbour == noPage || from == to)
        return {};
    const std::shared_ptr<Node> node = TRY(file.node(tree, neighbour));
    // The neighbour must still point at the page being replaced; otherwise the chain was broken
    // before this change.
    if ((*node).*link != from || neighbour == from)
        return file.damage(IndexTreeTexts::tr("the page at byte %1 is not linked to its neighbour").arg(neighbour));
    (*node).*link = to;
    file.put(neighbour, node);
    return {};
}

std::size_t itemsThatFit(const Node& node) {
    PageRoom room{node.shape, node.leaf};
    std::size_t count = 0;
    while (count < node.size() && room.take(node.item(count)))
        ++count;
    return count;
}

/// Stores a changed node in as many pages as it now needs, none if it is empty, and gives their items for the parent.
Result<std::string> store(IndexFile& file, const Tree& tree, const PageOffset firstPage, std::shared_ptr<Node> node) {
    // The neighbours are joined to each other and the page is left unused. The empty result makes
    // storePath remove the node's item from the parent.
    if (node->size() == 0) {
        TRY(relink(file, tree, node->left, &Node::right, firstPage, node->right));
        TRY(relink(file, tree, node->right, &Node::left, firstPage, node->left));
        return std::string{};
    }
    std::string parentItems;
    PageOffset page = firstPage;
    // If 60 of 61 items fit, an inner node keeps 31 and passes on 30, which leaves room on both
    // sides; at the right edge it keeps 60 and passes on 1. The rest may itself need splitting,
    // hence the loop.
    for (std::size_t fit = itemsThatFit(*node); fit < node->size(); fit = itemsThatFit(*node)) {
        // Rising keys, the usual case, all arrive at the right edge: leave full pages behind there.
        const std::size_t kept = node->right == noPage ? fit : std::min(fit, (node->size() + 1) / 2);
        node->root = false;
        // The copy takes along the old right link, so the last page of the split ends up linked to
        // the former neighbour.
        auto rest = std::make_shared<Node>(*node);
        rest->items.erase(0, kept * node->itemSize());
        rest->left = page;
        node->items.resize(kept * node->itemSize());
        node->right = TRY(file.allocate());
        parentItems += node->itemInParent(page);
        file.put(page, node);
        page = node->right;
        node = std::move(rest);
    }
    file.put(page, node);
    // The right neighbour must point back to the last of the pages. The left one needs no change,
    // since the first part stays at firstPage.
    TRY(relink(file, tree, node->right, &Node::left, firstPage, page));
    return parentItems + node->itemInParent(page);
}

Result<> storeRoot(IndexFile& file, const Tree& tree, PageOffset page, std::shared_ptr<Node> node) {
    const PageOffset formerRoot = page;
    // A branch with a single child is superfluous, so the child becomes the root, and so on
    // downwards. A child that already carries the root mark is a sign of damage.
    while (!node->leaf && node->size() == 1) {
        page = node->child(0);
        node = TRY(file.node(tree, page));
        if (std::exchange(node->root, true))
            return file.damage(IndexTreeTexts::tr("the page at byte %1 is out of place").arg(page));
    }
    // The tree has lost its last entry. The page becomes an empty leaf without neighbours, even if
    // it was a branch.
    if (node->size() == 0) {
        file.put(page, std::make_shared<Node>(Node{tree.shape, true, true}));
        return {};
    }
    // Each round stores one level. One item for the parent means that the node fitted its page and
    // is the root; several mean a split, and a new branch above them is stored in the next round.
    while (true) {
        Node parent{tree.shape, false, true};
        parent.items = TRY(store(file, tree, page, node));
        if (parent.size() == 1)
            break;
        page = TRY(file.allocate());
        node = std::make_shared<Node>(std::move(parent));
    }
    if (page != formerRoot)
        file.setRoot(tree, page);
    return {};
}

/// Carries a change of the path's leaf upwards as far as it matters.
Result<> storePath(IndexFile& file, const Tree& tree, const std::vector<Place>& path) {
    for (std::size_t level = path.size() - 1; level > 0; --level) {
        const std::string items = TRY(store(file, tree, path[level].page, path[level].node));
        const Place& parent = path[level - 1];
        // The parent still describes this node correctly, so nothing further up changes. This is
        // so when the leaf was not split and its last entry stayed the same.
        if (items == parent.node->item(parent.position))
            return {};
        const std::size_t size = parent.node->itemSize();
        // The one item is replaced by none, one or several, depending on whether the child
        // vanished, changed its last entry or was split.
        parent.node->items.replace(parent.position * size, size, items);
    }
    return storeRoot(file, tree, path.front().page, path.front().node);
}

} // namespace

Result<> walk(IndexFile& file, const Tree& tree, std::string_view bound, Direction direction,
              const EntryVisitor& visit) {
    const Walk walk{file, tree, bound, direction, visit};
    TRY(walk.below(TRY(rootOf(file, tree))));
    return {};
}

// Visits all entries and checks more than an ordinary walk: branches must be linked as strictly as
// leaves, the nodes of a level must be all leaves or all branches, and only the node at the top
// may carry the root mark.
Result<> walkAndCheckLinks(IndexFile& file, const Tree& tree, const EntryVisitor& visit) {
    struct Seen {
        PageOffset page = noPage;
        PageOffset right = noPage;
        bool leaf = false;
    };
    std::map<int, Seen> lastOnLevel;
    const auto inspect = [&](const Place& place) -> Result<> {
        const Node& node = *place.node;
        // Before the first node of a level, before.page is noPage, so that node must have no left
        // neighbour.
        const Seen before = std::exchange(lastOnLevel[place.level], {place.page, node.right, node.leaf});
        const bool follows = before.page == noPage || (before.right == place.page && before.leaf == node.leaf);
        if (node.left != before.page || !follows || (node.right == noPage) != place.rightmost ||
            node.root != (place.level == 0))
            return file.damage(
                IndexTreeTexts::tr("the page at byte %1 is not linked to its neighbour").arg(place.page));
        return {};
    };
    const Walk walk{file, tree, {}, Direction::Forward, visit, inspect};
    TRY(walk.below(TRY(rootOf(file, tree))));
    return {};
}

// The entry must be complete, key and row number, since it is compared as a whole.
Result<bool> containsEntry(IndexFile& file, const Tree& tree, std::string_view entry) {
    return standsOn(TRY(pathTo(file, tree, entry)).back(), entry);
}

Result<> insertEntry(IndexFile& file, const Tree& tree, std::string_view entry) {
    const std::vector<Place> path = TRY(pathTo(file, tree, entry));
    const Place& leaf = path.back();
    // An entry includes its row number, so two rows with equal keys do not collide. Finding the
    // very same entry means that the tag does not match the table.
    if (standsOn(leaf, entry))
        return file.damage(IndexTreeTexts::tr("a tag holds row %1 too early").arg(rowOfEntry(entry)));
    // The position from lowerBound keeps the entries rising. The node may now be too large for its
    // page, which storePath resolves.
    leaf.node->items.insert(leaf.position * entry.size(), entry);
    return storePath(file, tree, path);
}

Result<> eraseEntry(IndexFile& file, const Tree& tree, std::string_view entry) {
    const std::vector<Place> path = TRY(pathTo(file, tree, entry));
    const Place& leaf = path.back();
    // The entry to remove must be there; its absence is reported as damage and not passed over,
    // and no node has been changed by then.
    if (!standsOn(leaf, entry))
        return file.damage(IndexTreeTexts::tr("a tag lacks row %1").arg(rowOfEntry(entry)));
    leaf.node->items.erase(leaf.position * entry.size(), entry.size());
    return storePath(file, tree, path);
}

} // namespace qn
