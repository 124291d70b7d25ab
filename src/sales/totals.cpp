/*
 * Adds up a sale's lines. `sumOf` drives the plain totals, while `taxBaseByGoods` looks up the
 * goods of each line and splits the amounts by their tax marks.
 */
#include "sales/totals.h"

#include "sales/catalogue.h"

namespace qn::sales {

Decimal percentOf(Decimal whole, Decimal percent, int places) {
    // 15 percent of 19.99 at two places is 19.99 * 0.15 = 2.9985, hence 3.00.
    return (whole * percent.shifted(-2)).rounded(places);
}

Decimal sumOf(const Lines& lines, const std::function<Decimal(const Row&)>& termOf) {
    Decimal sum;
    for (const Row& line : lines)
        sum += termOf(line);
    return sum;
}

Decimal sumOfProducts(const Lines& lines, const QString& first, const QString& second, int places) {
    // Three products of 0.4 at 0 places sum to 0, not 1, because each is rounded first.
    return sumOf(lines,
                 [&](const Row& line) { return (line[first].number() * line[second].number()).rounded(places); });
}

Decimal amountOf(const Row& line, const Decimals& decimals) {
    return (line["tradeqty"].number() * line["saleprice"].number()).rounded(decimals.amount);
}

Decimal amountOf(const Lines& lines, const Decimals& decimals) {
    return sumOfProducts(lines, "tradeqty", "saleprice", decimals.amount);
}

Result<TaxBase> taxBaseByGoods(const Lines& lines, Catalogue& catalogue, const Decimals& decimals) {
    TaxBase base;
    std::map<QString, Row> known;
    for (const Row& line : lines) {
        // Each `goodno` is looked up once. One that is not found stays in the map as an empty row,
        // so it is not asked for again.
        const auto [entry, isNew] = known.try_emplace(line["goodno"].text());
        if (isNew)
            entry->second = TRY(catalogue.goods(entry->first, taxMarks)).value_or(Row{});
        const Row& goods = entry->second;

        if (goods["notaxmk"].integer() == 0)
            base.taxable += amountOf(line, decimals);
        if (goods["staxmk"].integer() == 1 && goods["shmark"].integer() == 0)
            base.taxable -= (line["tradeqty"].number() * goods["stax"].number()).rounded(decimals.amount);
        // Such a line is in `taxable` too unless `notaxmk` is set, which is why `tax` subtracts
        // it: 100 ordinary and 50 zero-rated give 150 less 50.
        if (goods["zmark"].integer() == 1)
            base.zeroRated += amountOf(line, decimals);
    }
    return base;
}

} // namespace qn::sales
