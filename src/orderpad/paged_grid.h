#pragma once

#include "platform/table/row.h"

#include <vector>

namespace qn::orderpad {

/// What a grid of N buttons shows of a list. With more than one page the last place goes to the pager, so a page
/// holds N - 1 rows, and a list of exactly N rows has two pages. N is at least 2.
struct GridPage {
    int pageCount = 0;
    int page = 1;
    std::vector<Row> rows;
    bool showsPager() const { return pageCount > 1; }
};

int pageCountOf(qsizetype rows, int size);

/// The first page, with the page count counted afresh.
GridPage firstPage(const std::vector<Row>& list, int size);

/// That page of the list, within the page count that the first page found.
GridPage pageAt(const std::vector<Row>& list, int size, int pageCount, int page);

enum class Turn { Back, Next };
/// One page back or on, within the page count that the first page found; at either end the same page again.
GridPage turned(const std::vector<Row>& list, int size, int pageCount, int page, Turn turn);

} // namespace qn::orderpad
