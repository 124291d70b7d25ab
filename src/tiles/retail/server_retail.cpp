/*
 * Puts one unit of the touched goods into the open document, prices it and refreshes the host's
 * totals. Catalogue reads come before the first document change, except for name lookups during
 * the add-on offer and the reads of the final totals. The price passes through one working line:
 * the rule's price, then the quantity break, then the timed promotion, each step reading what the
 * one before left there. The preset flag travels beside it and decides which promotions may still
 * act. The closing step recounts the whole document, so it also runs when no goods was found or
 * the new line was taken back.
 */
#include "core/runtime.h"
#include "platform/base/dates.h"
#include "platform/base/text.h"
#include "sales/promotions.h"
#include "sales/totals.h"
#include "tiles/retail/retail.h"
#include "tiles/touch.h"

namespace qn::tiles {

using namespace sales;

namespace {

const HostTable cgitem{"cgitem"};
const HostTable pastSales{"opitem"};
const HostTable priceBreakTable{"goods2"};
const HostTable bom{"bom"};
const HostTable bitem{"bitem"};
const HostTable timedTable{"promotion1"};
const HostTable quantityTable{"promotion2"};

const QString noTaxConnection = "通道無法建立，請重新進入系統。";

// Fetches five level prices because `price` passes 5 as the number of levels to `priceByRule`;
// raising one without the other would read a field that was not fetched.
QStringList goodsFields() {
    return QStringList{"goodno", "gbarcode", "goodname", "discrate", "listprice",
                       "cost",   "scost",    "cobmk",    "photopath"} +
           numbered("listprice", 5) + taxMarks;
}

/// The working values of one touch of `thobjs`.
class ServerRetailTouch {
public:
    ServerRetailTouch(Touch touch, const ServerRetailProfile& profile) : touch_(std::move(touch)), profile_(profile) {}

    Result<> run(const QString& key) {
        Document& document = touch_.document;
        // The head and line fields are checked before any change, so a missing one ends the touch
        // with the document as it was. The two tax amounts are required because `taxOf` writes
        // them to the head.
        TRY(document.requireHead({"imaxno", "tradedate", "taxamount", "taxamount0"}));
        TRY(document.requireLines({"line_no", "goodno", "tradeqty", "saleprice", "saleprice2", "pkno", "rem", "cost",
                                   "stax", "okind", "discrate", "gamount"}));
        // A stopped goods ends the touch here, without `finish`, so the totals and the current
        // line are left alone.
        if (TRY(isStoppedFromSale(touch_, key)))
            return {};
        const Decimal nextLine = TRY(document.nextLineNumber());
        ctmno_ = trim(touch_.host.box(Box::fgetkey2).toString());
        Customer customer = TRY(customerOf(touch_.catalogue, ctmno_));
        // Only the level is cleared. The customer's discount stays, so rule '3' then applies it to
        // `listprice`.
        if (settings().is(profile_.noLevels, '0'))
            customer.level = 0;
        goodno_ = TRY(resolvedGoodno(touch_.catalogue, key));
        goods_ = TRY(touch_.catalogue.goods(goodno_, goodsFields()));
        if (goods_) {
            TRY(price(customer));
            TRY(readAhead());
            TRY(sell(nextLine));
        } else {
            touch_.say(notFound);
        }
        return finish();
    }

private:
    const Settings& settings() const { return touch_.settings(); }
    Catalogue& catalogue() { return touch_.catalogue; }
    // Promotions are judged on the document's trade date at the present time of day, so a document
    // dated yesterday gets yesterday's promotions. The expiry check in `price` uses the clock's
    // own date instead.
    QDateTime moment() const {
        return {touch_.document.head()["tradedate"].date(), touch_.runtime.clock().now().time()};
    }

    Result<> price(const Customer& customer) {
        const QChar rule = settings().at(profile_.priceRule);
        const Row& goods = *goods_;
        if (rule == u'4' || rule == u'5') {
            preset_ = true;
            const std::vector<Row> found = TRY(catalogue().rows(
                rule == u'4' ? cgitem : pastSales, {{"goodno", goodno_}, {"ctmno", ctmno_}},
                rule == u'4' ? QStringList{"saleprice", "edate"} : QStringList{"saleprice", "tradedate"}));
            // Rule '4' takes the first row the catalogue gives; rule '5' takes the row with the
            // latest `tradedate`, and the first of them when several share it.
            const auto chosen = rule == u'4' ? found.begin() : std::ranges::max_element(found, {}, [](const Row& row) {
                return row["tradedate"].date();
            });
            // The order of the tests matters: the end iterator is ruled out before it is read, and
            // `edate` is looked at under rule '4' only, since rule '5' did not fetch it. A price
            // holds through its `edate`, and without a valid date it has no end.
            const bool valid = chosen != found.end() && (rule == u'5' || !(*chosen)["edate"].date().isValid() ||
                                                         (*chosen)["edate"].date() >= touch_.runtime.clock().today());
            price_ = valid ? (*chosen)["saleprice"].number() : Decimal{};
            preset_ = valid;
        } else {
            const RulePrice byRule = priceByRule(rule, goods, customer, 5, touch_.decimals.price);
            price_ = byRule.price;
            preset_ = byRule.preset;
        }
        // A zero price, whether from an expired row or an empty level price, falls back to the
        // list price.
        if (price_.isZero())
            price_ = goods["listprice"].number();
        cost_ = goods[settings().is(profile_.standardCost, '0') ? "scost" : "cost"].number();
        if (touch_.host.photoSwitch() == 1) {
            const QString photo = trim(goods["photopath"].text());
            const Paths& paths = touch_.runtime.paths();
            touch_.host.showPhoto(!photo.isEmpty() && paths.exists(photo) ? paths.real(photo)
                                                                          : paths.real("emplogo.bmp"));
        }
        return {};
    }

    // Fills `breaks_`, `parts_`, `timed_` and `addOn_` for `sell`. A switch that is off leaves its
    // member empty, which the later steps take as nothing to do.
    Result<> readAhead() {
        if (settings().isOn(profile_.priceBreaks))
            breaks_ = TRY(catalogue().first(priceBreakTable, {{"goodno", goodno_}},
                                            numbered("maxqty", 10) + numbered("mprice", 10)));
        // Parts are read only when the goods is marked with 1 and also has a row in `bom`. Each is
        // kept with its cost, from the same cost field as the goods itself, or 0 when the part is
        // not in the catalogue.
        if ((*goods_)["cobmk"].integer() == 1 && TRY(catalogue().first(bom, {{"prodno", goodno_}})))
            for (const Row& part :
                 sortedBy(TRY(catalogue().rows(bitem, {{"prodno", goodno_}}, {"line_no", "goodno", "bomqty"})),
                          {"line_no"})) {
                const std::optional<Row> partGoods =
                    TRY(catalogue().goods(trimRight(part["goodno"].text()), {"cost", "scost"}));
                const Decimal partCost =
                    partGoods ? (*partGoods)[settings().is(profile_.standardCost, '0') ? "scost" : "cost"].number()
                              : Decimal{};
                parts_.emplace_back(part, partCost);
            }
        if (settings().isOn(profile_.timedPromotions))
            timed_ = TRY(reworded(running(timedTable, numbered("day", 7) << "day10"), noConnection + "prom1"));
        if (settings().isOn(profile_.quantityPromotions)) {
            addOn_ = TRY(
                reworded(running(quantityTable, QStringList{"goodno2", "tradeqty", "tradeqty2"} + numbered("day", 7)),
                         noConnection + "prom2"));
            if (addOn_)
                addOnGoods_ =
                    TRY(catalogue().goods(trimRight((*addOn_)["goodno2"].text()), {"goodname", "cost", "listprice"}));
        }
        return {};
    }

    // When several promotions are in force, the first one that `inForce` gives is used and the
    // others are ignored.
    Result<std::optional<Row>> running(HostTable table, const QStringList& fields) {
        const std::vector<Row> now =
            inForce(TRY(catalogue().rows(table, {{"goodno", goodno_}}, promotionFields + fields)), moment());
        return now.empty() ? std::nullopt : std::optional{now.front()};
    }

    // Sets `touched_`, which `current` and `setPrice` dereference, so the line must be added
    // before any pricing step.
    Result<> sell(Decimal nextLine) {
        Document& document = touch_.document;
        touched_ = TRY(document.add({{"line_no", nextLine},
                                     {"goodno", goodno_},
                                     {"tradeqty", 1},
                                     {"saleprice", price_},
                                     {"saleprice2", price_},
                                     {"rem", ""},
                                     {"cost", cost_},
                                     {"stax", (*goods_)["stax"].number()},
                                     {"gamount", price_.rounded(touch_.decimals.amount)}}));
        // Breaks come before the promotions because `timedPromotion` starts from the `saleprice2`
        // written here.
        if (breaks_)
            TRY(breakPrices());
        for (const auto& [part, partCost] : parts_) {
            // The key goes into `pkno` and is kept in `children_`, so that the part lines can be
            // removed again below. Parts carry price and amount 0 and add nothing to the total.
            const LineKey key = TRY(document.takeKey());
            TRY(document.append({{"line_no", key},
                                 {"pkno", key},
                                 {"goodno", trimRight(part["goodno"].text())},
                                 {"tradeqty", part["bomqty"].number()},
                                 {"saleprice", 0},
                                 {"cost", partCost},
                                 {"okind", kind::part},
                                 {"gamount", 0}}));
            children_.push_back(key);
        }
        // With '0' a customer's price loses its protection: a timed promotion may then raise it,
        // and the quantity promotion is offered as for other goods.
        if (settings().is(profile_.promotionsOverPreset, '0'))
            preset_ = false;
        bool stopped = false;
        if (settings().isOn(profile_.timedPromotions))
            stopped = TRY(timedPromotion());
        if (settings().isOn(profile_.quantityPromotions) && !stopped && !preset_)
            TRY(quantityPromotion());
        // The goods line and its parts go together. Clearing `touched_` keeps `finish` from
        // looking for the removed line.
        if (stopped) {
            touch_.say(touch_.runtime.text("S 此商品為限時促銷", "S These goods are on a timed promotion"));
            TRY(document.remove(*touched_));
            for (const LineKey child : children_)
                TRY(document.remove(child));
            touched_.reset();
        }
        return {};
    }

    // Changes price and amount together, because `finish` sums `gamount` and not quantity times
    // price. At quantity 3 and price 20 the amount becomes 60.
    Result<> setPrice(Decimal price, bool promoted) {
        const Row line = TRY(current());
        Changes changes{{"saleprice", price},
                        {"saleprice2", price},
                        {"gamount", (line["tradeqty"].number() * price).rounded(touch_.decimals.amount)}};
        if (promoted)
            changes.push_back({"okind", kind::promotion});
        return touch_.document.change(*touched_, changes);
    }

    // Moves the document to the touched line first, since other steps may have left it elsewhere.
    Result<Row> current() {
        TRY(touch_.document.goTo(*touched_));
        return touch_.document.current();
    }

    Result<> breakPrices() {
        TRY(setPrice(breakPrice(*breaks_, TRY(current())["tradeqty"].number(), (*goods_)["listprice"].number()),
                     false));
        return touch_.document.change(*touched_, {{"discrate", 100}});
    }

    /// True for a goods that is sold on its weekdays only, on another day.
    Result<bool> timedPromotion() {
        const Row line = TRY(current());
        const Decimal first = line["saleprice2"].number();
        if (!timed_) {
            // Without a timed promotion, a negative preset price is raised to 0.
            if (preset_ && first.isNegative())
                TRY(setPrice(0, false));
            return false;
        }
        const QDate day = moment().date();
        // A promotion without any day set holds every day. With days set, on a day not among them,
        // `day10` decides: set, the sale is refused; not set, the goods is sold at the price it
        // has.
        if (!hasNoDays(*timed_, 10) && !isWeekdaySet(*timed_, day))
            return isDaySet(*timed_, 10);
        // A preset price gives way only to a lower one. With 80 preset, a promotion price of 90
        // leaves 80 and one of 70 replaces it; without a preset, 90 would replace 80.
        const std::optional<Decimal> second = promotionPrice(*timed_, first, touch_.decimals);
        if (second && (!preset_ || *second < first))
            TRY(setPrice(*second, true));
        return false;
    }

    // Unlike the timed promotion, a wrong weekday here just means no offer. An add-on goods
    // missing from the catalogue is passed as an empty row.
    Result<> quantityPromotion() {
        if (!addOn_ || (!hasNoDays(*addOn_, 7) && !isWeekdaySet(*addOn_, moment().date())))
            return {};
        TRY(offerAddOn(touch_, goodno_, *addOn_, addOnGoods_.value_or(Row{}), true));
        return {};
    }

    // The order is fixed: `countLines` fills `getkey6`, which `taxOf` reads, and the tax is needed
    // for the total that `showCurrent` writes and `show` sends to the display.
    Result<> finish() {
        const Counted counted = TRY(countLines(touch_, {}, "gamount"));
        const TaxRule rule{taxedInvoiceKind, settings().is(profile_.perGoodsTax, '!'), false};
        const Decimal tax = TRY(reworded(taxOf(touch_, counted, rule), noTaxConnection));
        const Shown shown = TRY(showCurrent(touch_, touched_, tax, counted.amount, Untouched::NoLine));
        if (settings().isOn(profile_.displayOn))
            show(touch_,
                 displayOf(settings(), profile_.displayKind, profile_.poleCharacters, profile_.poleWidth,
                           profile_.digitValue),
                 shown);
        if (settings().isOn(profile_.endClick))
            touch_.host.click(Click::shape9);
        return {};
    }

    Touch touch_;
    // Held by reference, so the profile must outlive the touch. A defaulted profile lasts until
    // the end of the caller's full expression, which covers `run`.
    const ServerRetailProfile& profile_;
    QString ctmno_, goodno_;
    std::optional<Row> goods_, breaks_, timed_, addOn_, addOnGoods_;
    std::vector<std::pair<Row, Decimal>> parts_;
    Decimal price_, cost_;
    bool preset_ = false;
    std::optional<LineKey> touched_;
    std::vector<LineKey> children_;
};

} // namespace

Result<> touchServerRetail(Runtime& runtime, Host& host, const QString& pgoodno, const ServerRetailProfile& profile) {
    // Blanks alone count as no key, and the touch ends successfully before a document is opened.
    const QString key = goodsKey(pgoodno);
    if (key.isEmpty())
        return {};
    return ServerRetailTouch{TRY(Touch::begin(runtime, host, true)), profile}.run(key);
}

} // namespace qn::tiles
