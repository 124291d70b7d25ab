#pragma once

#include "orderpad/pad_host.h"
#include "sales/document.h"

namespace qn::orderpad {

class PadStore;

/// What a goods button of the three-level pad carries from its row of `tsmmg`.
struct GoodsButton {
    QString goodno, name;
    Decimal price; ///< the goods master's list price, or else the menu's
    QString menu;  ///< `tsmno`
    std::int64_t kind = 0, goods = 0;
};

/// A touch of a goods button: the goods line with its size, seasonings, set-meal parts and customer discount, the
/// promotions, the totals and the displays. False when it ended early; a failure names what failed.
Result<bool> touchGoods(PadStore& store, sales::Document& document, PadHost& host, const GoodsButton& button,
                        const QString& customer);

} // namespace qn::orderpad
