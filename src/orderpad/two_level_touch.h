#pragma once

#include "orderpad/pad_host.h"
#include "sales/document.h"

namespace qn::orderpad {

/// The kinds of sale that an order's `sendtype` holds, as the family's programs store them.
inline const QString dineIn = "內用";
inline const QString takeAway = "外帶";
inline const QString delivered = "外送";

class PadStore;

/// What a goods button of the two-level pad carries from its row of `tsmenui`.
struct MenuItemButton {
    QString name;
    QString category; ///< `tsmno`
    std::int64_t goods = 0;
    bool asksQuantity = false; ///< `pimgmk`
};

/// The sort keys of the two-level pad's categories (`showmk` 1 of `tsmenu`) and of a category's goods (`tsmenui`).
/// The server's tables of the edition KWBASEV060, the product code of `_xprogram` from its third character, have no
/// `tindex` and `tiindex`: there the categories sort by code and the goods by name alone.
QStringList categoryOrder(const PadStore& store);
QStringList menuItemOrder(const PadStore& store);

/// A touch of a goods button of the two-level pad: the goods line at the item's price (the delivery price, the
/// member's price or rate, the promotion price in its window), a part line for each component of a set meal, and
/// the totals and displays. False when it ended early.
Result<bool> touchMenuItem(PadStore& store, sales::Document& document, PadHost& host, const MenuItemButton& button);

} // namespace qn::orderpad
