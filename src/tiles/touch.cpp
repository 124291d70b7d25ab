/*
 * Supplies the steps a tile's touch is built from: opening the document, finding customer and
 * goods, pricing, offering an add-on, and bringing totals, tax and displays up to date. The steps
 * share the `Touch`, whose document keeps a current line, and some pass values through the host's
 * boxes. `countLines` must therefore run before `taxOf`, which takes the amount from `getkey6`,
 * and `showCurrent` comes after both because it needs their results. Errors travel up through
 * `TRY`, so a failing step leaves the later ones undone.
 */
#include "tiles/touch.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "platform/base/dates.h"
#include "platform/base/text.h"
#include "sales/promotions.h"
#include "sales/totals.h"

namespace qn::tiles {

using namespace sales;

// The document is opened first, and a failure there gives no `Touch` at all. Runtime and host are
// kept as references and must outlive it; the decimals are read once and hold for the whole touch.
Result<Touch> Touch::begin(Runtime& runtime, Host& host, bool onServer, const QString& headAlias,
                           const QString& linesAlias) {
    Document document = TRY(Document::open(runtime, headAlias, linesAlias));
    return Touch{runtime, host, std::move(document), Catalogue{runtime, onServer}, decimalsOf(runtime.settings())};
}

const Settings& Touch::settings() const {
    return runtime.settings();
}

void Touch::say(const QString& message) const {
    msgbox(runtime, message);
}

void Touch::say(const Said& message) const {
    msgbox(runtime, message.chinese, message.english);
}

QString goodsKey(const QString& pgoodno) {
    return trim(pgoodno);
}

// The fields in `more` are fetched into `row` for the caller's own use. `priceByRule` also reads
// `discrate` from that row, so it must stay among the fields.
Result<Customer> customerOf(Catalogue& catalogue, const QString& ctmno, const QStringList& more) {
    Customer customer;
    const std::optional<Row> found =
        TRY(catalogue.first(table::ctm, {{"ctmno", trim(ctmno)}}, QStringList{"outside", "discrate"} + more));
    if (found) {
        customer.level = static_cast<int>((*found)["outside"].integer());
        customer.discount = discountOf(*found);
        customer.row = *found;
    }
    return customer;
}

// A rate of 85 gives 0.85.
Decimal discountOf(const Row& row) {
    const Decimal rate = row["discrate"].number();
    return rate.isZero() ? Decimal{1} : rate.shifted(-2);
}

// With five levels, level 6 or -1 gives 0, and the caller has to choose a fallback.
Decimal levelPrice(const Row& goods, int level, int levels) {
    if (level == 0)
        return goods["listprice"].number();
    return level > 0 && level <= levels ? goods["listprice" + QString::number(level)].number() : Decimal{};
}

// An unknown key comes back unchanged, so the caller's own goods lookup is what reports that
// nothing was found.
Result<QString> resolvedGoodno(Catalogue& catalogue, const QString& key) {
    const std::optional<Row> found = TRY(catalogue.goodsOrBarCode(key, {"goodno"}));
    return found ? trimRight((*found)["goodno"].text()) : key;
}

Result<bool> isStoppedFromSale(Touch& touch, const QString& goodno) {
    const std::optional<Row> stop =
        TRY(touch.catalogue.first({"endsales"}, {{"goodno", goodno}}, {"gmark", "besdate", "eesdate"}));
    // Only a row with `gmark` 0 stops the sale.
    if (!stop || (*stop)["gmark"].integer() != 0)
        return false;
    const QDate today = touch.runtime.today();
    const QDate first = (*stop)["besdate"].date(), last = (*stop)["eesdate"].date();
    // Both end dates belong to the period: from the 1st to the 5th, the goods is stopped on the
    // 5th and sold again on the 6th.
    if (today < first || today > last)
        return false;
    const DateForm form = touch.runtime.dateForm();
    touch.say(touch.runtime.text("S 此商品目前於" + formatDate(first, form) + "~" + formatDate(last, form) +
                                     "停賣狀態,請選擇其它商品",
                                 "S These goods are not sold from " + formatDate(first, form) + " to " +
                                     formatDate(last, form) + "; choose other goods"));
    return true;
}

Decimal breakPrice(const Row& breaks, Decimal quantity, Decimal listPrice) {
    const auto limit = [&](int i) { return breaks["maxqty" + QString::number(i)].number(); };
    const auto price = [&](int i) { return breaks["mprice" + QString::number(i)].number(); };
    // A limit of 0 is an unused slot. With limits 10 and 50 at prices 9 and 8, a quantity of 10
    // gives 9 and 11 gives 8.
    for (int i = 1; i <= 10; ++i)
        if (!limit(i).isZero() && limit(i) >= quantity)
            return price(i);
    // Reached when the quantity is above every limit in use. In the same example 60 gives 8, from
    // the highest-numbered slot in use.
    for (int i = 10; i >= 1; --i)
        if (!limit(i).isZero() && limit(i) < quantity)
            return price(i);
    return listPrice;
}

// The goods' own line must already be in the document, as its quantity counts towards the offer.
// The dialog comes before any change, so declining it leaves the lines unmarked and gives no key.
Result<std::optional<LineKey>> offerAddOn(Touch& touch, const QString& goodno, const Row& promotion,
                                          const Row& addOnGoods, bool withAmount) {
    Document& document = touch.document;
    const auto isOfGoods = [&](const Row& line) { return trimRight(line["goodno"].text()) == goodno; };
    const Decimal bought = qualifyingQuantity(TRY(document.lines()), isOfGoods, touch.decimals);
    if (!isEarned(promotion, bought))
        return std::nullopt;
    const Decimal maximum = maxAddOnQuantity(promotion, bought);
    if (maximum <= 0)
        return std::nullopt;
    const QString addOnGoodno = trimRight(promotion["goodno2"].text());
    const AddOnChoice choice = touch.host.getitemg(
        {TRY(touch.catalogue.goodsName(goodno)), addOnGoodno, trimRight(addOnGoods["goodname"].text()),
         addOnGoods["cost"].number(), addOnGoods["listprice"].number(), maximum});
    if (!choice.confirmed || choice.quantity <= 0)
        return std::nullopt;
    // With a maximum of 2, an answer of 5 becomes 2.
    const Decimal quantity = choice.quantity > maximum ? maximum : choice.quantity;

    // The key is taken before the lines are marked, so a failure here does not use up their
    // quantity.
    const LineKey key = TRY(document.takeKey());
    // A part's `gnote15` holds its quantity for each unit of its goods.
    TRY(document.changeEach([&](const Row& line) -> Changes {
        return isOfGoods(line) && !isAttached(line) ? Changes{{"gnote15", usedUp}} : Changes{};
    }));
    const Lines lines = TRY(document.lines());
    const Decimal price = addOnPrice(promotion, addOnGoods["listprice"].number(), touch.decimals);
    Changes line{{"line_no", lines.back()["line_no"].number() + 1},
                 {"goodno", addOnGoodno},
                 {"tradeqty", quantity},
                 {"saleprice", price},
                 {"saleprice2", price},
                 {"cost", addOnGoods["cost"].number()},
                 {"okind", kind::promotion},
                 {"gnote15", usedUp},
                 {"pkno", key}};
    // Callers that total by `gamount` need it on this line too, or the add-on would be missing
    // from their sum.
    if (withAmount)
        line.push_back({"gamount", (quantity * price).rounded(touch.decimals.amount)});
    TRY(document.append(line));
    return key;
}

// Gives the price and whether it is preset. Under rule '2' a level price of 200 with a goods
// `discrate` of 90 gives 180, preset. Rates of 0 and 100 both mean full price and do not make it
// preset.
RulePrice priceByRule(QChar rule, const Row& goods, const Customer& customer, int levels, int places) {
    const Decimal level = levelPrice(goods, customer.level, levels);
    const Decimal goodsRate = goods["discrate"].number();
    const Decimal customerRate = customer.row["discrate"].number();
    const auto isDiscount = [](Decimal rate) { return !rate.isZero() && rate != Decimal{100}; };
    switch (rule.unicode()) {
    case u'1':
        // A level whose price is 0 is not preset, so a caller that falls back to the list price
        // keeps its promotions.
        return {level, customer.level != 0 && !level.isZero()};
    case u'2':
        return {(level * discountOf(goods)).rounded(places), isDiscount(goodsRate)};
    case u'3':
        return {(level * customer.discount).rounded(places), isDiscount(customerRate)};
    default:
        return {goods["listprice"].number()};
    }
}

// `counts` limits the quantity only; the number of lines and the amount take in the whole
// document. Each line's amount is rounded before it is added, so the total agrees with the rounded
// line amounts.
Result<Counted> countLines(Touch& touch, const std::function<bool(const Row&)>& counts, const QString& amountField) {
    Counted counted{TRY(touch.document.lines())};
    for (const Row& line : counted.lines) {
        counted.amount += amountField.isEmpty() ? amountOf(line, touch.decimals)
                                                : line[amountField].number().rounded(touch.decimals.amount);
        if (!counts || counts(line))
            counted.quantity += line["tradeqty"].number();
    }
    counted.quantity = counted.quantity.rounded(touch.decimals.quantity);
    Host& host = touch.host;
    host.setBox(Box::stextbox8, static_cast<std::int64_t>(counted.lines.size()));
    host.setBox(Box::stextbox9, counted.quantity);
    host.setBox(Box::getkey6, counted.amount);
    return counted;
}

// Relies on `getkey6` as filled by `countLines`. The head's tax amounts are written before the
// kind is tested, so they are kept up to date for untaxed documents as well.
Result<Decimal> taxOf(Touch& touch, const Counted& counted, const TaxRule& rule) {
    const QString kind = trim(touch.host.box(Box::getkey11).toString());
    const Decimal amount = touch.host.box(Box::getkey6).number();
    TaxBase base{amount, {}};
    if (rule.perGoods)
        base = TRY(taxBaseByGoods(counted.lines, touch.catalogue, touch.decimals));
    if (rule.writeHead)
        TRY(touch.document.setHead({{"taxamount", base.taxable}, {"taxamount0", base.zeroRated}}));
    if (kind != rule.taxedKind)
        return touch.host.box(Box::getkey7).number();
    // The rate comes from the head only when the rule asks for it; otherwise the head needs no
    // `taxrate`.
    const Decimal rate = rule.documentRate ? touch.document.head()["taxrate"].number() : Decimal{standardTaxRate};
    return rule.perGoods ? base.tax(rate, touch.decimals) : percentOf(amount, rate, touch.decimals.amount);
}

// A touched key that is no longer in the document is treated as none under `NoLine`. The document
// is positioned first, because the boxes below and the returned `Shown` are read from its current
// line.
Result<Shown> showCurrent(Touch& touch, std::optional<LineKey> touched, Decimal tax, Decimal amount,
                          Untouched untouched, Redraw redraw, const QString& quantityField) {
    if (untouched == Untouched::LastLine)
        TRY(touch.document.goToOrLast(touched));
    else if (!touched || !TRY(touch.document.goTo(*touched)))
        TRY(touch.document.leaveLines());
    const Row& line = touch.document.current();
    Host& host = touch.host;
    host.setBox(Box::getkey7, tax);
    // Tax is added on top of the amount: 1000 with tax 50 shows 1050.
    host.setBox(Box::stextbox3, tax + amount);
    host.redraw(redraw);
    const QString name = TRY(touch.catalogue.goodsName(trimRight(line["goodno"].text())));
    // The box gets a shortened name; the returned `Shown` carries the full one for the displays.
    host.setBox(Box::stextbox1, cp950::left(name, 12));
    host.setBox(Box::stextbox2, line["line_no"].number());
    host.setBox(Box::stextbox10, line[quantityField].number());
    return Shown{name, line[quantityField].number(), line["saleprice"].number(), tax + amount, touch.decimals};
}

// Any kind other than '2' or '0' takes the price and total layout. Settings for which `poleLayout`
// gives nothing lead to no display.
Display displayOf(const Settings& settings, Switch kind, Switch characters, SettingField width, Switch digitValue) {
    const QChar chosen = settings.at(kind);
    if (chosen == u'2')
        return {Display::Digits, {}, settings.at(digitValue)};
    const std::optional<PoleLayout> layout =
        poleLayout(chosen == u'0' ? PoleLayout::GoodsLine : PoleLayout::PriceAndTotal, settings.at(characters),
                   settings.number(width));
    return layout ? Display{Display::Pole, *layout} : Display{};
}

Display displayModel(QChar model, QChar valueSwitch) {
    if (model == u'2')
        return {Display::Digits, {}, valueSwitch};
    if (const std::optional<PoleLayout> layout = poleModel(model))
        return {Display::Pole, *layout};
    return {};
}

// Does nothing for `None`, so callers need not test the display first.
void show(Touch& touch, const Display& display, const Shown& shown) {
    if (display.kind == Display::Pole)
        showpole(touch.host.poleDisplay(), touch.host.formSet().pdispport, poleLines(shown, display.layout));
    else if (display.kind == Display::Digits)
        showdisp8(touch.host.digitDisplay(), shown, display.valueSwitch);
}

// The name is looked up anew for each line and added as `goodname2`. One failed lookup gives up
// the whole list, so a caller gets all rows or an error.
Result<std::vector<ScreenRow>> screenRows(Touch& touch, const Lines& lines, const QStringList& fields) {
    std::vector<ScreenRow> rows;
    for (const Row& line : lines) {
        const QString name = TRY(touch.catalogue.goodsName(trimRight(line["goodno"].text())));
        rows.push_back(screenRow(line, fields, {{"goodname2", trim(name)}}));
    }
    return rows;
}

} // namespace qn::tiles
