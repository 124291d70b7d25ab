#pragma once

#include "orderpad/order_totals.h"
#include "orderpad/pad_store.h"
#include "orderpad/table_map.h"
#include <functional>

namespace qn::sales {
class Document;
}

namespace qn::orderpad {

/// The fields that an open order's head keeps in `toutp` beside `tradeno` and `deskno`.
QString openOrderHeadFields();
/// `toutpi`: `tradeno` and the fields of an order line.
QString openOrderLineFields();

/// What the ordering screen showed when the order was sent: the invoice kind, the tax, and the pad whose rule gave
/// them. `toutp` keeps them in `invkind`, `tax` and `padkind` (0 the three-level pad, 1 the two-level pad), so that
/// the order reopens showing what was sent.
struct ShownFigures {
    QString invoiceKind;
    Decimal tax;
    Pad pad = Pad::ThreeLevel;
};

/// A table's open order as the ordering screen opened it.
struct OpenOrder {
    QString tradeno; ///< blank until the order is first sent
    int diners = 0;  ///< as last sent; 0 for a new order
    /// As last sent; none for a new order, or for one kept by an order table made without those fields.
    std::optional<ShownFigures> shown;
};

/// Opens `outp_v` and `opitem_v` in memory on the table's open order as it was last sent, or on a new one. The
/// counters never fall below the keys and groups of the lines that were kept.
Result<OpenOrder> openTableOrder(PadStore& store, const OrderRequest& request);

/// How sending an order seats its table, inside the send's transaction. Without one the table's own row of `tstable`
/// is seated (`seatTable`); the older area map keeps its tables in columns of one row an area.
using Seating = std::function<Result<>(PadStore& store, Decimal total, int diners)>;

/// Writes the order's head and every line, and seats the table with its diners and amount, all or nothing.
/// The head keeps what the screen showed, where the order table has the fields for it. Gives the order's number.
Result<QString> sendTableOrder(PadStore& store, const OrderRequest& request, const OpenOrder& order,
                               const sales::Document& document, int diners, Decimal total,
                               const ShownFigures& shown = {}, const Seating& seating = {});

} // namespace qn::orderpad
