#pragma once

#include "orderpad/pad_host.h"
#include "sales/document.h"

namespace qn::orderpad {

class PadStore;

/// A touch of a taste button: the taste goes on the current line or comes off it, the line is priced again (a part
/// line prices its set meal's goods line), and the totals and displays follow. Gives the line's new taste memo,
/// by which the taste buttons are marked; without a current line no line changes.
Result<QString> touchTaste(PadStore& store, sales::Document& document, PadHost& host, const QString& tasteno);

/// Who counts the two-level pad's quantity total. The goods touch rounds each quantity to the quantity decimals and
/// leaves out lines of the part kind; the taste touch rounds to whole numbers and leaves out names beginning with "-".
enum class QuantityCount { GoodsTouch, TasteTouch };
/// The quantity total, but for discount and service lines and parts.
Decimal twoLevelQuantity(const Runtime& runtime, const sales::Lines& lines, QuantityCount counter);

} // namespace qn::orderpad
