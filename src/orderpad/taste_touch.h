#pragma once

#include "orderpad/pad_host.h"
#include "sales/document.h"

namespace qn::orderpad {

class PadStore;

/// A touch of a taste button: the taste goes on the current line or comes off it, the line is priced again (a part
/// line prices its set meal's goods line), and the totals and displays follow. Gives the line's new taste memo,
/// by which the taste buttons are marked; without a current line no line changes.
Result<QString> touchTaste(PadStore& store, sales::Document& document, PadHost& host, const QString& tasteno);

/// The two-level pad's quantity total: each line's quantity rounded, but for discount, service and part lines.
Decimal twoLevelQuantity(const Runtime& runtime, const sales::Lines& lines);

} // namespace qn::orderpad
