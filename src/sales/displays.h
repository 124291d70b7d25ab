#pragma once

#include "core/decimals.h"

#include <QStringList>

#include <optional>

namespace qn::setting {

inline constexpr Switch disp8Value{Mark::Zero, 171}; ///< '0': the unit price; else the total

} // namespace qn::setting

namespace qn::sales {

class SerialPort;

/// What the customer is shown after a touch.
struct Shown {
    QString name;
    Decimal quantity;
    Decimal price;
    Decimal total; ///< of the document, with tax
    Decimals decimals;

    Decimal amount() const { return (quantity * price).rounded(decimals.amount); }
};

struct PoleLayout {
    enum Kind { GoodsLine, PriceAndTotal };
    /// In the order of their digits in the settings.
    enum Characters { HalfWidth, FullWidth, WideName };

    Kind kind = GoodsLine;
    Characters characters = HalfWidth;
    int width = 30; ///< cells of a line, one for each byte
};

/// From a character mode '0' to '2' and a width, 0 meaning 30. None for any other mode.
std::optional<PoleLayout> poleLayout(PoleLayout::Kind kind, QChar characters, int width);
/// The two fixed models: '0' a goods line in 30 full-width cells, '1' price and total in 20. None for any other.
std::optional<PoleLayout> poleModel(QChar model);

/// The lines of the pole display, each cut or filled to its cells.
QStringList poleLines(const Shown& shown, const PoleLayout& layout);
/// "PRICE:" with the line's amount and "TOTAL:", right-aligned but never cut.
QStringList priceAndTotalLines(const Shown& shown, const PoleLayout& layout);

// A display that cannot be reached is skipped, with a line on standard error: the sale goes on.
/// Opens the port without handshaking, clears the display, sends the lines, and leaves the control as it was.
void showpole(SerialPort& port, int number, const QStringList& lines);
/// The same on a port that the host keeps open.
void showpole(SerialPort& openPort, const QStringList& lines);

/// What the 8-digit display says that its number is.
enum class Lamp { Price = '1', Total = '2' };
void showdisp8(SerialPort& openPort, const QString& number, Lamp lamp);
/// The unit price when the value switch is '0', else the total.
void showdisp8(SerialPort& openPort, const Shown& shown, QChar valueSwitch);

} // namespace qn::sales
