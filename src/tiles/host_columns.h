#pragma once

namespace qn::tiles {

/// The columns of a host's tables that the tiles read, beside those of the company's own tables.
extern const char* const goodsColumns;
extern const char* const customerColumns;
extern const char* const promotionColumns;
/// Of the open sale's head and lines.
extern const char* const headColumns;
extern const char* const lineColumns;
extern const char* const rentalLineColumns;

} // namespace qn::tiles
