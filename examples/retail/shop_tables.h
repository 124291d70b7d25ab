#pragma once

#include "platform/base/result.h"

namespace qn {
class Runtime;
}

namespace qn::retail {

/// The columns of a host's tables that the tiles read, beside those of the company's own tables.
extern const char* const goodsColumns;
extern const char* const customerColumns;
extern const char* const promotionColumns;
/// Of the open sale's head and lines.
extern const char* const headColumns;
extern const char* const lineColumns;
extern const char* const rentalLineColumns;

/// The folder of the shop's own tables, made with its sample goods when it is not there. It lies before the company's
/// data on the search path while the screen is open, so that `goods` is the shop's.
Result<QString> shopFolder(Runtime& runtime);

} // namespace qn::retail
