/*
 * Works out the amount, discount, tax and total of an order and puts the current line and the
 * total on the customer displays. `ordertotals` reads the document and the host's boxes and
 * returns the figures; `orderdisplays` takes such figures with one line and chooses the device.
 * The pad kind decides at each step which settings and words apply. Nothing is kept between calls,
 * and the document is only read.
 */
#include "orderpad/order_totals.h"

#include "core/runtime.h"
#include "orderpad/positions.h"
#include "platform/base/text.h"
#include "sales/display_text.h"
#include "sales/displays.h"
#include "sales/second_screen.h"
#include "sales/serial_port.h"
#include "sales/totals.h"

namespace qn::orderpad {
namespace {

using sales::fixedWidth;
using sales::fullWidth;
using sales::numberText;
using sales::textOf;

// A negative count gives no blanks: the gap `width / 2 - 13` is -3 on a 20-column pole.
QString blanks(qsizetype count) {
    return {std::max<qsizetype>(count, 0), u' '};
}

// Widths are counted in cp950 bytes, where a Chinese character takes two, so that mixed text still
// lines up in the pole's columns.
QString fitted(const QString& text, int bytes) {
    return cp950::padRight(trim(text), std::max(bytes, 0));
}

} // namespace

// A host that leaves an English word blank keeps the Chinese one: a blank word would take every ordinary line for a
// part or a discount.
LineWords lineWordsOf(const Runtime& runtime, Pad pad) {
    LineWords words;
    if (pad == Pad::ThreeLevel || !runtime.isEnglish())
        return words;
    const Settings& settings = runtime.settings();
    // Each setting is paired with the address of the word it replaces, so a blank one leaves that
    // single word Chinese and the others are still taken.
    for (const auto& [name, word] : {std::pair{"_xAttachname", &words.part}, std::pair{"_xService", &words.service},
                                     std::pair{"_xDiscountname", &words.discount}})
        if (const QString given = trim(settings.variable(name).text()); !given.isEmpty())
            *word = given;
    return words;
}

// Uses the Chinese words whatever the language, and knows a part line by the "-" that starts its
// name. Rounding comes before adding: two lines of 1.4 count 1 + 1 = 2, not 3.
Decimal quantityTotal(const sales::Lines& lines) {
    const LineWords words;
    Decimal sum;
    for (const Row& line : lines) {
        const QString kind = sales::kindOf(line), name = textOf(line, "goodname2");
        if (kind != words.discount && kind != sales::kind::removed && name != words.service && !name.startsWith(u'-'))
            sum += line["tradeqty"].number().rounded(0);
    }
    return sum;
}

QString taxedInvoiceKind(const Runtime& runtime, Pad pad) {
    return pad == Pad::TwoLevel && runtime.isEnglish() ? sales::taxedInvoiceKindInEnglish : sales::taxedInvoiceKind;
}

OrderFigures ordertotals(Runtime& runtime, Pad pad, const sales::Document& document, PadHost& host, bool count) {
    const Decimals decimals = decimalsOf(runtime.settings());
    const LineWords words = lineWordsOf(runtime, pad);
    // Lines that cannot be read count as an empty order, so the figures are still returned.
    const sales::Lines lines = document.lines().value_or(sales::Lines{});
    OrderFigures figures;
    // Without `count` both fields stay empty, which tells the screen to leave its two boxes as
    // they are.
    if (count) {
        figures.lineCount = std::ssize(lines);
        figures.quantity = quantityTotal(lines);
    }
    figures.amount = sales::amountOf(lines, decimals);
    // A discount line is written "折" in both languages, and counts as one whatever the English word.
    for (const Row& line : lines)
        if (const QString kind = sales::kindOf(line); kind == words.discount || kind == sales::kind::discount)
            figures.discount += sales::amountOf(line, decimals);

    // The two-level pad takes the rate from the order's head in every case, the three-level pad
    // only when its setting is '!'. Otherwise the standard rate holds.
    const bool ownRate = pad == Pad::TwoLevel || runtime.settings().is(setting::padTaxFromHead, '!');
    const Decimal rate = ownRate ? document.head()["taxrate"].number() : Decimal{sales::standardTaxRate};
    // Under any other invoice kind the amount in the tax box is still added: an amount of 1000
    // with 50 in the box gives a total of 1050.
    figures.tax = trimRight(host.invoiceKind()) == taxedInvoiceKind(runtime, pad)
                      ? sales::percentOf(figures.amount, rate, decimals.amount)
                      : host.taxBox();
    figures.total = figures.amount + figures.tax;
    return figures;
}

QStringList padPoleLines(const QString& name, Decimal quantity, Decimal amount, Decimal total, QChar layout, int width,
                         const Decimals& decimals) {
    const QString count = fixedWidth(quantity, 5, decimals.quantity);
    // The parts fill the width exactly: at 30, the name takes 16 bytes, then X, 5 for the
    // quantity, a blank and 7 for the amount. The caption of the second line takes 5 bytes, which
    // leaves `width - 5` for the total.
    if (layout == u'0')
        return {fitted(cp950::padRight(name, std::max(width - 14, 0)) + u'X' + count + u' ' +
                           fixedWidth(amount, 7, decimals.amount),
                       width),
                fitted("小計:" + numberText(total, 14, decimals.amount).rightJustified(width - 5), width)};
    if (layout != u'1' && layout != u'2')
        return {};
    // Layout '2' gives the name two rows of the pole, layout '1' one.
    const int nameBytes = layout == u'2' ? 2 * width : width;
    // Full-width characters take two bytes each, so a row holds `width / 2` of them. At 30 that is
    // 15: X, 5 for the quantity, 2 blanks and 7 for the amount.
    const QString second = fullWidth(u'X' + count + blanks(width / 2 - 13) + fixedWidth(amount, 7, decimals.amount));
    const QString third = "小計：" + fullWidth(numberText(total, 7, decimals.amount).rightJustified(width / 2 - 3));
    return {fitted(cp950::padRight(fullWidth(name), nameBytes), nameBytes), fitted(second, width),
            fitted(third, width)};
}

void orderdisplays(Runtime& runtime, Pad pad, const Row& line, const OrderFigures& figures, Decimal itemCount,
                   PadHost& host) {
    const Settings& settings = runtime.settings();
    const Decimals decimals = decimalsOf(settings);
    const bool threeLevel = pad == Pad::ThreeLevel;
    const QString name = textOf(line, "goodname2");
    const Decimal quantity = line["tradeqty"].number(), price = line["saleprice"].number();
    const Decimal amount = sales::amountOf(line, decimals);

    // The three-level pad picks its output by one setting, '1' for the pole and '2' for the second
    // screen. The two-level pad has separate switches, so it can feed both.
    const bool poleOn =
        threeLevel ? settings.is(setting::padCustomerOutput, '1') : settings.isOn(setting::twoLevelPole);
    const QChar kind = settings.at(threeLevel ? setting::padPoleKind : setting::twoLevelPoleKind);
    // On the three-level pad every kind but '0' and '1' means the 8-digit display; on the
    // two-level pad only '2' does, and an unknown kind shows nothing.
    const bool eightDigit = threeLevel ? kind != u'0' && kind != u'1' : kind == u'2';
    bool poleReached = true;
    // Tries the port and closes it again, as the output below opens it for itself. The 8-digit
    // display is left out because the screen keeps it open.
    if (poleOn && !eightDigit) {
        sales::SerialPort& pole = host.pole();
        poleReached = bool(pole.open(host.polePort()));
        pole.close();
    }
    if (poleOn && poleReached) {
        const int width =
            threeLevel ? (settings.number(setting::padPoleWidth) > 0 ? settings.number(setting::padPoleWidth) : 30)
                       : (kind == u'1' ? 20 : 30);
        // The two-level pad has no layout setting and is fixed to '1'.
        const QChar layout = threeLevel ? settings.at(setting::padPoleLayout) : u'1';
        if (eightDigit) {
            // Eight digits have room for one number: the line's price when the setting is '0',
            // else the order's total.
            if (settings.is(setting::disp8Value, '0'))
                sales::showdisp8(host.eightDigitDisplay(), numberText(price, 14, decimals.price), sales::Lamp::Price);
            else
                sales::showdisp8(host.eightDigitDisplay(), numberText(figures.total, 14, decimals.amount),
                                 sales::Lamp::Total);
        } else if (kind == u'0') {
            if (const QStringList lines = padPoleLines(name, quantity, amount, figures.total, layout, width, decimals);
                !lines.isEmpty())
                sales::showpole(host.pole(), host.polePort(), lines);
        } else if (kind == u'1') {
            // The 6 is the length of "TOTAL:". For the three-level layout '1' at width 30 the text
            // comes to 15 characters, half a row.
            QString second = "TOTAL:" + numberText(figures.total, 14, decimals.amount)
                                            .rightJustified((threeLevel && layout == u'1' ? width / 2 : width) - 6);
            if (threeLevel && layout == u'2')
                second += blanks(2 * width);
            sales::showpole(host.pole(), host.polePort(),
                            {"PRICE:" + numberText(amount, 7, decimals.amount).rightJustified(width - 6), second});
        }
    }

    const bool screenOn = threeLevel
                              ? settings.is(setting::padCustomerOutput, '2')
                              : settings.isOn(setting::padScreenLines) && settings.is(setting::padScreenLines2, '0');
    // A pole that cannot be opened holds back the second screen of the three-level pad only.
    if (screenOn && (!threeLevel || poleReached)) {
        // The head writer gives the second and third lines, the total and the cash fields their pad values.
        const sales::Shown shown{name + textOf(line, "rem"), quantity, price, figures.total, decimals};
        sales::updscr2head(runtime.tables(), shown, itemCount);
    }
}

} // namespace qn::orderpad
