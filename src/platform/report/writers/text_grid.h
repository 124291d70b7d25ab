#pragma once

#include "platform/report/document.h"

// For the formats that have lines and columns in place of positions.
namespace qn::report {

/// Texts that stand side by side, from the left.
using TextLine = std::vector<const Item*>;
/// From the top.
std::vector<TextLine> textLinesOf(const Page& page);

struct Cell {
    const Item* item;
    int first;
    int last;
};

/// A column begins at each text of the detail band, so that the data lies one value to a cell. The texts of the other
/// bands take the columns that they stand over.
class Columns {
public:
    explicit Columns(const Document& document);

    /// A line with more texts than this has cells beyond them.
    int count() const { return static_cast<int>(edges_.size()) - 1; }
    /// In digits of the ordinary font.
    double width(int column) const;
    /// A cell for each text; none overlap.
    std::vector<Cell> cellsOf(const TextLine& line) const;

private:
    int nearestEdge(double position) const;

    std::vector<double> edges_;
};

} // namespace qn::report
