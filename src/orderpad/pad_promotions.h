#pragma once

#include "sales/document.h"

#include <optional>

namespace qn::orderpad {

class PadHost;
class PadStore;

/// The goods line that the promotions work on.
struct PromotedGoods {
    QString menu; ///< 10 characters
    std::int64_t goods = 0;
    QString name;
    sales::LineKey line = 0;
    std::int64_t group = 0;
};

struct PromotionOutcome {
    Decimal lineNumber;          ///< past the promotion lines
    std::optional<QString> stop; ///< the message when a timed window stops the goods
};

/// The five promotion kinds of the three-level pad, each by its switch, in their order.
Result<PromotionOutcome> runPromotions(PadStore& store, sales::Document& document, PadHost& host,
                                       const PromotedGoods& goods, Decimal lineNumber);

} // namespace qn::orderpad
