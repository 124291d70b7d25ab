#pragma once

#include "core/decimals.h"
#include "orderpad/pad_host.h"
#include "sales/document.h"

namespace qn {
class Runtime;
}

namespace qn::orderpad {

/// The three-level pad and the two-level pad show their totals and feed the displays by different settings.
enum class Pad { ThreeLevel, TwoLevel };

/// The words that mark part lines, the service charge and discount lines. The three-level pad always uses the
/// Chinese ones; the two-level pad takes the host's English words under the English switch.
struct LineWords {
    QString part = "附", service = "服務費", discount = "折";
};
LineWords lineWordsOf(const Runtime& runtime, Pad pad);

/// `stextbox5` of the three-level pad: each line's quantity rounded to a whole number, but for discount, removed,
/// service and part lines.
Decimal quantityTotal(const sales::Lines& lines);

/// The invoice kind on which `ordertotals` adds tax: "三聯", and for the two-level pad under the English switch
/// "Plus_tax". Under any other kind the tax box keeps its value.
QString taxedInvoiceKind(const Runtime& runtime, Pad pad);

/// `ordertotals`: amount, discount, tax and total of the lines; the line count and the quantity total when `count`.
OrderFigures ordertotals(Runtime& runtime, Pad pad, const sales::Document& document, PadHost& host, bool count);

/// `orderdisplays`: the line and the total on the pole display, the 8-digit display or the second screen.
/// `itemCount` is what the profile sends to the second screen.
void orderdisplays(Runtime& runtime, Pad pad, const Row& line, const OrderFigures& figures, Decimal itemCount,
                   PadHost& host);

/// The pole display's lines of the three-level pad, by its layout '0' to '2'; none for any other layout.
QStringList padPoleLines(const QString& name, Decimal quantity, Decimal amount, Decimal total, QChar layout, int width,
                         const Decimals& decimals);

} // namespace qn::orderpad
