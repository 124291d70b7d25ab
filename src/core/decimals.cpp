/*
 * Copies the number of decimal places of each kind of figure from the settings strings into
 * variables, builds a picture beside it, and reads the places back into a struct. Both directions
 * walk the same table, so a new row there is stored and read alike.
 */
#include "core/decimals.h"

namespace qn {
namespace {

struct DecimalKind {
    const char* stem; ///< of its two variables
    Switch position;
    int pictureWidth;
    int Decimals::*places;
};

constexpr std::array decimalKinds{
    DecimalKind{"cqty", setting::quantityDecimals, 13, &Decimals::quantity},
    DecimalKind{"cpri", setting::priceDecimals, 14, &Decimals::price},
    DecimalKind{"camo", setting::amountDecimals, 14, &Decimals::amount},
    DecimalKind{"copri", setting::foreignPriceDecimals, 14, &Decimals::foreignPrice},
    DecimalKind{"coamo", setting::foreignAmountDecimals, 14, &Decimals::foreignAmount},
};

} // namespace

void loadDecimals(Settings& settings) {
    for (const DecimalKind& kind : decimalKinds) {
        QString picture(kind.pictureWidth, u'9');
        // With width 13 and 2 places the point goes to index 13 - 2 - 1 = 10, which gives
        // `9999999999.99`. Without places it would land on the last character, so the picture
        // stays all nines.
        if (!settings.is(kind.position, '0'))
            picture[kind.pictureWidth - settings.number(kind.position) - 1] = u'.';
        settings.setVariable(QString{kind.stem} + "dec", settings.raw({kind.position.mark, kind.position.position, 1}));
        settings.setVariable(QString{kind.stem} + "pic", picture);
    }
}

Decimals decimalsOf(const Settings& settings) {
    Decimals decimals;
    for (const DecimalKind& kind : decimalKinds) {
        const QString digit = settings.variable(QString{kind.stem} + "dec").text();
        // toInt gives 0 for an empty text.
        decimals.*kind.places = digit.toInt();
    }
    return decimals;
}

} // namespace qn
