/*
 * Adds one line of quantity 1 for the goods touched, on either the points tile or the service
 * tile, and refreshes totals and displays. TextTileTouch holds the shared steps, which run in the
 * order begin, goods, addLine, finish. A stopped item ends the touch at begin, while goods that
 * are not found skip only addLine, so the totals are still refreshed. The tiles differ in the
 * extra columns they pass in, the price they choose and the display they hand to finish as a
 * function.
 */
#include "tiles/points/points.h"

#include "core/runtime.h"
#include "platform/base/text.h"
#include "sales/display_text.h"
#include "sales/second_screen.h"
#include "sales/totals.h"
#include "tiles/touch.h"

namespace qn::tiles {

using namespace sales;

namespace {

const HostTable storedLines{"opitem"};

/// What the two tiles share: the stop mark, the line, the totals and the displays.
class TextTileTouch {
public:
    TextTileTouch(Touch touch, const PointsProfile& profile) : touch_(std::move(touch)), profile_(profile) {}

    /// The goods number as it goes into the line, or none when the goods is out of use.
    Result<std::optional<QString>> begin(const QString& key, const QStringList& lineFields) {
        TRY(touch_.document.requireHead({"imaxno", "taxrate"}));
        TRY(touch_.document.requireLines(
            QStringList{"line_no", "goodno", "tradeqty", "saleprice", "saleprice2", "pkno", "cost"} + lineFields));
        // The shortened number is what gets looked up and what is returned for the line, so the
        // two always agree.
        QString goodno = key.left(20);
        if (TRY(touch_.catalogue.lookUp(table::goods, {{"goodno", goodno}}, "stopmark")).integer() == 1) {
            touch_.say(touch_.runtime.text(outOfUse, outOfUseInEnglish));
            // None is not an error: the message has been shown, and the caller returns success
            // without touching lines or totals.
            return std::nullopt;
        }
        return goodno;
    }

    // The fixed fields are those that addLine and the callers read from the row, and each tile
    // adds its own. A field left out here would be missing from the row later.
    Result<std::optional<Row>> goods(const QString& goodno, const QStringList& fields) {
        std::optional<Row> found = TRY(
            touch_.catalogue.goods(goodno, QStringList{"goodno", "goodname", "listprice", "cost", "scost"} + fields));
        if (!found)
            touch_.say(notFound);
        return found;
    }

    Result<> addLine(const QString& goodno, const Row& goods, Decimal price, Decimal nextLine, const Changes& more) {
        const Decimal cost = goods[touch_.settings().isOn(profile_.standardCost) ? "scost" : "cost"].number();
        Changes line{{"line_no", nextLine}, {"goodno", goodno},    {"tradeqty", 1},
                     {"saleprice", price},  {"saleprice2", price}, {"cost", cost}};
        // The tile's own columns follow the shared ones. They must be among the fields given to
        // begin, which checks that the document has them.
        line.insert(line.end(), more.begin(), more.end());
        // Kept for finish, which passes it on to showCurrent. It stays empty when the goods were
        // not found.
        added_ = TRY(touch_.document.add(line));
        return {};
    }

    /// Into `stextbox9`: the sum of the quantities times `field`, each rounded. The display is the caller's, when it
    /// is on.
    Result<Shown> finish(const QString& field, const std::function<void(const Shown&)>& display) {
        const Lines lines = TRY(touch_.document.lines());
        const int places = touch_.decimals.quantity;
        const Decimal amount = amountOf(lines, touch_.decimals);
        touch_.host.setBox(Box::stextbox8, static_cast<std::int64_t>(lines.size()));
        // With `tunitqty`, a line of 2 × 30 and one of 1 × 45 give 105. touchService reads this
        // box again afterwards.
        touch_.host.setBox(Box::stextbox9, sumOfProducts(lines, "tradeqty", field, places).rounded(places));
        touch_.host.setBox(Box::getkey6, amount);
        const TaxRule rule{taxedInvoiceKind, false, true, false};
        const Decimal tax = TRY(taxOf(touch_, {lines, amount, {}}, rule));
        Shown shown = TRY(showCurrent(touch_, added_, tax, amount));
        // The switch guards only the display call. The figures are returned either way, because
        // touchService needs them for the second screen.
        if (touch_.settings().isOn(profile_.displayOn))
            display(shown);
        return shown;
    }

    Touch& touch() { return touch_; }
    const Settings& settings() const { return touch_.settings(); }

private:
    Touch touch_;
    const PointsProfile& profile_;
    std::optional<LineKey> added_;
};

// The sign tells whether the goods give or take points: with pointqty 50, type 3 gives -50 and
// type 1 gives 0. Beside a line of 80 points, a type 3 line therefore brings the total down to 30.
Decimal pointsOf(const Row& goods) {
    switch (goods["pointtype"].integer()) {
    case 1:
        return 0;
    case 3:
        return -goods["pointqty"].number();
    default:
        return goods["pointqty"].number();
    }
}

} // namespace

Result<> touchPoints(Runtime& runtime, Host& host, const QString& pgoodno, const PointsProfile& profile) {
    const QString key = goodsKey(pgoodno);
    if (key.isEmpty())
        return {};
    TextTileTouch sale{TRY(Touch::begin(runtime, host, host.formSet().psqlquery)), profile};
    const std::optional<QString> goodno = TRY(sale.begin(key, {"pointqty", "goodno2"}));
    if (!goodno)
        return {};
    // A reference into `sale`, so both must stay in this scope. The display function below uses it
    // too.
    Touch& touch = sale.touch();
    const Decimal nextLine = TRY(touch.document.nextLineNumber());
    // `repeat` is requested only when the catalogue is local, so the test for it further down must
    // check `local` first.
    const bool local = !touch.catalogue.onServer();
    const std::optional<Row> goods = TRY(sale.goods(*goodno, QStringList{"pointtype", "pointqty", "pgoodno"} +
                                                                 (local ? QStringList{"repeat"} : QStringList{})));
    if (goods) {
        TRY(sale.addLine(*goodno, *goods, (*goods)["listprice"].number(), nextLine,
                         {{"pointqty", pointsOf(*goods)}, {"goodno2", trimRight((*goods)["pgoodno"].text())}}));
        // This only informs: the line has already been added and stays. Stored lines are searched
        // for the same customer, trade date and goods, and one match is enough.
        if (local && (*goods)["repeat"].integer() == 1) {
            Catalogue stored{runtime, false};
            const std::optional<Row> bought =
                TRY(stored.first(storedLines, {{"ctmno", trim(host.box(Box::fgetkey2).toString())},
                                               {"tradedate", host.box(Box::getkey1).date()},
                                               {"goodno", *goodno}}));
            if (bought)
                touch.say(touch.runtime.text("S 此商品今日已購入過!", "S These goods were bought today already!"));
        }
    }
    TRY(sale.finish("pointqty", [&](const Shown& shown) {
        const Settings& settings = touch.settings();
        const QChar value = settings.at(profile.amountOrTotal);
        // Model '2' with value '0' shows the line's amount under the price lamp. Other
        // combinations go through displayModel.
        if (settings.at(profile.displayModel) == u'2' && value == u'0')
            showdisp8(host.digitDisplay(), numberText(shown.amount(), 7, touch.decimals.amount), Lamp::Price);
        else
            show(touch, displayModel(settings.at(profile.displayModel), value), shown);
    }));
    return {};
}

Result<> touchService(Runtime& runtime, Host& host, const QString& pgoodno, const ServiceProfile& profile) {
    const QString key = goodsKey(pgoodno);
    if (key.isEmpty())
        return {};
    TextTileTouch sale{TRY(Touch::begin(runtime, host, host.formSet().psqlquery)), profile.shared};
    const std::optional<QString> goodno = TRY(sale.begin(key, {"tunitqty"}));
    if (!goodno)
        return {};
    Touch& touch = sale.touch();
    const Decimal nextLine = TRY(touch.document.nextLineNumber());
    // The customer is read before the price, because the price rule depends on it. The number is
    // cut to ten characters.
    const Customer customer = TRY(customerOf(touch.catalogue, host.box(Box::fgetkey2).toString().left(10)));
    const std::optional<Row> goods =
        TRY(sale.goods(*goodno, QStringList{"discrate", "tunitqty"} + numbered("listprice", 5)));
    if (goods) {
        Decimal price =
            priceByRule(sale.settings().at(profile.priceRule), *goods, customer, 5, touch.decimals.price).price;
        // A rule that gives zero falls back to the plain list price, so a customer without a price
        // of their own pays the normal one.
        if (price.isZero())
            price = (*goods)["listprice"].number();
        TRY(sale.addLine(*goodno, *goods, price, nextLine, {{"tunitqty", (*goods)["tunitqty"].number()}}));
    }
    const Shown shown = TRY(sale.finish("tunitqty", [&](const Shown& line) {
        const Settings& settings = touch.settings();
        show(touch, displayModel(settings.at(profile.shared.displayModel), settings.at(profile.digitValue)), line);
    }));
    // finish has just put the total minutes into this box, so this must come after it. 150 minutes
    // become 2.5 hours, shown in brackets.
    const Decimal minutes = host.box(Box::stextbox9).number();
    host.setBox(Box::stextbox11, "(" + numberText(minutes.dividedBy(60, 2), 10, 2) + ")");

    if (!sale.settings().isOn(profile.screenOn) || !sale.settings().is(profile.screenOff, '0'))
        return {};
    // The member is read from the local table even when the touch itself works over the server.
    Catalogue local{runtime, false};
    const std::optional<Row> member =
        TRY(local.first(table::ctm, {{"ctmno", trim(touch.document.head()["ctmno"].text())}},
                        {"vipno", "mobtel", "enddate", "ctmname", "attention", "prepay", "photo01"}));
    // With no member found an empty row is used, so the second screen's head is still written and
    // the customer number still comes from the form.
    const Row found = member.value_or(Row{});
    const auto text = [&](const char* field) { return trimRight(found[field].text()); };
    // The figure passed as the quantity is `stextbox8`, the number of lines that finish counted,
    // not the sum of their quantities as on the market tile.
    updscr2head(runtime.tables(), shown, host.box(Box::stextbox8).number(),
                {{"ctmno", host.box(Box::fgetkey2).toString()},
                 {"vipno", text("vipno")},
                 {"mobtel", text("mobtel")},
                 {"enddate", found["enddate"].date()},
                 {"ctmname", text("ctmname")},
                 {"attention", text("attention")},
                 {"prepay", found["prepay"].number().rounded(touch.decimals.amount)},
                 {"photopath", text("photo01")}});
    // The head is updated before the lines are mirrored, and the lines are read from the document
    // again for this.
    mirrorscr2item(runtime.tables(),
                   TRY(screenRows(touch, TRY(touch.document.lines()), {"rem", "tradeqty", "saleprice", "tunitqty"})));
    return {};
}

} // namespace qn::tiles
