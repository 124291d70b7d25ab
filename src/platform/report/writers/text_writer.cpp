/*
 * Writes the document as UTF-8 text whose columns are kept by spaces. `writeText` goes through the
 * pages twice: `measure` widens the columns until each text has room, and only then can `aligned`
 * set the lines, by widths that hold for the whole document. A form feed parts the pages.
 */
#include "platform/base/text.h"
#include "platform/report/writers/text_grid.h"
#include "platform/report/writers/writers.h"

#include <numeric>

namespace qn::report {
namespace {

constexpr int gap = 1;

/// For each column, the characters that it takes with its gap.
using Widths = std::vector<int>;

// Only the gap after the last column is taken off: a cell over columns of 10 and 8 has room for
// 17. `widths` must already reach `cell.last`.
int roomOf(const Cell& cell, const Widths& widths) {
    return std::accumulate(widths.begin() + cell.first, widths.begin() + cell.last + 1, -gap);
}

/// As on paper, and wider where a text needs it.
Widths measure(const Document& document, const Columns& columns, const Progress& progress) {
    Widths widths;
    for (int column = 0; column < columns.count(); ++column)
        widths.push_back(qRound(columns.width(column)));
    for (const Page& page : document.pages) {
        progress();
        for (const TextLine& line : textLinesOf(page)) {
            for (const Cell& cell : columns.cellsOf(line)) {
                // A line can have cells beyond the columns, and these start at width 0. Their room
                // is then -1, so a text of 5 makes the column 6 wide, gap included.
                widths.resize(std::max<std::size_t>(widths.size(), cell.last + 1));
                // Only the cell's last column grows, and none shrinks, so texts measured earlier
                // still fit.
                widths[cell.last] += std::max(cp950::width(cell.item->text) - roomOf(cell, widths), 0);
            }
        }
    }
    return widths;
}

QString aligned(const std::vector<Cell>& cells, const Widths& widths) {
    QString line;
    int written = 0;
    for (const Cell& cell : cells) {
        const int width = cp950::width(cell.item->text);
        const int spare = roomOf(cell, widths) - width;
        const Align align = cell.item->style.align;
        // Counted from the start of the line. In a cell that begins at 12 with room for 9, a text
        // of 4 starts at 12, 14 or 17 for left, centre and right. `measure` has seen to it that
        // `spare` is not negative, so `start` does not fall behind `written`.
        const int start =
            std::accumulate(widths.begin(), widths.begin() + cell.first, 0) + (align == Align::Left     ? 0
                                                                               : align == Align::Centre ? spare / 2
                                                                                                        : spare);
        line += QString{start - written, u' '} + cell.item->text;
        written = start + width;
    }
    return trimRight(line.replace(u'\n', u' '));
}

} // namespace

Result<> writeText(const Document& document, FileReplacement& file, const Progress& progress) {
    const Columns columns{document};
    const Widths widths = measure(document, columns, progress);
    // The byte order mark tells editors that the text is UTF-8.
    TRY(file.append("\uFEFF"));
    for (const Page& page : document.pages) {
        progress();
        QString text = &page == &document.pages.front() ? "" : "\f\r\n";
        for (const TextLine& line : textLinesOf(page))
            text += aligned(columns.cellsOf(line), widths) + "\r\n";
        TRY(file.append(viewOf(text.toUtf8())));
    }
    return {};
}

} // namespace qn::report
