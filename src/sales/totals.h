#pragma once

#include "core/decimals.h"
#include "sales/document.h"

namespace qn::sales {

class Catalogue;

/// Percent, where a document's own rate is not used.
inline constexpr int standardTaxRate = 5;
/// The invoice kind on which tax comes on top of the amount, and its English name.
inline const QString taxedInvoiceKind = "三聯";
inline const QString taxedInvoiceKindInEnglish = "Plus_tax";
/// The kind of a two-part invoice, whose amounts hold their tax.
inline const QString twoPartInvoiceKind = "二聯";

/// `percent` of a price or an amount, rounded.
Decimal percentOf(Decimal whole, Decimal percent, int places);

Decimal sumOf(const Lines& lines, const std::function<Decimal(const Row&)>& termOf);
/// The sum of the products of two fields, each product rounded.
Decimal sumOfProducts(const Lines& lines, const QString& first, const QString& second, int places);
/// `tradeqty` times `saleprice`, rounded.
Decimal amountOf(const Row& line, const Decimals& decimals);
/// The sum of the lines' rounded amounts.
Decimal amountOf(const Lines& lines, const Decimals& decimals);

struct TaxBase {
    Decimal taxable;   ///< the head's `taxamount`
    Decimal zeroRated; ///< the head's `taxamount0`

    Decimal tax(Decimal percent, const Decimals& decimals) const {
        return percentOf(taxable - zeroRated, percent, decimals.amount);
    }
};

/// The columns of the goods that `taxBaseByGoods` reads.
inline const QStringList taxMarks{"notaxmk", "staxmk", "stax", "shmark", "zmark"};
/// By the tax marks of each line's goods. A line whose goods is not there is taxable.
Result<TaxBase> taxBaseByGoods(const Lines& lines, Catalogue& catalogue, const Decimals& decimals);

} // namespace qn::sales
