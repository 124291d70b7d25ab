#pragma once

#include "platform/base/decimal.h"
#include "platform/table/row.h"

namespace qn {
class Settings;
}

namespace qn::orderpad {

/// How a filled button looks. A colour of 0 keeps the default; a blank name keeps the default font.
struct ButtonStyle {
    int back = 0;
    int text = 0;
    QString font;
    int size = 0;
};

/// The host's defaults: `lcFont_Default_String` and the grid's back colour.
struct StyleDefaults {
    QString fontText;
    int back = 0;
};

/// The style columns of a grid's rows: text colour, font text, back colour.
struct StyleColumns {
    const char *text, *font, *back;
};

/// The three-level pad, when `lcFont_Default_mark` is '1': the row's colours and font; a goods button takes its
/// kind's colour and font where it has none. Otherwise the defaults alone.
ButtonStyle mainPadStyle(const Row& row, const StyleColumns& columns, bool fromRows, const Row* kind,
                         const StyleDefaults& defaults);
/// The option items, when settings 6:55 is '1': `bbackcolor`, `gfontname`, `gfontcolor`, with no fall-back font.
ButtonStyle optionStyle(const Row& item, const Settings& settings, const StyleDefaults& defaults);
/// The two-level pad: the row's styles where its table has the font column, less what settings 8:136 to 8:138 switch
/// off; a blank font takes the default font text. Under the English switch the font is Arial, at the size found.
ButtonStyle twoLevelStyle(const Row& row, const StyleColumns& columns, const Settings& settings,
                          const StyleDefaults& defaults);

/// A goods button's price: blank for 0, else the currency word ("NT", or settings 0:92 to 0:94 trimmed when 0:95 is
/// '!'), "$" and the price with the unit price's decimals: NT$12.50.
QString goodsPriceText(const Decimal& price, const Settings& settings);
/// A taste button's add price with the unit price's decimals: blank for 0, "+" before a price above 0, a price below
/// 0 with its sign.
QString tastePriceText(const Decimal& price, const Settings& settings);

} // namespace qn::orderpad
