/*
 * Sells one touched goods into the host's document: finds it by code, prices it, writes or raises
 * its line with its parts, applies promotions and refreshes totals and displays. touchRetail fills
 * a RetailSale and hands it to RetailTouch, whose run reads everything the later steps need before
 * sell makes the first change to a line. The promotion functions work on the same RetailSale and
 * rely on its goods, touched, preset and children. finish follows even when the goods are not
 * found or no weight is read, but not when the goods are stopped from sale.
 */
#include "tiles/retail/retail.h"

#include "core/runtime.h"
#include "platform/base/dates.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"
#include "sales/display_text.h"
#include "sales/second_screen.h"
#include "sales/totals.h"
#include "tiles/retail/sale.h"

namespace qn::tiles {

namespace {
// Gives tr a translation context for code that is not in a QObject.
struct RetailTexts {
    Q_DECLARE_TR_FUNCTIONS(RetailTexts)
};
} // namespace

using namespace sales;

namespace {

const QString newProductVersion = "001";

const HostTable cgitem{"cgitem"};
const HostTable pastSales{"opitem"};
const HostTable bom{"bom"};
const HostTable bitem{"bitem"};

const QStringList lineFields{"line_no", "goodno", "tradeqty", "saleprice", "saleprice2", "pkno",    "rem",
                             "cost",    "stax",   "okind",    "prodno",    "gnote15",    "discrate"};

// The goods row is read once and shared by pricing, price breaks, the stock warning and the
// promotions, so a field that one of them uses has to be listed here.
QStringList goodsFields() {
    return QStringList{"goodno",  "goodname", "discrate",  "listprice", "kindno", "cost",   "scost",    "limitprice",
                       "safeqty", "quantity", "photopath", "cobmk",     "stax",   "pgmark", "weightmk", "wgw"} +
           numbered("listprice", 9) + numbered("maxqty", 10) + numbered("mprice", 10) + taxMarks;
}

bool isPart(const Row& line) {
    return isAttached(line);
}

// The start counts from 1, and a start below 1 is taken as 1. From "ABC12345", start 4 and length
// 3 give "123"; a length that runs past the end gives what is left.
QString cut(const QString& code, const Settings& settings, SettingField start, SettingField length) {
    return code.mid(std::max(settings.number(start), 1) - 1, settings.number(length));
}

// Inherits the sale instead of holding it, so that readPromotions and applyPromotions, called with
// *this, change the very state that the steps here read.
class RetailTouch : RetailSale {
public:
    explicit RetailTouch(RetailSale sale) : RetailSale(std::move(sale)) {}

    Result<> run() {
        TRY(touch.document.requireHead({"imaxno", "taxrate", "taxamount", "taxamount0"}));
        TRY(touch.document.requireLines(lineFields));
        if (TRY(isStoppedFromSale(touch, key)))
            return {};
        const Decimal nextLine = TRY(touch.document.nextLineNumber());
        const Customer customer = TRY(customerOf(touch.catalogue, touch.host.box(Box::fgetkey2).toString()));
        TRY(findGoods());
        if (goods) {
            TRY(priceGoods(customer));
            TRY(readAhead());
            TRY(sell(nextLine));
        } else {
            touch.say(notFound);
        }
        return finish();
    }

private:
    const Settings& settings() const { return touch.settings(); }

    Result<> findGoods() {
        goodno = key;
        // One scanned code may hold goods, price and remark. With the code at 1 for 5 and the
        // price at 6 for 3, "12345250" means goods 12345 at 250. When the goods part is unknown,
        // combinedPrice stays empty and the whole key is looked up as a plain code.
        if (settings().isOn(profile.combinedCodes)) {
            const QString part = cut(key, settings(), profile.codeStart, profile.codeLength);
            remark = cut(key, settings(), profile.remarkStart, profile.remarkLength);
            if (const std::optional<Row> found = TRY(touch.catalogue.goodsOrBarCode(part, {"goodno"}))) {
                goodno = trimRight((*found)["goodno"].text());
                combinedPrice = Decimal::leading(cut(key, settings(), profile.priceStart, profile.priceLength));
            }
        }
        if (!combinedPrice)
            goodno = TRY(resolvedGoodno(touch.catalogue, key));
        goods = TRY(touch.catalogue.goods(goodno, goodsFields()));
        if (!goods)
            return {};
        // Here '0' chooses scost, whereas the process tile chooses it when its switch is on. The
        // costs of the parts follow the same reading.
        cost = (*goods)[settings().is(profile.standardCost, '0') ? "scost" : "cost"].number();
        // A host without a photo switch gives an empty value, which does not equal 1, so no photo
        // is shown. A blank path or a missing file shows emplogo.bmp.
        if (const std::optional<int> photos = touch.host.photoSwitch(); photos == 1) {
            const QString photo = trim((*goods)["photopath"].text());
            const Paths& paths = touch.runtime.paths();
            touch.host.showPhoto(!photo.isEmpty() && paths.exists(photo) ? paths.real(photo)
                                                                         : paths.real("emplogo.bmp"));
        }
        return {};
    }

    // The order of the cases is their rank: a price in the code beats all others, then a negative
    // list price of a discount kind, then the customer's own prices, then the general rule. The
    // first two leave preset false, so promotions treat them as ordinary prices.
    Result<> priceGoods(Customer customer) {
        if (settings().is(profile.noLevels, '0'))
            customer.level = 0;
        const Row& row = *goods;
        const Decimal listPrice = row["listprice"].number();
        const QChar rule = settings().at(profile.priceRule);
        if (combinedPrice) {
            price = *combinedPrice;
        } else if (listPrice.isNegative() && trim(row["kindno"].text()).startsWith("折扣")) {
            price = listPrice;
        } else if (rule == u'4' || rule == u'5') {
            // Set before the lookup, because priceListPrice and lastPrice clear it again when they
            // find nothing. They then return zero, which the check below turns into the list
            // price.
            preset = true;
            price = TRY(rule == u'4' ? priceListPrice() : lastPrice());
        } else {
            const RulePrice byRule = priceByRule(rule, row, customer, 9, touch.decimals.price);
            price = byRule.price;
            preset = byRule.preset;
        }
        if (price.isZero())
            price = listPrice;
        return {};
    }

    Result<Decimal> priceListPrice() {
        const QString ctmno = trim(touch.host.box(Box::fgetkey2).toString());
        const std::optional<Row> listed =
            TRY(touch.catalogue.first(cgitem, {{"goodno", goodno}, {"ctmno", ctmno}}, {"saleprice", "edate"}));
        const QDate until = listed ? (*listed)["edate"].date() : QDate{};
        // The end date itself still counts, and a price without a valid date does not run out.
        if (listed && (!until.isValid() || until >= touch.runtime.clock().today()))
            return (*listed)["saleprice"].number();
        preset = false;
        return Decimal{};
    }

    Result<Decimal> lastPrice() {
        const QString ctmno = trim(touch.host.box(Box::fgetkey2).toString());
        const std::vector<Row> sold =
            TRY(touch.catalogue.rows(pastSales, {{"goodno", goodno}, {"ctmno", ctmno}}, {"tradedate", "saleprice"}));
        // Of several sales on the latest date the first row wins, since max_element keeps the
        // first of equals.
        const auto latest = std::ranges::max_element(
            sold, [](const Row& a, const Row& b) { return a["tradedate"].date() < b["tradedate"].date(); });
        if (latest == sold.end()) {
            preset = false;
            return Decimal{};
        }
        return (*latest)["saleprice"].number();
    }

    /// The tables of the later steps, so that one that is missing stops the touch before it changes anything.
    Result<> readAhead() {
        weighed = isWeighed(settings(), (*goods)["weightmk"]);
        pgmark = TRY(touch.catalogue.lookUp(table::goods, {{"goodno", key}}, "pgmark")).integer() == 1;
        // Parts need three things at once: the product version, the childLines switch and cobmk at
        // 1. Even then the goods must have a row in bom.
        const bool assembled = touch.runtime.settings().variable("_xsoftverno").text() == newProductVersion &&
                               settings().isOn(profile.childLines) && (*goods)["cobmk"].integer() == 1;
        if (assembled && TRY(touch.catalogue.first(bom, {{"prodno", goodno}})))
            parts = sortedBy(TRY(touch.catalogue.rows(bitem, {{"prodno", goodno}}, {"line_no", "goodno", "bomqty"})),
                             {"line_no"});
        // partCosts runs parallel to parts and addParts reads both by the same index, so a part
        // without a goods row still gets an entry, with cost zero.
        for (Row& part : parts) {
            const std::optional<Row> partGoods =
                TRY(touch.catalogue.goods(trimRight(part["goodno"].text()), {"cost", "scost"}));
            partCosts.push_back(partGoods
                                    ? (*partGoods)[settings().is(profile.standardCost, '0') ? "scost" : "cost"].number()
                                    : Decimal{});
        }
        return readPromotions(*this);
    }

    // The scale is read before a line is written, so a failed weighing leaves the document's lines
    // alone and touched empty. After that the order counts: price breaks need the line's new
    // quantity, and promotions need the broken price and the keys of the parts.
    Result<> sell(Decimal nextLine) {
        std::optional<Row> existing;
        if (settings().isOn(profile.accumulate))
            existing = TRY(touch.document.find(
                [&](const Row& line) { return trimRight(line["goodno"].text()) == goodno && !isPart(line); }));
        if (weighed) {
            const std::optional<Weighing> weighing =
                weigh(touch.host.scale(), settings(),
                      settings().isOn(setting::scaleInCatties) ? WeightForm::Text : WeightForm::Number);
            if (!weighing) {
                touch.say(noWeightRead);
                return {};
            }
            // wgw comes off the reading: 1.25 with a wgw of 0.05 sells 1.20. A result of zero is
            // treated like no reading.
            quantity = weighing->weight - (*goods)["wgw"].number();
            if (quantity.isZero()) {
                touch.say(noWeightRead);
                return {};
            }
            if (!weighing->remark.isEmpty())
                weightText = weighing->remark;
        }
        if (existing)
            TRY(addTo(*existing));
        else
            TRY(addLine(nextLine));
        TRY(breakPrices());
        if (pgmark) {
            TRY(touch.document.goTo(*touched));
            touch.host.click(Click::shape48);
        }
        // A raised line has its parts already, and addTo has brought them to the new total.
        if (!existing)
            TRY(addParts());
        return applyPromotions(*this);
    }

    // The parts are worked out from the new total and not from the step: gnote15 at 2 and a total
    // of 3 give 6. Since several lines may change, the second screen gets all lines again and not
    // just the raised one.
    Result<> addTo(const Row& existing) {
        touched = existing["pkno"].integer();
        const Decimal total = existing["tradeqty"].number() + quantity;
        TRY(touch.document.change(*touched, {{"tradeqty", total}}));
        warnOfStock(total);
        TRY(touch.document.changeEach([&](const Row& line) -> Changes {
            if (!isPart(line) || trimRight(line["prodno"].text()) != goodno)
                return {};
            return {{"tradeqty", (Decimal::leading(textOf(line, "gnote15")) * total).rounded(touch.decimals.quantity)}};
        }));
        if (rowsOnScreen()) {
            const Lines lines = TRY(touch.document.lines());
            std::vector<ScreenRow> rows;
            for (const Row& line : lines)
                rows.push_back(TRY(screenRowOf(line)));
            updscr2item(touch.runtime.tables(), rows);
            markRemovedItems(touch.runtime.tables(), lines);
        }
        return {};
    }

    // touched has to be set before the screen row is built, because that reads the line back by
    // its key. With no remark and no weight text, rem is a single blank.
    Result<> addLine(Decimal nextLine) {
        touched = TRY(touch.document.add({{"line_no", nextLine},
                                          {"goodno", goodno},
                                          {"tradeqty", quantity},
                                          {"saleprice", price},
                                          {"saleprice2", price},
                                          {"rem", remark + u' ' + weightText},
                                          {"cost", cost},
                                          {"stax", (*goods)["stax"].number()}}));
        if (rowsOnScreen())
            addscr2item(touch.runtime.tables(), {TRY(screenRowOf(TRY(line(*touched))))});
        warnOfStock(quantity);
        return {};
    }

    // Warns but does not stop the sale. With 10 in stock and a safe stock of 5, selling 5 leaves 5
    // and stays silent, while selling 6 leaves 4 and warns. For a raised line the whole line total
    // counts, not just this touch.
    void warnOfStock(Decimal sold) const {
        if (!settings().isOn(profile.stockWarning))
            return;
        const Decimal left = (*goods)["quantity"].number() - sold;
        if (left < (*goods)["safeqty"].number())
            touch.say(touch.runtime.text(
                "S注意!銷售後庫存量: " + numberText(left, 13, touch.decimals.quantity) + " 將小於安全庫存",
                "SNote! The stock after the sale, " + numberText(left, 13, touch.decimals.quantity) +
                    ", is below the safe stock"));
    }

    Result<> breakPrices() {
        if (!settings().isOn(profile.priceBreaks))
            return {};
        // The quantity is read back from the line, so earlier touches count towards the break. The
        // result overwrites the price that priceGoods chose.
        const Decimal broken =
            breakPrice(*goods, TRY(line(*touched))["tradeqty"].number(), (*goods)["listprice"].number());
        // Tells applyTimed that a line marked as promoted has lost its promotion price and has to
        // be priced again.
        pricesReset = true;
        return touch.document.change(*touched, {{"saleprice", broken}, {"saleprice2", broken}, {"discrate", 100}});
    }

    // Runs for a new line and leaves each part at price 0, tied to the goods through prodno.
    // gnote15 records the quantity for one unit, from which addTo later works out the total.
    Result<> addParts() {
        std::vector<ScreenRow> shown;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const Row& part = parts[i];
            // Taken before the line exists, so that one number can serve as both line_no and pkno.
            // Inside this loop the name hides the sale's own key.
            const LineKey key = TRY(touch.document.takeKey());
            const Decimal each = part["bomqty"].number();
            TRY(touch.document.append({{"line_no", key},
                                       {"pkno", key},
                                       {"goodno", trimRight(part["goodno"].text())},
                                       {"tradeqty", each},
                                       {"saleprice", 0},
                                       {"cost", partCosts[i]},
                                       {"okind", kind::part},
                                       {"prodno", goodno},
                                       {"gnote15", fixedWidth(each, 13, touch.decimals.quantity)}}));
            // Kept so that a sale called off by a timed promotion can remove these lines along
            // with the goods line.
            children.push_back(key);
            if (rowsOnScreen())
                shown.push_back(TRY(screenRowOf(TRY(line(key)))));
        }
        if (!shown.empty())
            addscr2item(touch.runtime.tables(), shown);
        return {};
    }

    Result<> finish() {
        const Counted counted = TRY(countLines(touch));
        // Only the tax by goods is at the document's rate; the tax of the whole amount is always 5 percent.
        const bool byGoods = settings().is(profile.perGoodsTax, '!');
        const TaxRule rule{taxedInvoiceKind, byGoods, byGoods};
        const Decimal tax = TRY(taxOf(touch, counted, rule));
        const Shown shown = TRY(showCurrent(touch, touched, tax, counted.amount));
        if (settings().is(profile.secondScreen, '0')) {
            // Compares characters: '1' and those above it turn the display on, while '0' and a
            // blank do not.
            if (settings().at(profile.displayOn) >= u'1')
                show(touch,
                     displayOf(settings(), profile.displayKind, profile.poleCharacters, profile.poleWidth,
                               profile.digitValue),
                     shown);
        } else {
            updscr2head(touch.runtime.tables(), shown, touch.host.box(Box::stextbox9).number());
        }
        if (settings().isOn(profile.endClick))
            touch.host.click(Click::shape9);
        return {};
    }

    bool pgmark = false;
    std::vector<Decimal> partCosts;
};

} // namespace

// Rows need both switches; with secondScreen alone, finish still sends the totals there.
bool RetailSale::rowsOnScreen() const {
    return touch.settings().isOn(profile.secondScreen) && touch.settings().isOn(profile.screenRows);
}

// The name comes from the catalogue by goodno, not from the line, so a lookup that fails ends the
// touch.
Result<ScreenRow> RetailSale::screenRowOf(const Row& line) {
    const QString name = TRY(touch.catalogue.goodsName(trimRight(line["goodno"].text())));
    return screenRow(line, {"okind", "tradeqty", "saleprice"}, {{"goodname2", trim(name)}});
}

// Moves the document's current line to the key as a side effect. A key that has no line is a
// failure and not an empty row, so callers can use the result without a check.
Result<Row> RetailSale::line(LineKey key) {
    if (!TRY(touch.document.goTo(key)))
        return fail(Error::Missing, RetailTexts::tr("%1: there is no line with the key %2").arg("opitem_v").arg(key));
    return touch.document.current();
}

Result<> touchRetail(Runtime& runtime, Host& host, const QString& pgoodno, const RetailProfile& profile) {
    const QString key = goodsKey(pgoodno);
    if (key.isEmpty())
        return {};
    RetailSale sale{TRY(Touch::begin(runtime, host, false)), profile};
    sale.key = key;
    return RetailTouch{std::move(sale)}.run();
}

} // namespace qn::tiles
