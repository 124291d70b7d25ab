/*
 * Adds one rental line for the touched goods to the host's rental document, then works out count,
 * quantity, amount and tax over its lines and shows them. touchRental opens the Touch on the
 * rental tables, and rent does the rest in one pass. Goods that are not found bring a message, but
 * the totals and the display are still refreshed.
 */
#include "tiles/rental/rental.h"

#include "core/runtime.h"
#include "platform/base/text.h"
#include "sales/totals.h"
#include "tiles/touch.h"

namespace qn::tiles {

using namespace sales;

namespace {

Result<> rent(Touch& touch, const RentalProfile& profile, const QString& key) {
    const Settings& settings = touch.settings();
    Document& document = touch.document;
    TRY(document.requireHead({"imaxno", "taxamount"}));
    TRY(document.requireLines({"line_no", "goodno", "rentqty", "tradeqty", "saleprice", "pkno", "unitp"}));
    const Decimal nextLine = TRY(document.nextLineNumber());
    const Customer customer = TRY(customerOf(touch.catalogue, touch.host.box(Box::fgetkey2).toString()));
    const QString goodno = TRY(resolvedGoodno(touch.catalogue, key));
    const std::optional<Row> goods = TRY(touch.catalogue.goods(
        goodno, QStringList{"goodno", "goodname", "listprice", "unitp"} + numbered("listprice", 5)));
    std::optional<LineKey> added;
    if (goods) {
        const Row& row = *goods;
        // Level 3 picks listprice3; a level outside 1 to 5 falls back to listprice. The bounds
        // match the five numbered prices asked for above, so no price field is used that was not
        // read.
        const bool byLevel = !settings.is(profile.levelPrices, '0') && customer.level >= 1 && customer.level <= 5;
        const Decimal price = row[byLevel ? "listprice" + QString::number(customer.level) : "listprice"].number();
        added = TRY(document.add({{"line_no", nextLine},
                                  {"goodno", goodno},
                                  {"rentqty", 1},
                                  {"tradeqty", 1},
                                  {"saleprice", price},
                                  {"unitp", trimRight(row["unitp"].text())}}));
    } else {
        touch.say(notFound);
    }

    const Lines lines = TRY(document.lines());
    // The amount rests on rentqty and not on tradeqty: lines of 1 at 100 and 2 at 50 give 200.
    const Decimal amount = sumOfProducts(lines, "rentqty", "saleprice", touch.decimals.amount);
    touch.host.setBox(Box::stextbox8, static_cast<std::int64_t>(lines.size()));
    touch.host.setBox(Box::stextbox9, sumOf(lines, [](const Row& line) {
                                          return line["rentqty"].number();
                                      }).rounded(touch.decimals.quantity));
    touch.host.setBox(Box::getkey6, amount);
    TRY(document.setHead({{"taxamount", amount}}));
    const bool taxed = trim(touch.host.box(Box::getkey11).toString()) == taxedInvoiceKind;
    // For a kind of invoice other than the taxed one, the tax already standing in getkey7 is kept
    // and not worked out again.
    const Decimal tax =
        taxed ? percentOf(amount, standardTaxRate, touch.decimals.amount) : touch.host.box(Box::getkey7).number();
    // added is empty when the goods were not found; Untouched::LastLine covers that case.
    const Shown shown = TRY(showCurrent(touch, added, tax, amount, Untouched::LastLine, Redraw::grid, "rentqty"));
    if (settings.isOn(profile.displayOn))
        show(touch, displayModel(settings.at(profile.displayModel), settings.at(profile.digitValue)), shown);
    if (settings.isOn(profile.endClick))
        touch.host.click(Click::shape9);
    return {};
}

} // namespace

Result<> touchRental(Runtime& runtime, Host& host, const QString& pgoodno, const RentalProfile& profile) {
    const QString key = goodsKey(pgoodno);
    if (key.isEmpty())
        return {};
    // A named object, since rent takes the Touch by reference and changes its document.
    Touch touch = TRY(Touch::begin(runtime, host, false, "rent_v", "rentitem_v"));
    return rent(touch, profile, key);
}

} // namespace qn::tiles
