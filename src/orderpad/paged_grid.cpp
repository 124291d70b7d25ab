/*
 * Cuts a list into pages for a grid in which the pager takes one place as soon as there is a
 * second page. `firstPage` counts the pages, and the caller hands that count back to `pageAt` and
 * `turned`. Positions past the end of the list give fewer rows or none.
 */
#include "orderpad/paged_grid.h"

#include <algorithm>

namespace qn::orderpad {
namespace {

std::vector<Row> slice(const std::vector<Row>& list, qsizetype from, qsizetype count) {
    from = std::clamp<qsizetype>(from, 0, std::ssize(list));
    const qsizetype to = std::clamp<qsizetype>(from + count, from, std::ssize(list));
    return {list.begin() + from, list.begin() + to};
}

} // namespace

int pageCountOf(qsizetype rows, int size) {
    // With size 10 a page holds 9 rows: 9 rows make (9 + 8) / 9 = 1 page, 10 rows make 2, and an
    // empty list makes 0.
    const qsizetype perPage = std::max(size - 1, 1);
    return static_cast<int>((rows + perPage - 1) / perPage);
}

GridPage firstPage(const std::vector<Row>& list, int size) {
    GridPage page;
    page.pageCount = pageCountOf(std::ssize(list), size);
    page.rows = slice(list, 0, page.pageCount > 1 ? size - 1 : size);
    return page;
}

GridPage pageAt(const std::vector<Row>& list, int size, int pageCount, int page) {
    if (pageCount <= 1)
        return firstPage(list, size);
    page = std::clamp(page, 1, pageCount);
    const int perPage = std::max(size - 1, 1);
    return {pageCount, page, slice(list, qsizetype{perPage} * (page - 1), perPage)};
}

GridPage turned(const std::vector<Row>& list, int size, int pageCount, int page, Turn turn) {
    if (turn == Turn::Back && page > 1)
        --page;
    else if (turn == Turn::Next && page < pageCount)
        ++page;
    // An empty list has a page count of 0, yet the page number stays at least 1.
    page = std::max(page, 1);
    const int perPage = std::max(size - 1, 1);
    return {pageCount, page, slice(list, qsizetype{perPage} * (page - 1), perPage)};
}

} // namespace qn::orderpad
