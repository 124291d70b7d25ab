/*
 * Formats what the customer is shown and writes it to a pole display or an 8-digit display on a
 * serial port. For the pole, the values first become two texts, which are then dealt out over
 * lines of fixed width, encoded in code page 950 and sent. Width is counted in cells of one byte,
 * so a full-width character takes two. Errors of the port end here in a quiet report, and the show
 * functions return nothing.
 */
#include "sales/displays.h"

#include "core/messages.h"
#include "platform/base/text.h"
#include "sales/display_text.h"
#include "sales/serial_port.h"

namespace qn::sales {
namespace {

// A negative count gives no blanks. The full-width goods line needs this, as width / 2 - 13 is -3
// at width 20.
QString blanks(qsizetype count) {
    return {std::max<qsizetype>(count, 0), u' '};
}

QStringList goodsLineTexts(const Shown& shown, const PoleLayout& layout) {
    const int width = layout.width;
    const QString name = displayable(shown.name);
    // The X with 5 characters, one blank and 7 for the amount make the 14 cells that the
    // half-width line takes from the name: 16 of 30 remain for it.
    const QString quantity = u'X' + fixedWidth(shown.quantity, 5, shown.decimals.quantity);
    const QString amount = fixedWidth(shown.amount(), 7, shown.decimals.amount);
    if (layout.characters == PoleLayout::HalfWidth)
        return {cp950::padRight(name, std::max(width - 14, 0)) + quantity + u' ' + amount,
                "小計:" + numberText(shown.total, 14, shown.decimals.amount).rightJustified(width - 5)};

    // At width 30 the quantity's 6 characters, 2 blanks and the amount's 7 make 15 full-width
    // characters, which fill the 30 cells exactly.
    const int nameCells = layout.characters == PoleLayout::WideName ? 2 * width : width;
    return {cp950::padRight(fullWidth(name + blanks(width)), nameCells) +
                fullWidth(quantity + blanks(width / 2 - 13) + amount),
            "小計：" + fullWidth(numberText(shown.total, 7, shown.decimals.amount).rightJustified(width / 2 - 3))};
}

/// The trimmed text dealt out over lines of these widths.
QStringList dealt(const QString& text, std::initializer_list<int> widths) {
    QStringList lines;
    QString rest = trim(text);
    for (const int width : widths) {
        const QString piece = cp950::left(rest, width);
        lines << cp950::padRight(piece, width);
        // The widths count bytes but the string counts characters, so the piece's own size says
        // how much has been used up.
        rest.remove(0, piece.size());
    }
    return lines;
}

Result<> send(SerialPort& port, const QStringList& texts) {
    // Texts are encoded and written one by one, so when one fails, those before it have already
    // gone out.
    for (const QString& text : texts)
        TRY(port.write(QByteArray::fromStdString(TRY(cp950::encode(text)))));
    return {};
}

void sendOrSkip(SerialPort& port, const QStringList& texts) {
    if (const Result<> sent = send(port, texts); !sent)
        reportQuietly(sent.error());
}

} // namespace

std::optional<PoleLayout> poleLayout(PoleLayout::Kind kind, QChar characters, int width) {
    // The range check must come first, since the digit is cast straight to the enumeration: '2'
    // becomes WideName.
    if (characters < u'0' || characters > u'2')
        return {};
    return PoleLayout{kind, static_cast<PoleLayout::Characters>(characters.digitValue()), width > 0 ? width : 30};
}

std::optional<PoleLayout> poleModel(QChar model) {
    if (model == u'0')
        return PoleLayout{PoleLayout::GoodsLine, PoleLayout::FullWidth, 30};
    if (model == u'1')
        return PoleLayout{PoleLayout::PriceAndTotal, PoleLayout::HalfWidth, 20};
    return {};
}

QStringList priceAndTotalLines(const Shown& shown, const PoleLayout& layout) {
    // With full-width characters the total has half a line: at width 30 it gets 15 cells, 6 for
    // the label and 9 for the number. poleLines deals it out over the same width / 2.
    const int totalCells = layout.characters == PoleLayout::FullWidth ? layout.width / 2 : layout.width;
    return {"PRICE:" + numberText(shown.amount(), 7, shown.decimals.amount).rightJustified(layout.width - 6),
            "TOTAL:" + numberText(shown.total, 14, shown.decimals.amount).rightJustified(totalCells - 6)};
}

QStringList poleLines(const Shown& shown, const PoleLayout& layout) {
    const int width = layout.width;
    const bool goodsLine = layout.kind == PoleLayout::GoodsLine;
    const QStringList texts = goodsLine ? goodsLineTexts(shown, layout) : priceAndTotalLines(shown, layout);
    if (layout.characters == PoleLayout::HalfWidth)
        return dealt(texts[0], {width}) + dealt(texts[1], {width});
    // The name has two widths to itself here, and the quantity and amount follow in a third.
    if (layout.characters == PoleLayout::WideName)
        return dealt(texts[0], {2 * width, width}) + dealt(texts[1], {width});
    return goodsLine ? dealt(texts[0], {width, width}) + dealt(texts[1], {width})
                     : dealt(texts[0], {width}) + dealt(texts[1], {width / 2});
}

void showpole(SerialPort& port, int number, const QStringList& lines) {
    // The old setting is put back at the end whether or not the port opened.
    const SerialPort::Handshaking handshaking = std::exchange(port.handshaking, SerialPort::Handshaking::None);
    if (const Result<> opened = port.open(number)) {
        showpole(port, lines);
        port.close();
    } else {
        reportQuietly(opened.error());
    }
    port.handshaking = handshaking;
}

void showpole(SerialPort& openPort, const QStringList& lines) {
    // The form feed is a text of its own, so it has gone out before a line that cannot be encoded
    // stops the rest.
    sendOrSkip(openPort, QStringList{"\f"} + lines);
}

void showdisp8(SerialPort& openPort, const QString& number, Lamp lamp) {
    // The octal escape ends after three digits, so "QA" is sent as letters. The lamp's value is
    // itself the character to send, '1' for the price.
    sendOrSkip(openPort, {"\033QA" + number + u'\r', QString{"\033s"} + static_cast<char>(lamp)});
}

void showdisp8(SerialPort& openPort, const Shown& shown, QChar valueSwitch) {
    if (valueSwitch == u'0')
        showdisp8(openPort, numberText(shown.price, 14, shown.decimals.price), Lamp::Price);
    else
        showdisp8(openPort, numberText(shown.total, 14, shown.decimals.amount), Lamp::Total);
}

} // namespace qn::sales
