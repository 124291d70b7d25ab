/*
 * Works out the look of pad buttons from a table row, the settings and the host's defaults, and
 * writes the prices shown on them. The three style functions share one pattern: start from the
 * default back colour, let non-zero colours of the row replace it, then set the font last through
 * one helper. A colour of 0 therefore means "not set" throughout, and nothing is kept between
 * calls.
 */
#include "orderpad/button_style.h"

#include "core/decimals.h"
#include "core/positions.h"
#include "core/settings.h"
#include "orderpad/positions.h"
#include "orderpad/table_look.h"
#include "platform/base/text.h"

namespace qn::orderpad {
namespace {

inline constexpr Switch optionRowStyles{Mark::Six, 55};
inline constexpr Switch twoLevelNoStyles{Mark::Eight, 136}, twoLevelNoBacks{Mark::Eight, 137},
    twoLevelNoTexts{Mark::Eight, 138};

int colourOf(const Row& row, const char* column) {
    return static_cast<int>(row[column].integer());
}

// Name and size go together: a text without a font name changes neither, so its size is dropped
// too. A size below 0 is stored as 0.
void applyFont(ButtonStyle& style, const QString& text) {
    const FontText font = fontOf(text);
    if (!font.name.isEmpty()) {
        style.font = font.name;
        style.size = font.size > 0 ? font.size : 0;
    }
}

} // namespace

ButtonStyle mainPadStyle(const Row& row, const StyleColumns& columns, bool fromRows, const Row* kind,
                         const StyleDefaults& defaults) {
    ButtonStyle style;
    style.back = defaults.back;
    if (!fromRows)
        return style;
    if (const int back = colourOf(row, columns.back); back != 0)
        style.back = back;
    // The kind's text colour goes in first so that the row's own, set next, wins over it. The back
    // colour is never taken from the kind.
    if (kind && colourOf(*kind, "tskcolor") != 0)
        style.text = colourOf(*kind, "tskcolor");
    if (const int text = colourOf(row, columns.text); text != 0)
        style.text = text;
    QString font = trim(row[columns.font].text());
    if (font.isEmpty() && kind)
        font = trim((*kind)["tskfont"].text());
    applyFont(style, font.isEmpty() ? defaults.fontText : font);
    return style;
}

ButtonStyle optionStyle(const Row& item, const Settings& settings, const StyleDefaults& defaults) {
    ButtonStyle style;
    style.back = defaults.back;
    if (!settings.isOn(optionRowStyles))
        return style;
    if (const int back = colourOf(item, "bbackcolor"); back != 0)
        style.back = back;
    // No test for 0 is needed here: 0 is already the field's "keep the default" value.
    style.text = colourOf(item, "gfontcolor");
    applyFont(style, item["gfontname"].text());
    return style;
}

ButtonStyle twoLevelStyle(const Row& row, const StyleColumns& columns, const Settings& settings,
                          const StyleDefaults& defaults) {
    // The font column stands for all three: without it, the colour columns are not read either.
    const bool styled = row.structure().has(columns.font);
    int text = styled ? colourOf(row, columns.text) : 0, back = styled ? colourOf(row, columns.back) : 0;
    QString font = styled ? trim(row[columns.font].text()) : QString{};
    // Only the value '0' switches styles off. 136 drops both colours and the font, 138 the text
    // colour and the font, 137 the back colour alone.
    if (settings.is(twoLevelNoStyles, '0') || settings.is(twoLevelNoTexts, '0')) {
        text = 0;
        font.clear();
    }
    if (settings.is(twoLevelNoStyles, '0') || settings.is(twoLevelNoBacks, '0'))
        back = 0;
    ButtonStyle style{back != 0 ? back : defaults.back, text, {}, 0};
    applyFont(style, font.isEmpty() ? defaults.fontText : font);
    // Comes after the font is applied, so only the name is replaced and the size stays.
    if (settings.is(setting::english, '!'))
        style.font = "Arial";
    return style;
}

QString goodsPriceText(const Decimal& price, const Settings& settings) {
    if (price.isZero())
        return {};
    const QString word =
        settings.is(setting::padOwnCurrency, '!') ? trim(settings.text(setting::padCurrency)) : QString{"NT"};
    return word + u'$' + price.toString(decimalsOf(settings).price);
}

QString tastePriceText(const Decimal& price, const Settings& settings) {
    if (price.isZero())
        return {};
    return (price > Decimal{} ? "+" : "") + price.toString(decimalsOf(settings).price);
}

} // namespace qn::orderpad
