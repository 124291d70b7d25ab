/*
 * Enters one touched goods into the open document and brings the host's screen up to date. A run
 * checks the columns, settles the goods number and its unit, reads and prices the goods, sells it,
 * may offer a paired promotion or ask for a head count, then recounts and redraws. The steps pass
 * their results on through shared members such as goodno_, goods_, sold_ and touched_, so a step
 * may not move ahead of the one that fills what it reads. The profile decides which optional steps
 * a tile takes.
 */
#include "tiles/commission/commission.h"

#include "core/runtime.h"
#include "platform/base/text.h"
#include "sales/display_text.h"
#include "sales/promotions.h"
#include "sales/second_screen.h"
#include "sales/totals.h"
#include "tiles/touch.h"

namespace qn::tiles {

using namespace sales;

namespace {

const HostTable pairTable{"promo"};

// The conditions here mirror those of the code that reads the columns: sell looks at bommark and
// priceFor at the period price when not on the server. Widening a condition there means widening
// it here.
QStringList goodsFields(const CommissionProfile& profile, bool onServer) {
    QStringList fields =
        QStringList{"goodno", "goodname", "gbarcode", "discrate", "listprice", "cost", "scost", "gw", "weightmk"} +
        numbered("listprice", 5) + numbered("gdrate", 5) + taxMarks;
    fields << (onServer ? "peoplemk" : "bommark");
    if (profile.localUnits)
        fields << "unit"
               << "pgoodno"
               << "pqty";
    if (profile.periodPrice && !onServer)
        fields << "bpdate"
               << "epdate"
               << "promprice";
    if (profile.stockWarning)
        fields << "safeqty"
               << "quantity";
    return fields;
}

/// The package units as `lookpgood` is shown them, the rows of its work table: `ounit` is the unit of the goods
/// touched, and a `pqty` of 0 reads 1.
std::vector<Row> unitTable(const std::vector<Row>& rows, const Value& ounit) {
    // The order counts: index 2 is the unit, whose field is copied so that ounit has the same
    // type, and index 4 is the pqty corrected below.
    const QStringList columns{"goodno", "goodname", "unit", "pgoodno", "pqty"};
    // The field definitions come from the first row, so an empty list has to leave before that.
    if (rows.empty())
        return {};
    std::vector<Field> fields;
    for (const QString& name : columns)
        fields.push_back(*rows.front().structure().find(name));
    Field touched = fields[2];
    touched.name = "ounit";
    fields.push_back(touched);
    const Structure structure{fields};
    std::vector<Row> table;
    for (const Row& row : rows) {
        std::vector<Value> values;
        for (const QString& name : columns)
            values.push_back(row[name]);
        if (values[4].number().isZero())
            values[4] = Decimal{1};
        values.push_back(ounit);
        table.emplace_back(structure, static_cast<RowNumber>(table.size() + 1), values);
    }
    return table;
}

// Serves a single touch: run does not reset sold_, remark_ or touched_. The profile is held by
// reference and must outlive the object.
class CommissionTouch {
public:
    // onServer_ reads touch_, not the parameter that was moved from, so touch_ must stay declared
    // before it: members are initialised in order of declaration.
    CommissionTouch(Touch touch, const CommissionProfile& profile)
        : touch_(std::move(touch)), profile_(profile), onServer_(touch_.catalogue.onServer()) {}

    // A TRY returns at the first failure, so the columns are demanded before anything is written.
    // Goods that are not found get a message, yet finish still recounts and redraws.
    Result<> run(const QString& key) {
        Document& document = touch_.document;
        TRY(document.requireHead({"imaxno", "taxamount", "taxamount0"}));
        QStringList lineFields{"line_no", "goodno", "tradeqty", "saleprice", "saleprice2", "pkno",    "rem",
                               "cost",    "stax",   "gamount",  "okind",     "prodno",     "gnote15", "prtmark"};
        lineFields << numbered("rate", 5) << "peopleqty";
        if (profile_.localUnits)
            lineFields << "goodno2"
                       << "wtradeqty";
        TRY(document.requireLines(lineFields));
        const Decimal nextLine = TRY(document.nextLineNumber());
        const Customer customer = TRY(customerOf(touch_.catalogue, touch_.host.box(Box::fgetkey2).toString()));
        goodno_ = TRY(resolvedGoodno(touch_.catalogue, key));
        // Must precede the reading of the goods: the user's choice may replace goodno_, and price,
        // cost and pqty then belong to the chosen package.
        TRY(chooseUnit());
        goods_ = TRY(touch_.catalogue.goods(goodno_, goodsFields(profile_, onServer_)));
        if (goods_) {
            price_ = priceFor(customer);
            TRY(sell(nextLine));
            if (profile_.pairedPromotions && !onServer_ && settings().isOn(*profile_.pairedPromotions))
                TRY(offerPair(key));
        } else {
            touch_.say(notFound);
        }
        TRY(askHeadCount());
        return finish();
    }

private:
    const Settings& settings() const { return touch_.settings(); }
    // Valid once run has found the goods; askHeadCount and finish also run after a miss and must
    // not rely on it.
    const Row& goods() const { return *goods_; }
    bool bothOn(const std::pair<Switch, Switch>& pair) const {
        return settings().isOn(pair.first) && settings().isOn(pair.second);
    }
    // With a pqty of 12, a sale of 3 books 36 base units; a pqty of 0 counts as 1 and books 3.
    Decimal unitsPerPackage() const {
        const Decimal units = goods()["pqty"].number();
        return units.isZero() ? Decimal{1} : units;
    }

    // Gathers the goods whose pgoodno is goodno_, and asks the user when there is more than one
    // unit to choose from. With no switch for the mode, or with it off, goodno_ stays as resolved.
    Result<> chooseUnit() {
        const std::optional<Switch> units = onServer_ ? profile_.serverUnits : profile_.localUnits;
        if (!units || !settings().isOn(*units))
            return {};
        Catalogue local{touch_.runtime, false};
        // The second catalogue reads the local goods even when the touch works on the server; run
        // still reads the goods to sell through touch_.catalogue.
        Catalogue& from = profile_.unitsFromLocalGoods ? local : touch_.catalogue;
        const QStringList fields{"goodno", "goodname", "unit", "pgoodno", "pqty"};
        std::vector<Row> rows =
            TRY(reworded(from.rows(table::goods, {{"pgoodno", goodno_}}, fields), noConnection + "002"));
        Value ounit{QString{}};
        if (const std::optional<Row> own = TRY(reworded(from.goods(goodno_, fields), noConnection + "002"))) {
            ounit = (*own)["unit"];
            // The goods' own row is already listed when its pgoodno names itself. A second copy
            // would turn a single unit into a choice of two.
            if (std::ranges::none_of(rows, [&](const Row& row) { return row["goodno"] == (*own)["goodno"]; }))
                rows.push_back(*own);
        }
        rows = sortedBy(std::move(rows), {"goodno"});
        if (rows.size() > 1)
            goodno_ = trimRight(touch_.host.lookpgood(goodno_, unitTable(rows, ounit)));
        return {};
    }

    // Later rules override earlier ones: the rule's price, the list price if that is 0, then a
    // running period price. A rule price of 100 with a promprice of 80 gives 80 within the period;
    // a promprice of 0 leaves 100.
    Decimal priceFor(const Customer& customer) const {
        const QChar rule = settings().at(profile_.priceRule);
        const bool noDiscount = profile_.goodsWithoutDiscount && goods()["nodismk"].integer() == 1;
        Decimal price = noDiscount && (rule == u'2' || rule == u'3')
                            ? goods()["listprice"].number()
                            : priceByRule(rule, goods(), customer, 5, touch_.decimals.price).price;
        if (price.isZero())
            price = goods()["listprice"].number();
        const QDate today = touch_.runtime.clock().today();
        if (profile_.periodPrice && !onServer_ &&
            isInPeriod(today, goods()["bpdate"].date(), goods()["epdate"].date()) &&
            !goods()["promprice"].number().isZero())
            price = goods()["promprice"].number();
        return price;
    }

    Decimal cost() const { return goods()[settings().isOn(profile_.standardCost) ? "scost" : "cost"].number(); }

    // Gives five rates in either case, zeros when the two switches are not both on. A profile
    // without serverRates goes by localRates on the server too.
    Changes rates() const {
        const bool copied =
            onServer_ && profile_.serverRates ? bothOn(*profile_.serverRates) : bothOn(profile_.localRates);
        Changes changes;
        for (int i = 1; i <= 5; ++i)
            changes.push_back(
                {"rate" + QString::number(i), copied ? goods()["gdrate" + QString::number(i)].number() : Decimal{}});
        return changes;
    }

    bool weighs() const {
        if (!settings().isOn(setting::scaleInUse) || goods()["weightmk"].integer() != 1)
            return false;
        if (profile_.honoursNoWeight && touch_.host.formSet().pnoweight)
            return false;
        return std::ranges::all_of(profile_.weighWhenZero, [&](Switch zero) { return settings().is(zero, '0'); });
    }

    /// The weighed quantity, or 1; none when the scale gave nothing, or the tare alone.
    std::optional<Decimal> quantity() {
        if (!weighs())
            return Decimal{1};
        using enum CommissionProfile::Answer;
        const bool asked = settings().isOn(setting::scaleInCatties);
        const bool text = profile_.answer == Text || asked || (profile_.answer == TextWhenAskedOrOnServer && onServer_);
        const std::optional<Weighing> weighing =
            weigh(touch_.host.scale(), settings(), text ? WeightForm::Text : WeightForm::Number);
        if (!weighing)
            return {};
        // The goods' gw is taken off as tare: a reading of 0.350 with a gw of 0.050 sells 0.300,
        // and a reading equal to gw counts as no weight. The remark is stored after that test, so
        // a refused weighing leaves remark_ blank.
        const Decimal net = weighing->weight - goods()["gw"].number();
        if (net.isZero())
            return {};
        if (!weighing->remark.isEmpty())
            remark_ = weighing->remark;
        return net;
    }

    // Ends by adding to an existing line, by adding none for want of a weight, by handing over to
    // bomadd, or with a new line. Each way sets sold_ and touched_, which the later steps read.
    Result<> sell(Decimal nextLine) {
        Document& document = touch_.document;
        std::optional<Row> existing;
        // Attached lines are passed over because addTo derives their quantity from the line they
        // belong to.
        if (settings().isOn(profile_.accumulate))
            existing = TRY(document.find(
                [&](const Row& line) { return trimRight(line["goodno"].text()) == goodno_ && !isAttached(line); }));
        const std::optional<Decimal> weighed = quantity();
        sold_ = weighed.value_or(Decimal{});
        if (!weighed)
            touch_.say(noWeightRead);
        // Comes before the test for a missing weight: an existing line then grows by 0 and still
        // becomes the touched one.
        if (existing)
            return addTo(*existing);
        if (!weighed) {
            // No line was added, so the head's imaxno serves as the key to show; the sold_ of 0
            // keeps askHeadCount from asking.
            touched_ = document.head()["imaxno"].integer();
            return {};
        }
        if (settings().is(profile_.combos, '!') && !onServer_ && goods()["bommark"].integer() == 1) {
            touched_ = TRY(document.takeKey());
            touch_.host.bomadd();
            return {};
        }
        Changes line{
            {"line_no", nextLine},  {"goodno", goodno_}, {"tradeqty", sold_}, {"saleprice", price_},
            {"saleprice2", price_}, {"rem", remark_},    {"cost", cost()},    {"stax", goods()["stax"].number()}};
        if (profile_.lineAmount)
            line.push_back({"gamount", sold_ * price_});
        // Held in a variable because begin and end must belong to the same list; two calls of
        // rates() would return two lists.
        const Changes split = rates();
        line.insert(line.end(), split.begin(), split.end());
        if (profile_.localUnits)
            line.insert(line.end(),
                        {{"goodno2", trimRight(goods()["pgoodno"].text())}, {"wtradeqty", sold_ * unitsPerPackage()}});
        touched_ = TRY(document.add(line));
        warnOfStock(sold_);
        return {};
    }

    // The line keeps the price it was sold at: 2 at 50 plus 1 more gives 3 and a gamount of 150,
    // even if price_ is now 60.
    Result<> addTo(const Row& existing) {
        touched_ = existing["pkno"].integer();
        const Decimal total = existing["tradeqty"].number() + sold_;
        // The line amount and the quantity in base units follow the quantity, whichever tile made the line.
        Changes changes{{"tradeqty", total}};
        if (profile_.lineAmount)
            changes.push_back({"gamount", (total * existing["saleprice"].number()).rounded(touch_.decimals.amount)});
        if (profile_.localUnits)
            changes.push_back({"wtradeqty", existing["wtradeqty"].number() + sold_ * unitsPerPackage()});
        TRY(touch_.document.change(*touched_, changes));
        // Attached lines are worked out afresh from the new total, not increased: a gnote15 that
        // starts with 2 and a total of 3 give 6.
        TRY(touch_.document.changeEach([&](const Row& line) -> Changes {
            if (trimRight(line["prodno"].text()) != goodno_ || !isAttached(line))
                return {};
            return {
                {"tradeqty", (Decimal::leading(textOf(line, "gnote15")) * total).rounded(touch_.decimals.quantity)}};
        }));
        warnOfStock(total);
        return {};
    }

    // Warns without stopping the sale, as the line is already written. Callers pass the line's
    // whole quantity, so an accumulation counts in full. A stock of 10 less 4 leaves 6, which
    // warns at a safeqty of 7 but not of 6.
    void warnOfStock(Decimal sold) const {
        if (!profile_.stockWarning || !settings().isOn(*profile_.stockWarning))
            return;
        const Decimal left = goods()["quantity"].number() - sold;
        if (left < goods()["safeqty"].number())
            touch_.say(touch_.runtime.text(
                "S注意!銷售後庫存量: " + numberText(left, 13, touch_.decimals.quantity) + " 將小於安全庫存",
                "SNote! The stock after the sale, " + numberText(left, 13, touch_.decimals.quantity) +
                    ", is below the safe stock"));
    }

    // Adds the second goods of a pair in the quantity just sold. It leaves touched_ alone, so
    // finish can still return to the line of the goods that was touched.
    Result<> offerPair(const QString& key) {
        touch_.host.focus(Box::scmdbtn28);
        Document& document = touch_.document;
        TRY(document.requireHead({"tradedate", "tradetime"}));
        const std::vector<Row> pairs =
            runningPairs(TRY(touch_.catalogue.rows(pairTable, {{"goodno", key}}, pairFields + QStringList{"goodno2"})),
                         document.head());
        if (pairs.empty())
            return {};
        const std::optional<Row> chosen = chosenPair(pairs, touch_.host.getpromo(pairs));
        if (!chosen)
            return {};
        const Row& pair = *chosen;
        // Asked again because sell may have used the number that run fetched.
        const Decimal next = TRY(document.nextLineNumber());
        const std::optional<Row> paired =
            TRY(touch_.catalogue.goods(trimRight(pair["goodno2"].text()), {"cost", "listprice"}));
        // A promt2 of 1 sells the paired goods at mprice in one line. Otherwise it goes in at list
        // price and a second line takes mdis off: a list price of 50 and an mdis of 10, with 2
        // sold, come to 100 and -20.
        const Decimal special = pair["promt2"].integer() == 1 ? pair["mprice"].number()
                                                              : (paired ? (*paired)["listprice"].number() : Decimal{});
        TRY(document.add({{"line_no", next},
                          {"goodno", trimRight(pair["goodno2"].text())},
                          {"tradeqty", sold_},
                          {"saleprice", special},
                          {"saleprice2", special},
                          {"cost", paired ? (*paired)["cost"].number() : Decimal{}}}));
        if (pair["promt2"].integer() == 1)
            return {};
        const Decimal allowance = pair["mdis"].number();
        TRY(document.add({{"line_no", next + Decimal::parse("0.1").value()},
                          {"goodno", settings().raw(profile_.allowanceGoods)},
                          {"rem", "搭配促銷單品折讓(" + numberText(allowance, 14, touch_.decimals.price) + "元)"},
                          {"saleprice", -allowance},
                          {"saleprice2", -allowance},
                          {"tradeqty", sold_},
                          {"okind", kind::discount}}));
        return {};
    }

    // goods_ and touched_ are tested because run comes here after a miss as well. The lookup of
    // peoplemk stands behind these tests, so a touch that needs no head count costs no query.
    Result<> askHeadCount() {
        if (!onServer_ || !settings().isOn(profile_.tickets) || !goods_ || !touched_ || sold_.isZero())
            return {};
        if (TRY(touch_.catalogue.lookUp(table::goods, {{"goodno", goodno_}}, "peoplemk")).integer() != 1)
            return {};
        const Decimal people = touch_.host.peopleadd();
        // Only the touched line: the current line may be any other once the user has closed the form.
        return touch_.document.change(*touched_, {{"peopleqty", people}});
    }

    // Totals are counted from the document's lines, so the earlier steps keep none. The count
    // feeds the tax, both feed showCurrent, and its result feeds the displays, which fixes the
    // order.
    Result<> finish() {
        const Counted counted = TRY(countLines(touch_));
        const TaxRule rule{touch_.runtime.text(taxedInvoiceKind, taxedInvoiceKindInEnglish),
                           settings().isOn(profile_.perGoodsTax), false};
        const Decimal tax = TRY(taxOf(touch_, counted, rule));
        const std::optional<LineKey> current =
            profile_.current == CommissionProfile::Current::LastLine ? std::nullopt : touched_;
        const Shown shown =
            TRY(showCurrent(touch_, current, tax, counted.amount, Untouched::LastLine, profile_.redraw));
        if (settings().isOn(profile_.displayOn)) {
            const Display display =
                displayModel(settings().at(profile_.displayModel), settings().at(setting::disp8Value));
            // Such a profile sends the pole's text to the port that the host keeps open; other
            // cases are left to show.
            if (display.kind == Display::Pole && onServer_ && profile_.poleThroughDigitPortOnServer)
                showpole(touch_.host.digitDisplay(), poleLines(shown, display.layout));
            else
                show(touch_, display, shown);
        }
        if (settings().isOn(profile_.screenOn) && settings().is(profile_.screenOff, '0')) {
            updscr2head(touch_.runtime.tables(), shown, touch_.host.box(Box::stextbox9).number());
            mirrorscr2item(
                touch_.runtime.tables(),
                TRY(screenRows(touch_, counted.lines, {"okind", "rem", "tradeqty", "saleprice", "prtmark"})));
        }
        // Raises one click however many of the switches are on, and does so last, when the totals
        // and displays are up to date.
        if (std::ranges::any_of(profile_.endClicks, [&](Switch click) { return settings().isOn(click); }))
            touch_.host.click(profile_.endClick);
        return {};
    }

    Touch touch_;
    const CommissionProfile& profile_;
    bool onServer_;
    QString goodno_;
    std::optional<Row> goods_;
    Decimal price_;
    Decimal sold_;
    QString remark_ = "   ";
    std::optional<LineKey> touched_;
};

} // namespace

// A blank key is not an error: it succeeds before a Touch is begun.
Result<> touchCommission(Runtime& runtime, Host& host, const QString& pgoodno, const CommissionProfile& profile) {
    const QString key = goodsKey(pgoodno);
    if (key.isEmpty())
        return {};
    return CommissionTouch{TRY(Touch::begin(runtime, host, host.formSet().psqlquery)), profile}.run(key);
}

} // namespace qn::tiles
