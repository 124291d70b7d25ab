/*
 * Sells one touched goods into the host's document, as an ordinary line or as a group of lines for
 * a process goods, then works out the totals and refreshes the displays. touchProcess builds one
 * ProcessTouch for one call of run, which reads the catalogue, picks the branch by prmark and ends
 * in finish. The branches leave in touched_ the key of the line that finish shows. A cancelled
 * option form skips finish.
 */
#include "tiles/process/process.h"

#include "core/runtime.h"
#include "platform/base/text.h"
#include "sales/totals.h"
#include "tiles/touch.h"

namespace qn::tiles {

using namespace sales;

namespace {

class ProcessTouch {
public:
    // part_ is read through the member touch_, because the parameter has been moved from by then.
    ProcessTouch(Touch touch, const ProcessProfile& profile)
        : touch_(std::move(touch)), profile_(profile), part_(touch_.runtime.text(kind::part, kind::partInEnglish)) {}

    // The field checks come first, so that a document without these fields stops the touch before
    // a line is written. Goods that are not found still reach finish, with touched_ empty.
    Result<> run(const QString& key) {
        Document& document = touch_.document;
        TRY(document.requireHead({"imaxno", "bmaxno", "taxrate", "taxamount", "taxamount0"}));
        TRY(document.requireLines({"line_no", "goodno", "goodname2", "tradeqty", "saleprice", "saleprice2", "pkno",
                                   "bpkno", "rem", "cost", "stax", "pklist1", "pklist2", "pklist3", "okind", "prodno",
                                   "gnote15"}));
        const Decimal nextLine = TRY(document.nextLineNumber());
        const Customer customer = TRY(customerOf(touch_.catalogue, touch_.host.box(Box::fgetkey2).toString()));
        goodno_ = TRY(resolvedGoodno(touch_.catalogue, key));
        const std::optional<Row> goods = TRY(touch_.catalogue.goods(
            goodno_, QStringList{"goodno", "goodname", "listprice", "discrate", "cost", "scost", "stax", "prmark"} +
                         numbered("listprice", 5) + taxMarks));
        const bool isProcess = goods && (*goods)["prmark"].integer() != 0;
        if (!goods) {
            touch_.say(notFound);
        } else {
            // Zero from the rule counts as no price and gives way to listprice. A process goods
            // ignores this price and takes the one from its form.
            Decimal price =
                priceByRule(settings().at(profile_.priceRule), *goods, customer, 5, touch_.decimals.price).price;
            if (price.isZero())
                price = (*goods)["listprice"].number();
            const Changes common{{"goodno", goodno_},
                                 {"rem", ""},
                                 {"cost", (*goods)[settings().isOn(profile_.standardCost) ? "scost" : "cost"].number()},
                                 {"stax", (*goods)["stax"].number()}};
            if (!isProcess)
                TRY(sellOrdinary(common, price, nextLine));
            else if (!TRY(sellProcess(common, nextLine)))
                return {};
        }
        return finish(isProcess);
    }

private:
    const Settings& settings() const { return touch_.settings(); }

    // Goods already sold have their line raised by one at its old price; otherwise a new line
    // opens its own group. The search passes over attached lines, so that a part with the same
    // goodno is not taken for a sale of the goods itself.
    Result<> sellOrdinary(Changes line, Decimal price, Decimal nextLine) {
        Document& document = touch_.document;
        if (settings().isOn(profile_.accumulate)) {
            const std::optional<Row> existing = TRY(document.find(
                [&](const Row& each) { return trimRight(each["goodno"].text()) == goodno_ && !isAttached(each); }));
            if (existing) {
                touched_ = (*existing)["pkno"].integer();
                const Decimal total = (*existing)["tradeqty"].number() + 1;
                TRY(document.change(*touched_, {{"tradeqty", total}}));
                // Attached lines that name these goods in prodno follow the new total. gnote15
                // holds the quantity for one unit as text: with 2 there and a total going from 2
                // to 3, the attached line becomes 6. Multiplying the total keeps rounding errors
                // from piling up.
                return document.changeEach([&](const Row& each) -> Changes {
                    if (trimRight(each["prodno"].text()) != goodno_ || !isAttached(each))
                        return {};
                    return {{"tradeqty",
                             (Decimal::leading(textOf(each, "gnote15")) * total).rounded(touch_.decimals.quantity)}};
                });
            }
        }
        const std::int64_t group = TRY(document.takeGroup());
        line.insert(
            line.end(),
            {{"line_no", nextLine}, {"tradeqty", 1}, {"saleprice", price}, {"saleprice2", price}, {"bpkno", group}});
        touched_ = TRY(document.add(line));
        return {};
    }

    /// False when the user cancelled the form.
    Result<bool> sellProcess(Changes line, Decimal nextLine) {
        // The options lie in local tables in both modes.
        Catalogue local{touch_.runtime, false};
        std::vector<ProcessOption> options;
        for (Row& option : TRY(local.query(
                 "select p.*, m.mkname from prbitem p left join makei m on m.mkno = p.mkno where p.goodno = ?",
                 {goodno_})))
            options.push_back({std::move(option)});
        const QString form = settings().is(profile_.ownForm, '0') ? "prbom1" : "prbom1k";
        const ProcessChoice choice = touch_.host.processOptions(form, options);
        // Cancelling leaves before takeGroup and the first add, so no line has been written yet.
        if (!choice.accepted)
            return false;
        std::erase_if(options, [](const ProcessOption& option) { return !option.chosen; });
        // A comma follows each key: options 3 and 7 give "3,7,", and no options give an empty
        // text. The goods line and its option lines carry the same list.
        QString keys;
        for (const ProcessOption& option : options)
            keys += trim(option.row["pkno"].toString()) + u',';

        Document& document = touch_.document;
        const std::int64_t group = TRY(document.takeGroup());
        line.insert(line.end(), {{"line_no", nextLine},
                                 {"tradeqty", choice.quantity},
                                 {"saleprice", choice.price},
                                 {"saleprice2", choice.price},
                                 {"bpkno", group},
                                 {"pklist1", keys},
                                 {"pklist2", choice.pklist2},
                                 {"pklist3", choice.pklist3}});
        touched_ = TRY(document.add(line));
        Decimal number = nextLine;
        // With nextLine 4 the goods line is 4 and the options take 5, 6 and so on. They repeat the
        // quantity of the goods at a price of 0, so the form's price is charged once.
        for (const ProcessOption& option : options)
            TRY(document.add({{"line_no", number += 1},
                              {"goodname2", "-" + trim(option.row["mkname"].text())},
                              {"tradeqty", choice.quantity},
                              {"saleprice", 0},
                              {"saleprice2", 0},
                              {"bpkno", group},
                              {"rem", trim(option.mkspec)},
                              {"pklist1", keys},
                              {"okind", part_}}));
        int renumbered = 0;
        TRY(document.changeEach([&](const Row&) { return Changes{{"line_no", ++renumbered}}; }));
        return true;
    }

    Result<> finish(bool isProcess) {
        const Counted counted = TRY(countLines(touch_, [](const Row& line) { return !isAttached(line); }));
        const TaxRule rule{touch_.runtime.text(taxedInvoiceKind, taxedInvoiceKindInEnglish),
                           settings().isOn(profile_.perGoodsTax), true};
        const Decimal tax = TRY(taxOf(touch_, counted, rule));
        const Shown shown = TRY(showCurrent(touch_, touched_, tax, counted.amount));
        if (settings().isOn(profile_.displayOn))
            show(touch_, displayModel(settings().is(profile_.displayModel, '0') ? u'0' : u'1', u'0'), shown);
        // Goods that were not found arrive here with isProcess false, so the click follows for
        // them too.
        if (!isProcess && settings().isOn(profile_.endClick))
            touch_.host.click(Click::shape9);
        return {};
    }

    // Has to stay declared before part_, whose initializer reads it: members are built in the
    // order of declaration.
    Touch touch_;
    const ProcessProfile& profile_;
    QString part_;
    QString goodno_;
    // Empty until a line is added or raised.
    std::optional<LineKey> touched_;
};

} // namespace

Result<> touchProcess(Runtime& runtime, Host& host, const QString& pgoodno, const ProcessProfile& profile) {
    const QString key = goodsKey(pgoodno);
    if (key.isEmpty())
        return {};
    return ProcessTouch{TRY(Touch::begin(runtime, host, host.formSet().psqlquery)), profile}.run(key);
}

} // namespace qn::tiles
