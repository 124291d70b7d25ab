/*
 * Finds lines and columns among texts that are placed freely. `textLinesOf` groups one page's
 * texts by height, while `Columns` gathers its edges from the whole document, so that `cellsOf`
 * lines up alike on each page. Lines and cells point to the document's items, which must outlive
 * them.
 */
#include "platform/report/writers/text_grid.h"

#include <algorithm>
#include <set>

namespace qn::report {

std::vector<TextLine> textLinesOf(const Page& page) {
    TextLine texts;
    for (const Item& item : page)
        if (item.isText())
            texts.push_back(&item);
    std::ranges::stable_sort(texts, {}, [](const Item* item) { return item->place.top(); });

    std::vector<TextLine> lines;
    double middle = 0;
    for (const Item* item : texts) {
        // A text joins the line if it begins above the highest middle in it. After texts from 10
        // to 30 and from 11 to 15 that middle is 13, so a text at 16 starts a new line although
        // the tall one reaches beyond it.
        if (lines.empty() || item->place.top() >= middle) {
            lines.emplace_back();
            middle = item->place.center().y();
        }
        lines.back().push_back(item);
        middle = std::min(middle, item->place.center().y());
    }
    for (TextLine& line : lines)
        std::ranges::stable_sort(line, {}, [](const Item* item) { return item->place.left(); });
    return lines;
}

Columns::Columns(const Document& document) {
    std::set<int> details;
    std::set<int> others;
    double right = 0;
    for (const Page& page : document.pages) {
        for (const Item& item : page) {
            if (!item.isText())
                continue;
            (item.band == BandKind::Detail ? details : others).insert(qRound(item.place.left()));
            right = std::max(right, item.place.right());
        }
    }
    // Left edges are rounded to whole millimetres, so 19.9 and 20.1 make one column. Without
    // detail texts the other bands give the edges.
    const std::set<int>& lefts = details.empty() ? others : details;
    edges_.assign(lefts.begin(), lefts.end());
    // Closes the last column, and keeps `edges_` from being empty.
    edges_.push_back(right);
}

double Columns::width(int column) const {
    const double digit = Style{}.size * millimetresPerPoint / 2;
    return std::max(edges_[column + 1] - edges_[column], 0.0) / digit;
}

int Columns::nearestEdge(double position) const {
    const auto nearest = std::ranges::min_element(edges_, {}, [&](double edge) { return std::abs(edge - position); });
    return static_cast<int>(nearest - edges_.begin());
}

std::vector<Cell> Columns::cellsOf(const TextLine& line) const {
    std::vector<Cell> cells;
    for (const Item* item : line) {
        // With edges 10, 30, 60 and 100, a text from 31 to 58 takes column 1 and one from 10 to 60
        // takes columns 0 and 1. A text whose column is already begun moves one further, even past
        // `count()`, and the cell before it is cut short.
        int first = std::min(nearestEdge(item->place.left()), count() - 1);
        if (!cells.empty()) {
            first = std::max(first, cells.back().first + 1);
            cells.back().last = std::min(cells.back().last, first - 1);
        }
        cells.push_back({item, first, std::max(nearestEdge(item->place.right()) - 1, first)});
    }
    return cells;
}

} // namespace qn::report
