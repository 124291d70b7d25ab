/*
 * Turns one touch into a new weighed or counted line on the sale document, then brings totals,
 * digit display and second screen up to date. The run checks the document's fields, finds the
 * goods, weighs them, adds the line and finishes. The finish also runs when nothing was added, so
 * the form and displays agree with the document after each of the messages too. The remark made
 * while weighing is stored in the line and later read back to fill the digit display.
 */
#include "tiles/market/market.h"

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

const QStringList goodsFields{"goodno", "goodname", "listprice", "cost",     "stax",     "weightmk", "gw",
                              "taremk", "pqty",     "probdate",  "proedate", "proprice", "pgoodno"};
const QStringList lineFields{"line_no", "goodno", "tradeqty", "saleprice", "saleprice2", "pkno",
                             "rem",     "cost",   "stax",     "wtradeqty", "goodno2"};

// Four places, right-aligned: "5" gives three spaces and a 5. Zero, an empty string and text that
// is no number all give four spaces.
QString fourDigits(const QString& number) {
    const int value = number.toInt();
    return value == 0 ? QString{4, u' '} : QString::number(value).rightJustified(4);
}

// The default text of three spaces is the remark for goods that are sold by the piece.
struct Weighed {
    Decimal quantity;
    QString text = "   ";
};

class MarketTouch {
public:
    MarketTouch(Touch touch, const MarketProfile& profile) : touch_(std::move(touch)), profile_(profile) {}

    Result<> run(const QString& key) {
        TRY(touch_.document.requireHead({"imaxno", "taxmark", "taxamount", "taxamount0"}));
        TRY(touch_.document.requireLines(lineFields));
        const Decimal nextLine = TRY(touch_.document.nextLineNumber());
        std::optional<Row> goods;
        // With psqlquery on, no lookup is made, and the touch goes on to the not-found message.
        if (!touch_.host.formSet().psqlquery)
            goods = TRY(touch_.catalogue.goods(TRY(resolvedGoodno(touch_.catalogue, key)), goodsFields));
        std::optional<LineKey> current;
        if (!goods) {
            touch_.say(notFound);
        } else if (const std::optional<Weighed> weighed = weigh(*goods)) {
            current = TRY(addLine(*goods, *weighed, nextLine));
        } else {
            touch_.say(noWeightRead);
            // Goods that were found but not weighed leave the document on the line that the head's
            // imaxno names. Goods that were not found leave `current` empty.
            current = touch_.document.head()["imaxno"].integer();
        }
        return finish(current);
    }

private:
    const Settings& settings() const { return touch_.settings(); }

    /// None when the scale gave nothing, or the tare alone.
    std::optional<Weighed> weigh(const Row& goods) {
        // Goods that need no weighing are one piece, and the scale is not read.
        if (!isWeighed(settings(), goods["weightmk"]))
            return Weighed{1};
        const bool grams = settings().isOn(profile_.catties);
        const std::optional<Weighing> reading =
            sales::weigh(touch_.host.scale(), settings(), grams ? WeightForm::Grams : WeightForm::Number,
                         profile_.scalePort, profile_.scaleTries);
        if (!reading)
            return {};
        // The operator is asked for the tare only if the setting is on and the goods carry taremk
        // 1. All other weighed goods use the stored gw.
        const Decimal tare = settings().isOn(profile_.askTare) && goods["taremk"].integer() == 1 ? touch_.host.gettare()
                                                                                                 : goods["gw"].number();
        const bool tareShown = settings().isOn(profile_.tareInRemark) && !tare.isZero();
        Weighed weighed;
        if (grams) {
            // The reading and the tare go in together, because the net weight has to be split into
            // catties and taels with its remark. The tare shown in the remark is a catty figure
            // turned into whole taels.
            const Weighing net = sales::inCatties(reading->weight, tare);
            weighed = {net.weight,
                       net.remark +
                           (tareShown ? "載具重:" + (tare * taelsPerCatty).rounded(0).toString(0) + "兩" : QString{})};
        } else {
            weighed = {reading->weight - tare,
                       QString{"   "} + (tareShown ? "載具重:" + tare.rounded(0).toString(0) : QString{})};
        }
        // A net weight of zero, such as a reading of 0.5 with a tare of 0.5, ends like a failed
        // reading: the message appears and no line is added.
        if (weighed.quantity.isZero())
            return {};
        return weighed;
    }

    Result<LineKey> addLine(const Row& goods, const Weighed& weighed, Decimal nextLine) {
        const QDate today = touch_.runtime.clock().today();
        // The offer price applies only while today lies in the goods' offer period; otherwise the
        // list price does. Both price columns of the line start from the same value.
        const bool onOffer = isInPeriod(today, goods["probdate"].date(), goods["proedate"].date());
        const Decimal price = goods[onOffer ? "proprice" : "listprice"].number();
        // A pack size of zero counts as one, so the stock quantity never becomes zero for lack of
        // it: quantity 3 with pqty 6 gives wtradeqty 18, and with pqty 0 gives 3.
        const Decimal units = goods["pqty"].number().isZero() ? Decimal{1} : goods["pqty"].number();
        return touch_.document.add({{"line_no", nextLine},
                                    {"goodno", trimRight(goods["goodno"].text())},
                                    {"tradeqty", weighed.quantity},
                                    {"saleprice", price},
                                    {"saleprice2", price},
                                    {"rem", weighed.text},
                                    {"cost", goods["cost"].number()},
                                    {"stax", goods["stax"].number()},
                                    {"wtradeqty", weighed.quantity * units},
                                    {"goodno2", trimRight(goods["pgoodno"].text())}});
    }

    // The amount comes from the lines as read back from the document, so it includes the line just
    // added. The head is written before the tax is worked out.
    Result<> finish(std::optional<LineKey> current) {
        Host& host = touch_.host;
        const Lines lines = TRY(touch_.document.lines());
        const Decimal amount = amountOf(lines, touch_.decimals);
        host.setBox(Box::stextbox1, amount);
        TRY(touch_.document.setHead({{"taxamount", amount}, {"taxamount0", 0}}));
        // Only taxmark 1 computes the tax from the amount. Otherwise the figure already in the box
        // is kept and added to the total.
        const Decimal tax = touch_.document.head()["taxmark"].integer() == 1
                                ? percentOf(amount, standardTaxRate, touch_.decimals.amount)
                                : host.box(Box::stextbox2).number();
        // The position must be set before `current()` is read, since the displays below describe
        // that line.
        TRY(touch_.document.goToOrLast(current));
        const Row& line = touch_.document.current();
        host.setBox(Box::stextbox2, tax);
        host.setBox(Box::stextbox3, tax + amount);
        host.redraw(Redraw::form);
        const QString name = TRY(touch_.catalogue.goodsName(trimRight(line["goodno"].text())));
        const Shown shown{name, line["tradeqty"].number(), line["saleprice"].number(), tax + amount, touch_.decimals};
        showDigits(shown, textOf(line, "rem"));
        // The second screen is fed only when one switch is on and the other reads '0'.
        if (settings().isOn(profile_.screenOn) && settings().is(profile_.screenOff, '0')) {
            // This adds the quantities of all lines, so weights and pieces go into one figure.
            const Decimal quantity = sumOf(lines, [](const Row& each) { return each["tradeqty"].number(); });
            updscr2head(touch_.runtime.tables(), shown, quantity);
            mirrorscr2item(touch_.runtime.tables(),
                           TRY(screenRows(touch_, lines, {"okind", "rem", "tradeqty", "saleprice", "prtmark"})));
        }
        return {};
    }

    void showDigits(const Shown& shown, const QString& remark) {
        if (!settings().isOn(profile_.digitsOn) || !settings().isOn(profile_.digitsOnToo))
            return;
        // '0' and '1' are left to showdisp8 with the shown line, and '2' sends the quantity.
        // Another value leaves the display as it is.
        const QChar value = settings().at(profile_.digitValue);
        if (value == u'0' || value == u'1') {
            showdisp8(touch_.host.digitDisplay(), shown, value);
        } else if (value == u'2') {
            // The catty field needs the catties setting as well, because only then does the
            // weighing write catties and taels into the remark.
            const bool field = settings().isOn(profile_.cattyField) && settings().isOn(profile_.catties);
            const QString number =
                field ? trim(cattyField(remark)) : numberText(shown.quantity, 13, touch_.decimals.quantity);
            showdisp8(touch_.host.digitDisplay(), number, Lamp::Total);
        }
    }

    Touch touch_;
    // Held by reference, so the profile must outlive this object. It does within touchMarket,
    // where the object lasts for one expression.
    const MarketProfile& profile_;
};

} // namespace

// In "2斤5兩5" the signs stand at 1 and 3, so the catties are the first character and the taels the
// one character from position 2. What follows the tael sign is dropped. With no tael sign the rest
// of the text is tried as a number, and with no catty sign the left half stays blank.
QString cattyField(const QString& remark) {
    const qsizetype catty = remark.indexOf(u'斤');
    const qsizetype tael = remark.indexOf(u'兩');
    if (catty >= 0)
        return fourDigits(remark.left(catty)) + fourDigits(remark.mid(catty + 1, tael < 0 ? -1 : tael - catty - 1));
    if (tael >= 0)
        return QString{4, u' '} + fourDigits(remark.left(tael));
    return QString{8, u' '};
}

Result<> touchMarket(Runtime& runtime, Host& host, const QString& pgoodno, const MarketProfile& profile) {
    const QString key = goodsKey(pgoodno);
    if (key.isEmpty())
        return {};
    return MarketTouch{TRY(Touch::begin(runtime, host, false)), profile}.run(key);
}

} // namespace qn::tiles
