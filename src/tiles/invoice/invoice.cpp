/*
 * Adds one unit of a touched goods to an invoice at its list price, then recounts the invoice and
 * fills the host's boxes. touchInvoice turns the goods number into a key and begins the Touch, and
 * enter does the rest. Amounts and tax are taken from the document's lines after the new one is
 * in, so the order of adding, counting and showing matters.
 */
#include "tiles/invoice/invoice.h"

#include "core/runtime.h"
#include "core/utilities/formatting.h"
#include "platform/base/text.h"
#include "sales/totals.h"
#include "tiles/touch.h"

namespace qn::tiles {

using namespace sales;

namespace {

Result<> enter(Touch& touch, const InvoiceProfile& profile, const QString& key) {
    const Settings& settings = touch.settings();
    Document& document = touch.document;
    const bool foreign = settings.isOn(profile.foreignCurrency);
    TRY(document.requireHead({"imaxno", "curtype", "exrate", "taxrate", "recptype", "taxamount", "taxamount0"}));
    TRY(document.requireLines(QStringList{"line_no", "goodno", "tradeqty", "saleprice", "amount", "pkno", "stax"} +
                              (foreign ? QStringList{"oprice", "oamount"} : QStringList{})));
    const Decimal nextLine = TRY(document.nextLineNumber());
    const Row& head = document.head();
    const QString currency = trim(head["curtype"].text()).isEmpty() ? QString{"NTD"} : trim(head["curtype"].text());
    // A missing rate counts as 1, which also keeps the conversion below from dividing by 0.
    const Decimal rate = head["exrate"].number().isZero() ? Decimal{1} : head["exrate"].number();

    const QString goodno = TRY(resolvedGoodno(touch.catalogue, key));
    const std::optional<Row> goods =
        TRY(touch.catalogue.goods(goodno, QStringList{"goodno", "goodname", "listprice"} + taxMarks));
    std::optional<LineKey> added;
    if (goods) {
        const Decimal price = (*goods)["listprice"].number();
        Changes line{{"line_no", nextLine}, {"goodno", goodno}, {"tradeqty", 1},
                     {"saleprice", price},  {"amount", price},  {"stax", (*goods)["stax"].number()}};
        if (foreign) {
            // With conversion on, a list price of 300 at a rate of 30 gives 10; with it off, the
            // list price is taken to be in the currency already.
            const Decimal inCurrency =
                settings.isOn(profile.converted) ? price.dividedBy(rate, touch.decimals.foreignPrice) : price;
            line.insert(line.end(), {{"oprice", inCurrency}, {"oamount", inCurrency}});
        }
        added = TRY(document.add(line));
    } else {
        touch.say(notFound);
    }

    // Runs after a miss too, so the boxes are refreshed even when no line was added.
    const Lines lines = TRY(document.lines());
    const Decimal amount = amountOf(lines, touch.decimals);
    touch.host.setBox(Box::getkey6, amount);
    if (foreign) {
        const Decimal total = sumOfProducts(lines, "tradeqty", "oprice", touch.decimals.foreignAmount);
        touch.host.setBox(Box::getkey8, total);
        touch.host.setBox(Box::stextbox2, currency + "$ " + trim(getcomma(total, 14, touch.decimals.foreignAmount)));
    }
    const bool perGoods = settings.is(profile.perGoodsTax, '!');
    // Without tax by goods, the whole amount is taxable and nothing is zero-rated.
    const TaxBase base = perGoods ? TRY(taxBaseByGoods(lines, touch.catalogue, touch.decimals)) : TaxBase{amount, {}};
    TRY(document.setHead({{"taxamount", base.taxable}, {"taxamount0", base.zeroRated}}));
    // Starts from the tax already in the box, which therefore stands unless the invoice is of the
    // taxed kind.
    Decimal tax = touch.host.box(Box::getkey7).number();
    if (trim(touch.host.box(Box::getkey11).toString()) == taxedKind) {
        // A recptype other than 1 makes the tax 0. At 1, an amount of 300 and a taxrate of 5 give
        // 15, and stextbox3 then shows 315.
        const Decimal percent =
            document.head()["recptype"].integer() == 1 ? document.head()["taxrate"].number() : Decimal{};
        tax = perGoods ? base.tax(percent, touch.decimals) : percentOf(amount, percent, touch.decimals.amount);
    }

    // After a miss there is no key, and the last line becomes the one that the display shows.
    TRY(document.goToOrLast(added));
    const Row& line = document.current();
    touch.host.setBox(Box::getkey7, tax);
    touch.host.setBox(Box::stextbox3, tax + amount);
    touch.host.redraw(Redraw::grid);
    if (settings.isOn(profile.displayOn)) {
        const QString name = TRY(touch.catalogue.goodsName(trimRight(line["goodno"].text())));
        show(touch, displayModel(settings.at(profile.displayModel), settings.at(profile.digitValue)),
             {name, line["tradeqty"].number(), line["saleprice"].number(), tax + amount, touch.decimals});
    }
    return {};
}

} // namespace

Result<> touchInvoice(Runtime& runtime, Host& host, const QString& pgoodno, const InvoiceProfile& profile) {
    const QString key = goodsKey(pgoodno);
    if (key.isEmpty())
        return {};
    Touch touch = TRY(Touch::begin(runtime, host, host.formSet().psqlquery));
    return enter(touch, profile, key);
}

} // namespace qn::tiles
